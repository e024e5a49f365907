#pragma once

#include <memory>

namespace engine::display {
class TextureAtlas;
}

namespace client::ui {

// The atlases every page draws from, taken by the page system once they are loaded. One set
// per session; GameUI's static accessors reach the current one.
struct SharedAtlases {
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    Atlas atlas_index;
    Atlas atlas_head;
    Atlas atlas_icon;
    Atlas atlas_icon2;
    Atlas atlas_icon3;
    Atlas atlas_number;
    Atlas atlas_czyl_icon;
    Atlas atlas_equip_jinglian;
    Atlas atlas_popupwindow;
    Atlas atlas_bottom;
};

}  // namespace client::ui
