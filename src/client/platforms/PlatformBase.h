/*
 * Implements the whole platform interface with defaults, so the class can be used as it is and a
 * channel overrides only what it supports. The actions do nothing, except exit, which runs the
 * function it is given. Callbacks go into protected holders, and the menu and button queries read
 * protected flags. A derived class sets the flags and fires the stored callbacks; this class fires
 * none of them by itself.
 */
#pragma once

#include "client/platforms/IPlatform.h"
#include "engine/core/HeldCallback.h"

namespace client::platforms {

// The default platform: the game's own channel and every channel without an implementation
// of its own. It never becomes initialised, reports nothing, and its exit asks the game's own
// question at once.
class PlatformBase : public IPlatform {
public:
    // Clears the five feature flags, so an override that calls this one must do so before setting
    // its own.
    void platformInit() override;
    bool initialized() const override { return _initialized; }
    const Callback& initCallback() const override { return _initCallback.get(); }
    [[nodiscard]] engine::core::Connection initCallback(Callback callback) override {
        return _initCallback.set(std::move(callback));
    }
    void login() override {}
    const LoginCallback& loginCallback() const override { return _loginCallback.get(); }
    [[nodiscard]] engine::core::Connection loginCallback(LoginCallback callback) override {
        return _loginCallback.set(std::move(callback));
    }
    // Stays empty until a derived class fills _uid.
    const std::string& uid() const override { return _uid; }
    void logout() override {}
    const Callback& logoutCallback() const override { return _logoutCallback.get(); }
    [[nodiscard]] engine::core::Connection logoutCallback(Callback callback) override {
        return _logoutCallback.set(std::move(callback));
    }
    void pay(const Json&) override {}
    const Callback& payCallback() const override { return _payCallback.get(); }
    [[nodiscard]] engine::core::Connection payCallback(Callback callback) override {
        return _payCallback.set(std::move(callback));
    }
    void pause() override {}
    void exit(Callback gameExitFunc) override;
    // The interface has no getter for this callback; a derived class reads it from _exitCallback.
    [[nodiscard]] engine::core::Connection exitCallback(Callback callback) override {
        return _exitCallback.set(std::move(callback));
    }
    void switchAccount() override {}
    bool needSwitchAccountMenu() const override { return _needSwitchAccountMenu; }
    void userCenter() override {}
    bool needUserCenterMenu() const override { return _needUserCenterMenu; }
    bool needSwitchAccountBtn() const override { return _needSwitchAccountBtn; }
    // Reports the flag, not whether _payCallback is set: registering a callback leaves the answer
    // unchanged.
    bool hasPayCallback() const override { return _hasPayCallback; }
    // Goes with the empty pay() above; a derived class with a payment of its own must override
    // both.
    bool hasWalletPayment() const override { return false; }
    void showDropzone() override {}
    void hideDropzone() override {}
    void showUI() override {}
    void hideUI() override {}
    void bbs() override {}
    bool needBBSMenu() const override { return _needBBSMenu; }
    void antiAddictionQuery(const std::string&, const Json&) override {}
    const QueryCallback& antiAddictionQueryCallback() const override { return _antiAddictionQueryCallback.get(); }
    [[nodiscard]] engine::core::Connection antiAddictionQueryCallback(QueryCallback callback) override {
        return _antiAddictionQueryCallback.set(std::move(callback));
    }
    void realNameRegister(const std::string&, const Json&) override {}
    void bindPhone() override {}
    void setPlatformData(const Json&) override {}
    void setValidUser(const Json&) override {}
    void sendUserInfo(const Json&) override {}
    void sendChannelInfo(const Json&) override {}
    void destroy() override {}
    void onPause() override {}
    void onResume() override {}

protected:
    // Calls a stored callback through a copy, so the callback may replace itself.
    static void call(const Callback& callback) {
        // The copy is tested first because calling an empty std::function throws
        // std::bad_function_call. Only callbacks without arguments fit here, so the login and
        // query callbacks need a call of their own.
        if (Callback copy = callback) copy();
    }

    // Nothing in this class sets it to true, and platformInit() leaves it as it is.
    bool _initialized = false;
    std::string _uid;
    engine::core::HeldCallback<Callback> _initCallback;
    engine::core::HeldCallback<LoginCallback> _loginCallback;
    engine::core::HeldCallback<Callback> _logoutCallback;
    engine::core::HeldCallback<Callback> _payCallback;
    engine::core::HeldCallback<Callback> _exitCallback;
    engine::core::HeldCallback<QueryCallback> _antiAddictionQueryCallback;
    // The initial values give the queries a defined answer even before platformInit() has run.
    bool _needSwitchAccountMenu = false;
    bool _needUserCenterMenu = false;
    bool _needBBSMenu = false;
    bool _needSwitchAccountBtn = false;
    bool _hasPayCallback = false;
};

}  // namespace client::platforms
