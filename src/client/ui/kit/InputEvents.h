#pragma once

#include <functional>

namespace engine::core {
class Subscriptions;
}
namespace engine::ui {
class TextInput;
}

// What a screen's text inputs do, connected through the screen's subscriptions.
namespace client::ui::kit {

// Runs the handler on each focus change of the input: true when it gained the focus.
void onFocus(engine::ui::TextInput& input, engine::core::Subscriptions& subscriptions,
             std::function<void(bool gained)> handler);
// Runs the handler when the player presses the return key in the input.
void onReturn(engine::ui::TextInput& input, engine::core::Subscriptions& subscriptions, std::function<void()> handler);

}  // namespace client::ui::kit
