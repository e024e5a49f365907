#pragma once

#include <map>
#include <string>
#include <string_view>

#include "client/ui/components/VJBaseControl.h"
#include "client/ui/kit/PageTimer.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
}
namespace engine::ui {
class TextInput;
}

namespace client::ui::displays::login {

// What the three account form pages share: the atlas "ui_register", a background that covers
// the stage, the title bar with its title, labelled inputs that show a placeholder as their own
// text while empty, and text changes that take effect 100 ms later.
class AccountFormPage : public components::VJBaseControl {
public:
    static constexpr const char* ATLAS = "ui_register";
    static constexpr int DEFERRED_TEXT_MS = 100;
    static constexpr std::uint32_t COLOR_RED = 0xFF0000;

    ~AccountFormPage() override;
    void dispose() override;

protected:
    AccountFormPage() = default;

    void initialize() override;
    kit::Builder builder();
    // The background and the title bar with the title picture centred on it.
    void buildFrame(std::string_view title);
    // The column the form's labels and inputs line up in: as wide as an input, centred.
    kit::Builder form();
    // A label at y design pixels in the form's column and under it an input on the
    // "inputSkin" picture.
    engine::ui::TextInput& addField(std::string_view label, float y);
    engine::display::TextField& addLabel(std::string_view text, float y);
    // A button of the page's own pictures: two skins (drawn `skinScale` times the layout
    // scale) and, optionally, two icons.
    kit::Look look(std::string up, std::string down, std::string icon = {}, std::string downIcon = {},
                   float skinScale = 1);
    // Sets the input's text 100 ms from now; a newer change of the same input replaces it.
    void callaterSetText(engine::ui::TextInput& input, std::string text);
    static void notice(const std::string& text);
    static void swapPage(const char* uiType);

    engine::core::Subscriptions _subscriptions;

private:
    std::map<const engine::ui::TextInput*, kit::PageTimer> _timeId;
};

}  // namespace client::ui::displays::login
