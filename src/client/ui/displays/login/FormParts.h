#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine::core {
class Subscriptions;
}
namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
class TextureAtlas;
}  // namespace engine::display
namespace engine::ui {
class TextInput;
}
namespace client::ui::components {
class KLButton;
}

namespace client::ui::displays::login {

using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

// The pictures of a game button: two skins and, optionally, two icons of one atlas.
struct ButtonLook {
    std::string_view up;
    std::string_view down;
    std::string_view icon = {};
    std::string_view downIcon = {};
    // The skins' scale as a multiple of the layout scale (the icons stay at the layout scale).
    float skinScale = 1;
};

// A game button with its top left at (x, y) design pixels; its trigger runs the handler while
// the screen's subscriptions live.
components::KLButton& addButton(engine::display::DisplayObjectContainer& parent, const Atlas& atlas,
                                engine::core::Subscriptions& subscriptions, const ButtonLook& look, float x, float y,
                                std::function<void()> onTriggered);

// A one-line input on the skin's picture (drawn at the layout scale) with its top left at
// (x, y) design pixels: as large as the skin, black text in the common font. A width in design
// pixels stretches the skin.
engine::ui::TextInput& addInput(engine::display::DisplayObjectContainer& parent, const Atlas& atlas,
                                std::string_view skin, float x, float y, float width = 0);

// Scales the picture uniformly to cover the whole stage, centred on it.
void coverStage(engine::display::DisplayObject& picture);

// Runs the handler on each focus change of the input: true when it gained the focus.
void onFocus(engine::ui::TextInput& input, engine::core::Subscriptions& subscriptions,
             std::function<void(bool gained)> handler);
// Runs the handler when the player presses the return key in the input.
void onReturn(engine::ui::TextInput& input, engine::core::Subscriptions& subscriptions, std::function<void()> handler);

}  // namespace client::ui::displays::login
