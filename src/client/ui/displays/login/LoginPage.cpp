/*
 * Drives the sign-in screen from loading its atlas to showing the server list. initUI builds the
 * backdrop, then shows a list that came early or lets createLoginView choose by platform flag
 * between the SDK's login and the page's own account panel. Both ways end in
 * GameClient::requestLogin, and the reply arrives through showChanelView, which puts the list in
 * place of the login view. LocalParams carries the credentials from one visit to the next, while
 * _registered holds a new registration until the stored name confirms it. Hooks, timers and the
 * stage listener call back into the page, so dispose cuts them.
 */
#include "client/ui/displays/login/LoginPage.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/Game.h"
#include "client/common/LocalParams.h"
#include "client/croe/GameHandle.h"
#include "client/game/GameClient.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/Lang.h"
#include "client/platforms/IPlatform.h"
#include "client/platforms/PlatformConfig.h"
#include "client/platforms/PlatformConstants.h"
#include "client/ui/UiStage.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/PlayerCreateManager.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/displays/login/AccountChecks.h"
#include "client/ui/displays/login/SelectetChanelPage.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/InputEvents.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/app/AppVersion.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::login {

using ::client::common::LocalParams;
using components::Loading;
using kit::Builder;
using platforms::PlatformConstants;

namespace {

// Names both the picture under the inputs and the region measured to size their prompts, which
// keeps the two in step.
constexpr const char* INPUT_SKIN = "inputSkin";
// The account panel's buttons stand this far above the stage's foot, the inputs above them.
constexpr float BUTTONS_FROM_FOOT = 220;
// Both offsets count up from the buttons' row. In a panel 1000 high the buttons are at 1000 - 220
// = 780, the name at 590 and the password at 680.
constexpr float NAME_ABOVE = 190;
constexpr float PASSWORD_ABOVE = 100;
constexpr float BUTTON_GAP = 40;
constexpr float LOGO_Y = 120;
constexpr float CHANNELS_FROM_FOOT = 60;

platforms::IPlatform& platform() { return platforms::PlatformConfig::platform(); }

void notice(const std::string& text) { croe::GameHandle::getInstance().addSystemNotice(text); }

// Sends the charge-result query of the last order; nothing before a server was entered.
void onPayComplete() {
    if (auto& recharge = croe::GameHandle::getInstance().data().vipData) recharge->requestUserChargeResult();
}

}  // namespace

LoginPage::LoginPage() : UIWindow(-1) {}

LoginPage::~LoginPage() = default;

void LoginPage::initialize() {
    UIWindow::initialize();
    // The road starts here: from now on a new account's login leads to the new-player flow.
    data::PlayerCreateManager::install();
    addAtlas(ATLAS);
    loadAtlas();
}

void LoginPage::initUI() {
    UIWindow::initUI();
    const Atlas atlas = getAtlas(ATLAS);
    const Builder build(*this, atlas, _subscriptions);
    // The background is optional. When present it goes to index 0, beneath everything else on the
    // page.
    if (engine::display::Image* bg = build.cover("bg")) {
        setChildIndex(*bg, 0);
        _bgImage = bg;
        setBg(bg);
    }
    _txtVersion =
        &build.text(engine::app::appVersion(), {10, 10, 300, 30},
                    {.size = float(FontSize::NORMAL()), .color = 0xFFFFFF, .wordWrap = false, .markup = false});
    _logo = build.image("logo", kit::centreX(LOGO_Y));
    // From here on showChanelView shows a reply at once instead of storing it. If one is already
    // waiting, the list takes the login view's place and createLoginView is skipped.
    _built = true;
    if (_waitingChannelData) {
        showChannels(*_waitingChannelData);
        _waitingChannelData.reset();
        return;
    }
    createLoginView();
}

// Sets up the way in. A negative flag skips the SDK start and the payment hook; whether the
// account panel or the SDK's login callback is used is decided separately by hasOwnAccountPanel.
void LoginPage::createLoginView() {
    const int flag = PlatformConstants::platformFlag;
    if (flag >= 0) {
        if (platform().initialized()) {
            onInitComplete();
        } else {
            // The hook is connected before platformInit is called, so that a callback fired during
            // that call is not missed.
            _initHook = platform().initCallback([this] { onInitComplete(); });
            platform().platformInit();
        }
        // The payment report serves every later payment of the run, after this page is gone.
        croe::GameHandle::getInstance().data().platformPayHook = platform().payCallback(onPayComplete);
    }
    if (PlatformConstants::hasOwnAccountPanel(flag)) {
        showSelfLoginPanel();
    } else {
        // The SDK's answer goes on as two values, account first and session id second;
        // requestLogin keeps that order.
        _loginHook = platform().loginCallback([this](const std::string& account, const std::string& sessionId) {
            requestLogin({account, sessionId});
        });
    }
}

