/*
 * Builds each shared look on skinned(), which sets the two skins and the icon and leaves the other
 * fields at Look's defaults; the arrow and caption looks then adjust the copy they get back.
 * Pictures are plain region names here, so nothing is looked up yet.
 */
#include "client/ui/kit/Look.h"

namespace client::ui::kit::looks {

namespace {

constexpr float STRIP_ARROW_SCALE = 1.5f;

}  // namespace

Look skinned(std::string up, std::string down, std::string icon) {
    Look look;
    look.up = std::move(up);
    look.down = std::move(down);
    look.icon = std::move(icon);
    return look;
}

Look red(std::string icon) { return skinned("btn_red", "btn_red_down", std::move(icon)); }

Look redBig(std::string icon) { return skinned("btn_red_big", "btn_red_big_down", std::move(icon)); }

Look yellowBig(std::string icon) { return skinned("btn_yellow_big", "btn_yellow_big_down", std::move(icon)); }

Look stripArrow(bool left, Look::Atlas skins) {
    Look look = left ? skinned("leftArrow_up", "leftArrow_down") : skinned("rightArrow_up", "rightArrow_down");
    look.skins = std::move(skins);
    look.skinScale = STRIP_ARROW_SCALE;
    return look;
}

// The empty icon leaves the caption alone on the skins.
Look redCaption(std::string caption) {
    Look look = redBig({});
    look.caption = std::move(caption);
    return look;
}

}  // namespace client::ui::kit::looks
