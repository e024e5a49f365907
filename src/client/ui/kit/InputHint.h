#pragma once

#include <string>
#include <string_view>

#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/InputSpec.h"

namespace engine::core {
class Subscriptions;
}
namespace engine::ui {
class TextInput;
}

namespace client::ui::kit {

class Builder;

// The hint an input holds while the player has typed nothing: the input starts with it, gaining
// the focus empties an input that holds it, and losing the focus while empty puts it back
// (unless `comesBack` is off, as a touch-emptied text area on some devices keeps no hint).
void showHint(engine::ui::TextInput& input, engine::core::Subscriptions& subscriptions, std::string hint,
              bool comesBack = true);
// What the player typed: empty while the input is empty or still holds its hint.
std::string typedText(const engine::ui::TextInput& input, std::string_view hint);
// A multi-line, word-wrapping text area over a box, in the spec's font size, the given colour
// and character limit (16-bit units), on the spec's skin when it has one.
engine::ui::TextInput& textArea(const Builder& builder, const InputSpec& spec, const Box& box, std::uint32_t colour);

}  // namespace client::ui::kit