// Reached directly when the SDK is already initialized, otherwise through _initHook. A flag above
// 0 opens the SDK's login at once; with 0 it waits for a touch. Touch login is armed in both
// cases, so the player can open the login again.
void LoginPage::onInitComplete() {
    Loading::hideLoading();
    if (PlatformConstants::platformFlag > 0) {
        _initHook.disconnect();
        platform().login();
    }
    _isTouchToLoginEnabled = true;
    listenToStage(true);
}

void LoginPage::showSelfLoginPanel() {
    const Builder page(*this, getAtlas(ATLAS), _subscriptions);
    kit::Panel& shown = _accountPanel.open(*this, std::make_unique<kit::Panel>());
    const Builder panel = page.into(shown);
    const float buttonsY = panel.height() - BUTTONS_FROM_FOOT;
    const kit::Size skin = panel.regionSize(INPUT_SKIN);

    // Captures the function's locals by reference, which is fine because it is only called below,
    // before they go. The focus listener inside outlives this call, but it refers to the field and
    // the prompt themselves, which live in the same panel.
    auto makeInput = [&](float y, engine::core::NodeRef<engine::ui::TextInput>& input,
                         engine::core::NodeRef<engine::display::TextField>& prompt, std::string_view promptText) {
        engine::ui::TextInput& field = panel.input({.skin = kit::picture(INPUT_SKIN)}, kit::centreX(y));
        field.setSoftKeyboardType(engine::ui::SoftKeyboardType::EMAIL);
        input = &field;
        engine::display::TextField& text = panel.text(std::string(promptText), {skin.width - 20, skin.height},
                                                      kit::centreX(y), kit::styles::inputPrompt());
        // The prompt lies over the input, so it must let touches through to it. It stays hidden
        // until initInput knows whether there is a stored value to show.
        text.setTouchable(false);
        text.setVisible(false);
        prompt = &text;
        kit::onFocus(field, _subscriptions,
                     [this, &field, &text](bool gained) { focusEventHandle(field, text, gained); });
    };
    makeInput(buttonsY - NAME_ABOVE, _nameInput, _namePrompt, Lang::LOGINPAGE2_NOTICE_1);
    makeInput(buttonsY - PASSWORD_ABOVE, _passwordInput, _passwordPrompt, Lang::LOGINPAGE2_NOTICE_2);
    // The prompt is a text field of its own, so masking the input leaves it readable, and its
    // wording never gets into the text that is validated.
    _passwordInput->setDisplayAsPassword(true);
    _nameInput->setReturnKeyLabel(engine::ui::ReturnKeyLabel::NEXT);
    _passwordInput->setReturnKeyLabel(engine::ui::ReturnKeyLabel::DONE);
    kit::onReturn(*_nameInput, _subscriptions, [this] {
        if (auto* next = _passwordInput.get()) next->setFocus();
    });
    // Return in the password field only drops the focus; logging in takes the button.
    kit::onReturn(*_passwordInput, _subscriptions, [this] {
        if (auto* field = _passwordInput.get()) field->clearFocus();
    });

    // Login and register, or in register mode submit and return, side by side in one place.
    const auto look = [&panel](const char* name) {
        return kit::Look{
            .up = std::string(name) + "_upSkin", .down = std::string(name) + "_downSkin", .skins = panel.atlas()};
    };
    auto loginRow = panel.row(kit::centreX(buttonsY), BUTTON_GAP);
    _loginBtn = &loginRow.button(look("denglu"), [this] { onLoginHandler(); });
    _registerBtn = &loginRow.button(look("zhuce"), [this] { onRegisterHandler(); });
    // This row has the same position as the one above, so the two pairs would overlap if setMode
    // did not hide one of them.
    auto registerRow = panel.row(kit::centreX(buttonsY), BUTTON_GAP);
    _submitBtn = &registerRow.button(look("tijiao"), [this] { onSubmitHandler(); });
    _returnBtn = &registerRow.button(look("fanhui"), [this] { onReturnHandler(); });
    setMode(false);
    // The inputs are filled after FILL_DELAY_MS, not here. clearLoginView cancels the timer if the
    // panel goes first.
    _fillTimer.start(*this, FILL_DELAY_MS, [this] { initInput(); });
}

