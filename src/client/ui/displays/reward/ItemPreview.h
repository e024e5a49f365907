#pragma once

#include <string>
#include <vector>

#include "client/ui/kit/OpenKey.h"
#include "engine/codec/Json.h"

namespace client::net::data::item {
class SimpleItemData;
}  // namespace client::net::data::item

namespace client::ui::displays::reward {

// What a tap on a prize icon shows, by the item's kind: a floating notice for currencies,
// engravings, fragments, souls and gems, the view-only window of a piece of equipment, a skill or
// a crew member, the contents of a gift pack, the item window for auxiliary and special items, and
// a shell's window once the shells are part of the game.
class ItemPreview {
public:
    using Json = engine::codec::Json;

    // A shell prize: its id and the icon pool its picture comes from.
    struct Shell {
        long long itemId = 0;
        int poolId = 0;
    };
    static constexpr kit::OpenKey<Shell> SHELL_WINDOW{"SHELL_WINDOW"};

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
