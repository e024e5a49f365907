#pragma once

#include "client/ui/displays/login/AccountFormPage.h"
#include "client/ui/components/KLButton.h"
#include "engine/core/NodeRef.h"
#include "engine/display/TextField.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::login {

// Page "0003": an account form that stores a name and a password as the remembered
// credentials and returns to the login screen, which fills its panel with them; it leads on
// to registration and to the password change. It sends no request.
class LoginGamePage : public AccountFormPage {
public:
    LoginGamePage();
    ~LoginGamePage() override;

    engine::ui::TextInput* nameInput() const { return _nameInput.get(); }
    engine::ui::TextInput* passwordInput() const { return _passwardInput.get(); }
    components::KLButton* loginButton() const { return _loginField.get(); }
    components::KLButton* cancelButton() const { return _cancelField.get(); }
    components::KLButton* createButton() const { return _createField.get(); }
    components::KLButton* modifyButton() const { return _modifyField.get(); }

protected:
    void initUI() override;

private:
    void onNameFocus(bool gained);
    void onPasswordFocus(bool gained);
    void onLoginHandler();

    engine::core::NodeRef<engine::ui::TextInput> _nameInput;
    engine::core::NodeRef<engine::ui::TextInput> _passwardInput;
    engine::core::NodeRef<components::KLButton> _loginField;
    engine::core::NodeRef<components::KLButton> _cancelField;
    engine::core::NodeRef<components::KLButton> _createField;
    engine::core::NodeRef<components::KLButton> _modifyField;
};

}  // namespace client::ui::displays::login
