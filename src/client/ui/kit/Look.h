#pragma once

#include <memory>
#include <string>

namespace engine::display {
class TextureAtlas;
}

namespace client::ui::kit {

// The pictures of one game button: the up and down skins and an optional icon on them. The
// skins come from the shared icon atlas unless the look names an atlas; the icon comes from
// the building screen's atlas unless the look names one. Everything is drawn at the layout
// scale, the skins times `skinScale`.
struct Look {
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    std::string up{};
    std::string down{};
    std::string icon{};
    // Empty: the icon's region with "_down" appended, where the atlas has it.
    std::string downIcon{};
    Atlas skins{};
    Atlas icons{};
    float skinScale = 1;
    // A bold caption over the button instead of (or beside) an icon.
    std::string caption{};
    // The skin (of the skins' atlas) and icon (of the icons' atlas) while disabled; empty:
    // the button keeps its up pictures.
    std::string disabled{};
    std::string disabledIcon{};
};

// The looks the screens share; the argument is the icon region (a text picture) or, for
// `caption`, the caption text.
namespace looks {

// The red button of a row or a panel (the smaller skin pair).
Look red(std::string icon = {});
Look redBig(std::string icon);
Look yellowBig(std::string icon);
// A red big button with a text caption and no icon picture.
Look redCaption(std::string caption);
// Any two skins of the shared icon atlas with an icon of the screen's atlas.
Look skinned(std::string up, std::string down, std::string icon = {});
// The "<" (left) or ">" arrow at an end of a header strip, from the given atlas ("leftArrow_up",
// "leftArrow_down" and the right ones), half as large again so that a finger finds it.
Look stripArrow(bool left, Look::Atlas skins);

}  // namespace looks

}  // namespace client::ui::kit
