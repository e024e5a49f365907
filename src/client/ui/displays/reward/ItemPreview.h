#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/Json.h"

namespace client::net::data::item {
class SimpleItemData;
}  // namespace client::net::data::item
namespace client::ui::components {
class VJBaseControl;
}  // namespace client::ui::components

namespace client::ui::displays::reward {

// What a tap on a prize icon shows, by the item's kind: a floating notice for currencies,
// engravings, fragments, souls and gems, the equipment window for equipment, the contents of a
// gift pack, and the item window for auxiliary and special items. The windows of skills, crew
// and shells belong to features that are not part of the game yet: they install them, and an
// unset one shows nothing.
class ItemPreview {
public:
    using Json = engine::codec::Json;
    using Window = std::unique_ptr<components::VJBaseControl>;

    struct Windows {
        // The information windows of a skill, a crew member and a shell.
        std::function<Window(long long itemId)> skill;
        std::function<Window(long long itemId)> crew;
        std::function<Window(long long itemId, int poolId)> shell;
    };
    static Windows& windows();

    ItemPreview() = delete;

    // Shows the preview of an icon: its item id, its count and the extra record of its prize.
    static void show(long long itemId, int count, const Json& extra, int poolId);
    // The notice a tap shows for the id; empty for a kind that shows a window or nothing.
    static std::string noticeText(long long itemId, int count);
    // A gift pack's contents: the server's own list when its extra names the pack, else the
    // table row's items, then its silver and gold.
    static std::vector<net::data::item::SimpleItemData> giftContents(long long itemId, const Json& extra);
};

}  // namespace client::ui::displays::reward
