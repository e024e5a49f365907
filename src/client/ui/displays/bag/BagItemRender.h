#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine::display {
class TextureAtlas;
}
namespace client::net::data::item {
class ItemData;
}
namespace client::ui::kit {
class Cell;
}

namespace client::ui::displays::bag {

// One row of the bag: the item's picture in its frame, its name, description and count, and
// the action its kind allows on a red button at the bottom right (with "open ten" beside it
// for chests and keys from VIP 6). A dynamic gift pack shows the texts it came with and the
// fixed gift picture. A thin fill of a bag list cell.
class BagItemRender {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    using ItemData = net::data::item::ItemData;

    static constexpr float HEIGHT = 180;
    // The picture every dynamic gift pack shows.
    static constexpr long long DYNAMIC_PICTURE = 23000031;
    static constexpr int TEN_CHESTS_VIP = 6;

    enum class Action { NONE, OPEN, INHERIT, TRAIN, USE };

    struct Taps {
        std::function<void(const ItemData&)> main;
        std::function<void(const ItemData&)> tenTimes;
        std::function<void(const ItemData&)> frame;
    };

    BagItemRender() = delete;

    static bool isDynamic(const ItemData& entry);
    static bool isExpCard(long long itemid);
    // What the main button does for the entry; NONE hides it.
    static Action actionOf(const ItemData& entry);
    static bool offersTenTimes(const ItemData& entry, int vip);
    // Why the entry cannot be shown as a row; empty when it can.
    static std::string errorOf(const ItemData& entry);

    static void fill(kit::Cell& cell, const ItemData& entry, const Atlas& bagAtlas, int vip, const Taps& taps);
};

}  // namespace client::ui::displays::bag
