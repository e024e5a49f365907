#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Sprite;
}

namespace client::common::image {

// The full item icon of reward and shop rows: a quality frame, the picture and the badges of
// the item's kind, from the shared icon and head atlases and the icon pools.
class ResAllItemBase {
public:
    ResAllItemBase() = delete;

    // The icon type addItemIcon composes for the id's kind (4 for any other kind).
    static int getIconType(long long itemId);
    // A new container with the composed icon; its icon images join the pool given. Gold (-1)
    // and silver (-2) show their own picture whatever the type.
    static std::unique_ptr<engine::display::Sprite> addItemIcon(long long itemId, int poolId, int iconType = 0);
    // The region of a gem attribute's background.
    static std::string getAttrType(std::string_view attr);
    // The badge region of an engraving type; an unknown type is its own region name.
    static std::string getTaBenTypeBadge(std::string_view type);
};

}  // namespace client::common::image
