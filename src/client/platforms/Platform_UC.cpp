/*
 * Passes platform calls on to the channel SDK and turns the SDK's events back into the callbacks
 * inherited from the base. platformInit subscribes and then starts initialisation; login, logout,
 * payment and exit are only requested by their methods and finish in onSdkCallback. Without an SDK
 * or analytics object the matching calls do nothing. The static settings are read at
 * initialisation and at each payment, so they have to be filled before platformInit.
 */
#include "client/platforms/Platform_UC.h"

#include <cmath>

#include "client/GlobalVars.h"
#include "client/common/TimerManager.h"
#include "client/net/data/JsonMember.h"
#include "client/net/data/player/PlayerData.h"
#include "engine/codec/Json.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/ChannelSdk.h"

namespace client::platforms {

namespace {

using engine::codec::Json;
using net::data::textOf;

// A price as a whole amount: numbers and numeric texts cut toward zero, anything else 0.
int amountOf(const Json& data, const char* key) {
    auto it = data.find(key);
    double value = 0;
    if (it != data.end() && it->is_number()) {
        value = it->get<double>();
    } else if (it != data.end() && it->is_string()) {
        // std::stod throws on text that has no leading number or is out of range, but accepts
        // trailing text: "12.9x" gives 12.9, which is then cut to 12.
        try {
            value = std::stod(it->get<std::string>());
        } catch (...) {
            value = 0;
        }
    }
    // Casting NaN, infinity or a value outside int is undefined, so the value is bounded first;
    // 2e9 lies just under the 32-bit limit of 2147483647.
    if (!std::isfinite(value) || std::fabs(value) > 2e9) return 0;
    return static_cast<int>(value);
}

}  // namespace

Platform_UC::Settings Platform_UC::settings;

Platform_UC::Platform_UC(std::shared_ptr<engine::sdk::ChannelSdk> sdk,
                         std::shared_ptr<engine::sdk::Analytics> analytics)
    : _sdk(std::move(sdk)), _analytics(std::move(analytics)) {}

Platform_UC::~Platform_UC() = default;

std::string Platform_UC::payNotifyUrl() { return settings.payServer + PAY_NOTIFY_PATH; }

void Platform_UC::platformInit() {
    // The flag keeps a second platformInit from connecting again, which would handle each event
    // twice. Connecting comes before initSdk so that a result reported from within that call is
    // heard.
    if (!_listening && _sdk) {
        _listening = true;
        _subscriptions += _sdk->callbacks().connect([this](const engine::sdk::SdkCallback& e) { onSdkCallback(e); });
    }
    initSdk(SERVER_NAME);
    _needSwitchAccountMenu = true;
    _needUserCenterMenu = true;
}

void Platform_UC::initSdk(const std::string& serverName) {
    if (!_sdk) return;
    engine::sdk::ChannelSdk::InitParams params;
    params.debugMode = false;
    params.logLevel = 0;
    params.gameId = settings.gameId;
    params.developerId = settings.developerId;
    params.serverId = 0;
    params.serverName = serverName;
    params.firstSwitch = true;
    params.secondSwitch = false;
    _sdk->initSdk(params);
}

// Tried again on the shared ticker, about once a second, so a channel that keeps failing
// never spins the loop.
void Platform_UC::retryInit() {
    // Dropped before the new attempt: a failure reported from within initSdk stores a fresh timer
    // in _retryTimer, which a later disconnect would cancel.
    _retryTimer.disconnect();
    initSdk(GlobalVars::serverId());
}

// Runs only from the subscription made on _sdk, so _sdk is not null in here.
void Platform_UC::onSdkCallback(const engine::sdk::SdkCallback& event) {
    if (event.kind == engine::sdk::CALLBACK_INIT) {
        if (event.code == 0) {
            _initialized = true;
            call(_initCallback.get());
        } else {
            _retryTimer = common::TimerManager::getInstance().add(
                common::TimerCallback::bind<&Platform_UC::retryInit>(this), true, INIT_RETRY_TICKS);
        }
    } else if (event.kind == engine::sdk::CALLBACK_LOGIN) {
        // A failed login, or one nobody listens for, ends here, so the floating button is not
        // created either.
        if (event.code != 0 || !_loginCallback) return;
        LoginCallback callback = _loginCallback.get();
        callback("", _sdk->sessionId());
        _sdk->createFloatButton();
        showDropzone();
    } else if (event.kind == engine::sdk::CALLBACK_LOGOUT) {
        call(_logoutCallback.get());
    } else if (event.kind == engine::sdk::CALLBACK_PAY) {
        // A payment that fails is not passed on to the game.
        if (event.code == 0) call(_payCallback.get());
    } else if (event.kind == engine::sdk::CALLBACK_EXIT) {
        if (event.code != engine::sdk::EXIT_CONFIRMED) return;
        _sdk->destroyFloatButton();
        call(_exitCallback.get());
    }
}

void Platform_UC::login() {
    if (_sdk) _sdk->login({false, "", nullptr});
}

void Platform_UC::switchAccount() {
    // Only the logout is asked for; the switch goes on when CALLBACK_LOGOUT runs _logoutCallback.
    if (_sdk) _sdk->logout();
}

void Platform_UC::userCenter() {
    if (_sdk) _sdk->enterUserCenter();
}

void Platform_UC::showDropzone() {
    if (_sdk) _sdk->showFloatButton(5, 5, true);
}

void Platform_UC::hideDropzone() {
    if (_sdk) _sdk->hideFloatButton();
}

void Platform_UC::pay(const Json& data) {
    if (!_sdk || !data.is_object()) return;
    engine::sdk::ChannelSdk::PayParams params;
    params.allowContinuousPay = false;
    params.amount = amountOf(data, "productPrice");
    params.serverId = 0;
    params.roleId = textOf(data, "roleId");
    params.roleName = textOf(data, "roleName");
    // The level is sent as text, "0" while there is no player data.
    params.grade = std::to_string(GlobalVars::playerData() ? GlobalVars::playerData()->level : 0);
    params.orderSerial = textOf(data, "CooOrderSerial");
    params.notifyUrl = payNotifyUrl();
    params.callbackInfo = params.orderSerial;
    _sdk->pay(params);
}

void Platform_UC::exit(Callback) {
    // The SDK answers with CALLBACK_EXIT, and _exitCallback runs only if its code is
    // EXIT_CONFIRMED.
    if (_sdk) _sdk->exitSdk();
}

void Platform_UC::sendUserInfo(const Json& data) {
    // Only data whose type is "init" is submitted; other kinds are dropped.
    if (!_sdk || !data.is_object() || textOf(data, "type") != "init") return;
    Json role = Json::object();
    role["roleId"] = GlobalVars::openId();
    role["roleName"] = textOf(data, "name");
    role["roleLevel"] = textOf(data, "level");
    role["zoneId"] = GlobalVars::serverId();
    role["zoneName"] = GlobalVars::serverName();
    _sdk->submitExtendData(ROLE_DATA_KIND, engine::codec::dumpJson(role));
}

void Platform_UC::onPause() {
    if (_analytics) _analytics->onPause();
}

void Platform_UC::onResume() {
    if (_analytics) _analytics->onResume();
}

}  // namespace client::platforms
