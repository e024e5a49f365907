#pragma once

#include "engine/core/Signal.h"
#include "engine/sdk/SdkCallback.h"

#include <string>
#include <string_view>

namespace engine::sdk {

// The operations a distribution channel's SDK offers the game. Results come back later
// as SdkCallback events on the loop thread, never from inside the call.
class ChannelSdk {
public:
    struct InitParams {
        bool debugMode = false;
        int logLevel = 0;
        long gameId = 0;
        long developerId = 0;
        int serverId = 0;
        std::string serverName;
        // Two further switches the channel's integration asks for, passed through as given.
        bool firstSwitch = true;
        bool secondSwitch = false;
    };

    struct LoginParams {
        bool guestAllowed = false;
        std::string account;
        codec::Json data;
    };

    struct PayParams {
        bool allowContinuousPay = false;
        int amount = 0;
        int serverId = 0;
        std::string roleId;
        std::string roleName;
        std::string grade;
        std::string orderSerial;
        std::string notifyUrl;
        std::string callbackInfo;
    };

    virtual ~ChannelSdk() = default;

    virtual void initSdk(const InitParams& params) = 0;
    virtual void login(const LoginParams& params) = 0;
    // The session id of the last successful login; empty before one.
    virtual std::string sessionId() const = 0;
    virtual void logout() = 0;
    virtual void enterUserCenter() = 0;
    virtual void createFloatButton() = 0;
    virtual void showFloatButton(double x, double y, bool visible) = 0;
    virtual void hideFloatButton() = 0;
    virtual void destroyFloatButton() = 0;
    virtual void pay(const PayParams& params) = 0;
    virtual void exitSdk() = 0;
    // Extended data such as the player's role ("loginGameRole") as JSON text.
    virtual void submitExtendData(std::string_view kind, std::string_view jsonText) = 0;

    core::Signal<const SdkCallback&>& callbacks() { return callbacks_; }

protected:
    core::Signal<const SdkCallback&> callbacks_;
};

}  // namespace engine::sdk
