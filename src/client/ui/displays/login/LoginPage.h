#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/game/IChannelListView.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/PageTimer.h"
#include "client/ui/kit/PanelRef.h"
#include "client/ui/displays/login/SelectetChanelPage.h"
#include "client/ui/displays/UIWindow.h"
#include "engine/codec/Json.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::login {

// Page "00": the road's start. It signs the player in through the channel's SDK or, for the
// game's own channels, through its account panel (login and registration modes), hands the
// sign-in to the session client, and shows the server list in the panel's place once the
// session client has it.
class LoginPage : public UIWindow, public game::IChannelListView {
public:
    static constexpr const char* ATLAS = "ui_login2";
    static constexpr int FILL_DELAY_MS = 100;
    static constexpr int TOUCH_LOGIN_REARM_MS = 3000;

    LoginPage();
    ~LoginPage() override;

    // The server-list reply from the session client. A reply that arrives before the page is
    // built is shown once it is; a later reply replaces the list shown.
    void showChanelView(const engine::codec::Json& channelData) override;
    // The channel's sign-in data, passed on unchanged in order.
    void requestLogin(const std::vector<std::string>& values);
    // After a registration whose login brought the server list: its password becomes the
    // remembered one when its name is the remembered name.
    static bool rememberRegistration(const std::string& name, const std::string& password);
    void dispose() override;

    // What a player sees, for tests and the form pages.
    // The account panel's parts; null once the panel is gone.
    engine::ui::TextInput* nameInput() const { return part(_nameInput); }
    engine::ui::TextInput* passwordInput() const { return part(_passwordInput); }
    engine::display::TextField* namePrompt() const { return part(_namePrompt); }
    engine::display::TextField* passwordPrompt() const { return part(_passwordPrompt); }
    components::KLButton* loginButton() const { return part(_loginBtn); }
    components::KLButton* registerButton() const { return part(_registerBtn); }
    components::KLButton* submitButton() const { return part(_submitBtn); }
    components::KLButton* returnButton() const { return part(_returnBtn); }
    SelectetChanelPage* channelPanel() const { return _channelPanel.get(); }
    engine::display::TextField* versionText() const { return _txtVersion.get(); }
    engine::display::Image* logo() const { return _logo.get(); }
    bool isTouchToLoginEnabled() const { return _isTouchToLoginEnabled; }

protected:
    void initialize() override;
    void initUI() override;

private:
    template <class T>
    T* part(const engine::core::NodeRef<T>& ref) const {
        return _accountPanel ? ref.get() : nullptr;
    }
    void createLoginView();
    void onInitComplete();
    void showSelfLoginPanel();
    void initInput();
    void fill(engine::ui::TextInput& input, engine::display::TextField& prompt, const char* key);
    void focusEventHandle(engine::ui::TextInput& input, engine::display::TextField& prompt, bool gained);
    void onLoginHandler();
    void onRegisterHandler();
    void onSubmitHandler();
    void onReturnHandler();
    void setMode(bool registering);
    bool validateInput(const std::string& name, const std::string& password) const;
    void listenToStage(bool on);
    void onTouchStage();
    void clearLoginView();
    void showChannels(const engine::codec::Json& channelData);

    // The credentials of the registration sent last: remembered once its login lists servers;
    // forgotten by a login or a return to login mode.
    std::optional<std::pair<std::string, std::string>> _registered;
    bool _isTouchToLoginEnabled = false;
    bool _built = false;
    std::optional<engine::codec::Json> _waitingChannelData;
    engine::core::NodeRef<engine::display::Image> _bgImage;
    engine::core::NodeRef<engine::display::Image> _logo;
    engine::core::NodeRef<engine::display::TextField> _txtVersion;
    // The account panel: the inputs with their prompts and the two pairs of buttons.
    kit::PanelRef<kit::Panel> _accountPanel;
    engine::core::NodeRef<engine::ui::TextInput> _nameInput;
    engine::core::NodeRef<engine::ui::TextInput> _passwordInput;
    engine::core::NodeRef<engine::display::TextField> _namePrompt;
    engine::core::NodeRef<engine::display::TextField> _passwordPrompt;
    engine::core::NodeRef<components::KLButton> _loginBtn;
    engine::core::NodeRef<components::KLButton> _registerBtn;
    engine::core::NodeRef<components::KLButton> _submitBtn;
    engine::core::NodeRef<components::KLButton> _returnBtn;
    engine::core::NodeRef<SelectetChanelPage> _channelPanel;
    engine::core::NodeRef<components::KLButton> _switchBtn;
    kit::PageTimer _fillTimer;
    kit::PageTimer _rearmTimer;
    engine::core::Connection _initHook;
    engine::core::Connection _loginHook;
    engine::core::Connection _stageTouch;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::login
