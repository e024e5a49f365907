#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/ui/components/KLIconLabel.h"

namespace client::ui::kit {

// What an icon label (a small icon followed by a text or a number) starts with. The width is
// design pixels of the layout, like every other size a screen gives.
struct IconLabelSpec {
    float width = 0;
    // The icon: a region of `atlas`, or with no atlas a name by the label's own convention
    // ("gold" is the shared icon atlas's "icon_gold"; `atlasName` names a built-in atlas).
    // Empty: no icon yet.
    std::string icon{};
    components::KLIconLabel::Atlas atlas{};
    std::string atlasName = "ICON";
    // None: no text yet (a label filled later).
    std::optional<std::string> text{};
    int fontSize = components::KLIconLabel::DEFAULT_FONT_SIZE;
    std::uint32_t colour = 0;
};

// An icon label, not yet added: a builder's `put` or `add`, a stack's `add` places it.
std::unique_ptr<components::KLIconLabel> iconLabel(const IconLabelSpec& spec);

}  // namespace client::ui::kit
