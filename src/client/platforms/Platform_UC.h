#pragma once

#include <memory>
#include <string>

#include "client/platforms/PlatformBase.h"
#include "engine/core/Connection.h"
#include "engine/core/Subscriptions.h"

namespace engine::sdk {
class Analytics;
class ChannelSdk;
struct SdkCallback;
}  // namespace engine::sdk

namespace client::platforms {

// The UC channel: login, account switch, user centre, floating button, payment and exit
// dialog through the channel's SDK; session pause and resume through usage analytics.
class Platform_UC : public PlatformBase {
public:
    // Values the channel assigned to the game, fixed by the UC build.
    struct Settings {
        long gameId = 0;
        long developerId = 0;
        // The game's payment server, ending in "/".
        std::string payServer;
    };
    static Settings settings;

    static constexpr const char* SERVER_NAME = "游戏服务器名";
    static constexpr const char* PAY_NOTIFY_PATH = "uc/paysuccess.php";
    static constexpr const char* ROLE_DATA_KIND = "loginGameRole";
    // A failed initialisation is tried again after this many ticks of the shared ticker.
    static constexpr int INIT_RETRY_TICKS = 10;

    Platform_UC(std::shared_ptr<engine::sdk::ChannelSdk> sdk, std::shared_ptr<engine::sdk::Analytics> analytics);
    ~Platform_UC() override;

    void platformInit() override;
    void login() override;
    void switchAccount() override;
    void userCenter() override;
    void showDropzone() override;
    void hideDropzone() override;
    void pay(const Json& data) override;
    bool hasWalletPayment() const override { return true; }
    void exit(Callback gameExitFunc) override;
    void sendUserInfo(const Json& data) override;
    void onPause() override;
    void onResume() override;

    static std::string payNotifyUrl();

private:
    void onSdkCallback(const engine::sdk::SdkCallback& event);
    void initSdk(const std::string& serverName);
    void retryInit();

    std::shared_ptr<engine::sdk::ChannelSdk> _sdk;
    std::shared_ptr<engine::sdk::Analytics> _analytics;
    bool _listening = false;
    engine::core::Connection _retryTimer;  // the pending retry of a failed initialisation
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::platforms
