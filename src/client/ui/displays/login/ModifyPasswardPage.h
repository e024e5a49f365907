#pragma once

#include "client/ui/displays/login/AccountFormPage.h"
#include "client/ui/components/KLButton.h"
#include "engine/core/NodeRef.h"
#include "engine/display/TextField.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::login {

// Page "0001": changes the password of the remembered account. The account service's answer
// switches to the settings page on success; the session client then remembers the new password,
// so the next login uses it.
class ModifyPasswardPage : public AccountFormPage {
public:
    ModifyPasswardPage();
    ~ModifyPasswardPage() override;

    engine::display::TextField* accountText() const { return _mailInput.get(); }
    engine::ui::TextInput* oldPasswordInput() const { return _oldPWInput.get(); }
    engine::ui::TextInput* newPasswordInput() const { return _newPWInput.get(); }
    engine::ui::TextInput* confirmInput() const { return _checkPWInput.get(); }
    components::KLButton* backButton() const { return _btn.get(); }
    components::KLButton* submitButton() const { return _submit.get(); }

protected:
    void initUI() override;

private:
    void onPasswordFocus(engine::ui::TextInput& input, bool gained);
    void submitHandler();

    engine::core::NodeRef<engine::display::TextField> _mailInput;
    engine::core::NodeRef<engine::ui::TextInput> _oldPWInput;
    engine::core::NodeRef<engine::ui::TextInput> _newPWInput;
    engine::core::NodeRef<engine::ui::TextInput> _checkPWInput;
    engine::core::NodeRef<components::KLButton> _btn;
    engine::core::NodeRef<components::KLButton> _submit;
};

}  // namespace client::ui::displays::login
