#pragma once

#include <functional>
#include <string>

#include "engine/codec/JsonFwd.h"
#include "engine/core/Connection.h"

namespace client::platforms {

// What the game asks of a distribution channel: its login, payment, account services and
// exit dialog. The login screen, the payment flow, the settings screen and the game root
// reach the channel only through this interface. Each callback is stored on the platform while
// the connection its setter returned is held; whoever sets it last replaces it.
class IPlatform {
public:
    using Json = engine::codec::Json;
    using Callback = std::function<void()>;
    // The arguments of the account login: the account and the channel's session id.
    using LoginCallback = std::function<void(const std::string& account, const std::string& sessionId)>;
    using QueryCallback = std::function<void(const Json& result)>;

    virtual ~IPlatform() = default;

    virtual void platformInit() = 0;
    virtual bool initialized() const = 0;
    virtual const Callback& initCallback() const = 0;
    [[nodiscard]] virtual engine::core::Connection initCallback(Callback callback) = 0;
    virtual void login() = 0;
    virtual const LoginCallback& loginCallback() const = 0;
    [[nodiscard]] virtual engine::core::Connection loginCallback(LoginCallback callback) = 0;
    virtual const std::string& uid() const = 0;
    virtual void logout() = 0;
    virtual const Callback& logoutCallback() const = 0;
    [[nodiscard]] virtual engine::core::Connection logoutCallback(Callback callback) = 0;
    virtual void pay(const Json& data) = 0;
    virtual const Callback& payCallback() const = 0;
    [[nodiscard]] virtual engine::core::Connection payCallback(Callback callback) = 0;
    virtual void pause() = 0;
    virtual void exit(Callback gameExitFunc) = 0;
    [[nodiscard]] virtual engine::core::Connection exitCallback(Callback callback) = 0;
    virtual void switchAccount() = 0;
    virtual bool needSwitchAccountMenu() const = 0;
    virtual void userCenter() = 0;
    virtual bool needUserCenterMenu() const = 0;
    virtual bool needSwitchAccountBtn() const = 0;
    virtual bool hasPayCallback() const = 0;
    // Whether pay() reaches a payment of its own (a channel SDK's wallet); false where it does
    // nothing, so a screen can say so instead of staying silent.
    virtual bool hasWalletPayment() const = 0;
    virtual void showDropzone() = 0;
    virtual void hideDropzone() = 0;
    virtual void showUI() = 0;
    virtual void hideUI() = 0;
    virtual void bbs() = 0;
    virtual bool needBBSMenu() const = 0;
    virtual void antiAddictionQuery(const std::string& userId, const Json& extData) = 0;
    virtual const QueryCallback& antiAddictionQueryCallback() const = 0;
    [[nodiscard]] virtual engine::core::Connection antiAddictionQueryCallback(QueryCallback callback) = 0;
    virtual void realNameRegister(const std::string& userId, const Json& extData) = 0;
    virtual void bindPhone() = 0;
    virtual void setPlatformData(const Json& data) = 0;
    virtual void setValidUser(const Json& data) = 0;
    virtual void sendUserInfo(const Json& data) = 0;
    virtual void sendChannelInfo(const Json& data) = 0;
    virtual void destroy() = 0;
    virtual void onPause() = 0;
    virtual void onResume() = 0;
};

}  // namespace client::platforms