// A missing value and an empty one look the same: an empty input with its prompt showing. A stored
// "anna" fills the input and hides the prompt.
void LoginPage::fill(engine::ui::TextInput& input, engine::display::TextField& prompt, const char* key) {
    const std::optional<std::string> stored = LocalParams::getInstance().readString(key);
    input.setText(stored.value_or(""));
    prompt.setVisible(!stored || stored->empty());
}

// Runs from the fill timer and after a return to login mode, when the panel may already be gone,
// so each input and prompt is checked. It overwrites whatever the inputs hold.
void LoginPage::initInput() {
    engine::ui::TextInput* name = _nameInput.get();
    engine::ui::TextInput* password = _passwordInput.get();
    if (name && _namePrompt) fill(*name, *_namePrompt.get(), LocalParams::PARAM_ACCOUNT);
    if (password && _passwordPrompt) fill(*password, *_passwordPrompt.get(), LocalParams::PARAM_PASSWORD);
}

// Gaining focus hides the prompt even while the input is empty; losing it brings the prompt back
// only if nothing was typed.
void LoginPage::focusEventHandle(engine::ui::TextInput& input, engine::display::TextField& prompt, bool gained) {
    prompt.setVisible(!gained && input.text().empty());
}

// Shows exactly one pair of buttons. The mode is kept nowhere else: the visible pair decides which
// handler the player can reach.
void LoginPage::setMode(bool registering) {
    for (auto* button : {_loginBtn.get(), _registerBtn.get()})
        if (button) button->setVisible(!registering);
    for (auto* button : {_submitBtn.get(), _returnBtn.get()})
        if (button) button->setVisible(registering);
}

// Login and registration share these rules. Besides returning false, a failure shows its message,
// so callers just stop.
bool LoginPage::validateInput(const std::string& name, const std::string& password) const {
    const std::string failure = AccountChecks::loginPanel(name, password);
    if (failure.empty()) return true;
    notice(failure);
    return false;
}

void LoginPage::onLoginHandler() {
    if (!_nameInput || !_passwordInput) return;
    const std::string name = _nameInput->text();
    const std::string password = _passwordInput->text();
    if (!validateInput(name, password)) return;
    // Forgets a pending registration. Otherwise the list this login brings could make showChannels
    // store that registration's password over the one written below.
    _registered.reset();
    // Remembered before the service answers: a refused password stays remembered too.
    LocalParams::getInstance().writeString(LocalParams::PARAM_ACCOUNT, name);
    LocalParams::getInstance().writeString(LocalParams::PARAM_PASSWORD, password);
    // The account panel sends three values, the last one empty when Game::CID is unset, where the
    // SDK path sends two.
    game::GameClient::inst().requestLogin({name, password, Game::CID.value_or("")});
    Loading::showLoading();
}

void LoginPage::onRegisterHandler() {
    // Setting the text is no focus change, so focusEventHandle does not run and the prompts are
    // shown by hand. The stored credentials are left alone.
    for (auto [input, prompt] :
         {std::pair{_nameInput.get(), _namePrompt.get()}, std::pair{_passwordInput.get(), _passwordPrompt.get()}}) {
        if (input) input->setText("");
        if (prompt) prompt->setVisible(true);
    }
    setMode(true);
}

void LoginPage::onSubmitHandler() {
    if (!_nameInput || !_passwordInput) return;
    const std::string name = _nameInput->text();
    const std::string password = _passwordInput->text();
    if (!validateInput(name, password)) return;
    // Recorded before the request goes out, so the reply finds it, and replacing an earlier
    // attempt. Nothing is written to LocalParams yet, because the service may still refuse the
    // account.
    _registered.emplace(name, password);
    game::GameClient::inst().requestCreateAccount(name, password, "");
    Loading::showLoading();
}

void LoginPage::onReturnHandler() {
    _registered.reset();
    setMode(false);
    // Brings back the stored credentials that onRegisterHandler cleared from the inputs.
    callater([this] { initInput(); });
}

