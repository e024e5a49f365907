#pragma once

#include <string>

#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"

namespace engine::ui {
class TextInput;
}  // namespace engine::ui

namespace client::ui::displays::pop {

// A window in which the player types one code of letters and digits: a title, a label above
// the input, close on the left and OK on the right. OK refuses an empty code and one longer
// than MAX_CODE_LENGTH with the window's notices and sends nothing for them; a code that
// passes goes to use().
class CodeInputWindow : public components::KLPopupWindow {
public:
    static constexpr std::size_t MAX_CODE_LENGTH = 64;
    static constexpr const char* ALLOWED = "[A-Za-z0-9]";
    static constexpr float HEIGHT = 500;

    struct Texts {
        const char* title;
        const char* label;
        const char* emptyNotice;
        const char* tooLongNotice;
    };

    explicit CodeInputWindow(Texts texts);
    ~CodeInputWindow() override;

    void configUI() override;
    // What OK does with the typed text.
    void onOk();

    engine::ui::TextInput* input() const;
    engine::ui::Button* okButton() const;
    engine::ui::Button* cancelButton() const;

protected:
    // A code that passed the checks.
    virtual void use(const std::string& code) = 0;

private:
    Texts _texts;
    engine::core::NodeRef<engine::ui::TextInput> _input;
    engine::core::NodeRef<engine::ui::Button> _ok;
    engine::core::NodeRef<engine::ui::Button> _cancel;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
