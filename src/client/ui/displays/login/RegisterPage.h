#pragma once

#include <optional>
#include <string>
#include <utility>

#include "client/game/IChannelListView.h"
#include "client/ui/displays/login/AccountFormPage.h"
#include "client/ui/components/KLButton.h"
#include "engine/core/NodeRef.h"
#include "engine/display/TextField.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::login {

// Page "0002": registers a new account with the account service. A successful registration
// logs in at once; the server list of that login finds this page up and takes the player
// back to the login screen with it, so the list is shown and the busy overlay goes.
class RegisterPage : public AccountFormPage, public game::IChannelListView {
public:
    RegisterPage();
    ~RegisterPage() override;

    void showChanelView(const engine::codec::Json& channelData) override;

    engine::ui::TextInput* accountInput() const { return _mailInput.get(); }
    engine::ui::TextInput* passwordInput() const { return _oldPWInput.get(); }
    engine::ui::TextInput* confirmInput() const { return _newPWInput.get(); }
    engine::ui::TextInput* mobileInput() const { return _phoneInput.get(); }
    components::KLButton* backButton() const { return _btn.get(); }
    components::KLButton* submitButton() const { return _submit.get(); }

protected:
    void initUI() override;

private:
    void onAccountFocus(bool gained);
    void onPasswordFocus(engine::ui::TextInput& input, bool gained);
    void submitHandler();

    // The credentials of the registration sent last.
    std::optional<std::pair<std::string, std::string>> _sent;
    engine::core::NodeRef<engine::ui::TextInput> _mailInput;
    engine::core::NodeRef<engine::ui::TextInput> _oldPWInput;
    engine::core::NodeRef<engine::ui::TextInput> _newPWInput;
    engine::core::NodeRef<engine::ui::TextInput> _phoneInput;
    engine::core::NodeRef<components::KLButton> _btn;
    engine::core::NodeRef<components::KLButton> _submit;
};

}  // namespace client::ui::displays::login