void LoginPage::requestLogin(const std::vector<std::string>& values) {
    game::GameClient::inst().requestLogin(values);
    Loading::showLoading();
    _isTouchToLoginEnabled = false;
    // A rearm still pending from the last touch would set the flag back to true after the login
    // was sent.
    _rearmTimer.cancel();
    listenToStage(false);
}

// Dropping the old connection first means repeated calls never leave two listeners. With no stage,
// touch login simply stays off.
void LoginPage::listenToStage(bool on) {
    _stageTouch.disconnect();
    engine::display::Stage* stage = UiStage::get();
    if (!on || !stage) return;
    _stageTouch = stage->addEventListener(engine::display::EventType::TOUCH, [this](engine::core::Event& e) {
        auto* touch = dynamic_cast<engine::display::TouchEvent*>(&e);
        if (!touch) return;
        for (const auto& t : touch->touches())
            if (t.phase == engine::display::TouchPhase::ENDED) {
                onTouchStage();
                // Several fingers lifted in one event count as one touch.
                return;
            }
    });
}

// Limits how often a touch opens the SDK's login. With touches at 0, 1000 and 3500 ms, the first
// and third open it and the second is ignored, since the flag returns at 3000.
void LoginPage::onTouchStage() {
    if (!_isTouchToLoginEnabled) return;
    _isTouchToLoginEnabled = false;
    _rearmTimer.start(*this, TOUCH_LOGIN_REARM_MS, [this] { _isTouchToLoginEnabled = true; });
    platform().login();
}

void LoginPage::showChanelView(const engine::codec::Json& channelData) {
    if (!_built) {
        // Each early reply overwrites the one before, so initUI shows only the latest.
        _waitingChannelData = channelData;
        return;
    }
    showChannels(channelData);
}

void LoginPage::showChannels(const engine::codec::Json& channelData) {
    // If the stored name does not match, the registration stays pending and the next reply tries
    // again.
    if (_registered && rememberRegistration(_registered->first, _registered->second)) _registered.reset();
    clearLoginView();
    // A newer reply replaces the list shown, which goes with all its buttons.
    if (auto* old = _channelPanel.get()) old->dispose();
    const Builder page(*this, getAtlas(ATLAS), _subscriptions);
    auto& channels = addChild(std::make_unique<SelectetChanelPage>(channelData));
    page.moveTo(channels, kit::bottomCentre(0, -CHANNELS_FROM_FOOT),
                {SelectetChanelPage::WIDTH, SelectetChanelPage::HEIGHT});
    _channelPanel = &channels;
    // The button outlives a replaced list, so the check on _switchBtn keeps a later reply from
    // adding a second one.
    if (platform().needSwitchAccountBtn() && !_switchBtn) {
        _switchBtn = &page.button({.up = "switchBtn", .skins = page.atlas()}, kit::topCentre(0, 20), [] {
            platform().switchAccount();
            Loading::showLoading();
        });
    }
}

// A missing stored name equals no name, so nothing is written then. With "anna" stored,
// registering "ben" returns false and keeps the password of "anna".
bool LoginPage::rememberRegistration(const std::string& name, const std::string& password) {
    // The session client remembers the new account's name once the service took it; its
    // password goes with it, so the next start signs in with the account just made.
    if (LocalParams::getInstance().readString(LocalParams::PARAM_ACCOUNT) != name) return false;
    LocalParams::getInstance().writeString(LocalParams::PARAM_PASSWORD, password);
    return true;
}

// Used both when the list takes over and on dispose, so parts already gone are skipped. The
// background is left in place behind the list.
void LoginPage::clearLoginView() {
    _fillTimer.cancel();
    _accountPanel.close();
    for (engine::display::DisplayObject* part :
         std::initializer_list<engine::display::DisplayObject*>{_logo.get(), _txtVersion.get()})
        if (part) part->removeFromParent(true);
}

void LoginPage::dispose() {
    // A repeated call must not tear the page down twice.
    if (disposed()) return;
    clearLoginView();
    if (auto* panel = _channelPanel.get()) panel->dispose();
    if (auto* button = _switchBtn.get()) button->dispose();
    listenToStage(false);
    _fillTimer.cancel();
    _rearmTimer.cancel();
    // These hooks capture the page and must not outlive it. The payment hook runs a free function
    // that needs no page, so it is left connected.
    _initHook.disconnect();
    _loginHook.disconnect();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::login
