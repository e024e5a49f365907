#include "client/ui/kit/Look.h"

namespace client::ui::kit::looks {

Look skinned(std::string up, std::string down, std::string icon) {
    Look look;
    look.up = std::move(up);
    look.down = std::move(down);
    look.icon = std::move(icon);
    return look;
}

Look redBig(std::string icon) { return skinned("btn_red_big", "btn_red_big_down", std::move(icon)); }

Look yellowBig(std::string icon) { return skinned("btn_yellow_big", "btn_yellow_big_down", std::move(icon)); }

Look redCaption(std::string caption) {
    Look look = redBig({});
    look.caption = std::move(caption);
    return look;
}

}  // namespace client::ui::kit::looks
