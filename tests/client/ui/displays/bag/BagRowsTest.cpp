// The bag page's order and its rows by kind, on the development pack's tables: which group an
// entry sorts in, which action its main button offers, and who gets the ten-chest button.
#include <gtest/gtest.h>

#include <algorithm>

#include "BagFixture.h"
#include "client/net/data/item/ItemData.h"
#include "client/ui/displays/bag/BagItemRender.h"
#include "client/ui/displays/bag/BagPanel.h"

namespace {

using client::net::data::item::ItemData;
using client::ui::displays::bag::BagItemRender;
using client::ui::displays::bag::BagPanel;
using Action = BagItemRender::Action;

ItemData entry(int itemid, const char* dynamicName = nullptr) {
    ItemData item;
    item.itemid = itemid;
    item.quantity = 1;
    if (dynamicName) item.extra.name = std::string(dynamicName);
    return item;
}

std::vector<int> ids(const std::vector<ItemData>& items) {
    std::vector<int> out;
    for (const ItemData& item : items) out.push_back(item.itemid);
    return out;
}

class BagRowsTest : public bagtest::BagFixture {};

TEST_F(BagRowsTest, GiftPacksComeFirstThenChestsThenTheRestEachByIdAndUndrawableEntriesAreLeftOut) {
    // In server order: an auxiliary item, a key, a special item, two chests, two gift packs
    // and a skill, which has no bag row.
    std::vector<ItemData> items = {entry(24000071), entry(25000001), entry(25040001), entry(25010002),
                                   entry(23010001), entry(25010001), entry(23000002), entry(21010001)};
    BagPanel::sortItems(items);
    EXPECT_EQ(ids(items),
              (std::vector<int>{23000002, 23010001, 25010001, 25010002, 21010001, 24000071, 25000001, 25040001}))
        << "keys and the other special items sort with the auxiliary items, by id";
    std::vector<int> drawn = ids(BagPanel::rowsOf(items));
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 21010001), 0) << "a skill has no row in the bag";
    EXPECT_EQ(items.size(), 8u) << "what the page cannot draw stays in the bag";
}

TEST_F(BagRowsTest, EachKindOffersItsActionAndOnlyChestsAndKeysOpenTenFromVipSix) {
    const struct {
        ItemData item;
        Action action;
        bool tenAtVipSix;
    } cases[] = {
        {entry(23000002), Action::OPEN, false},              // a gift pack
        {entry(23000002, "限时礼包"), Action::OPEN, false},  // a gift pack made for the player
        {entry(24000001, "限时礼包"), Action::OPEN, false},  // whatever its id
        {entry(25010001), Action::OPEN, true},               // a chest
        {entry(25000001), Action::OPEN, true},               // a key
        {entry(25050001), Action::INHERIT, false},           // an inherit stone
        {entry(25070001), Action::TRAIN, false},             // a training scroll
        {entry(25000003), Action::USE, false},               // a rename card
        {entry(25080001), Action::USE, false},               // a refining material
        {entry(25000004), Action::USE, false},               // any other special item
        {entry(24000081), Action::USE, false},               // the first experience card
        {entry(24000087), Action::USE, false},               // the last one
        {entry(24000088), Action::NONE, false},              // past the experience cards
        {entry(24000001), Action::NONE, false},              // any other auxiliary item
        {entry(24000071), Action::NONE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.item.itemid) + " " + c.item.extra.name.value_or(""));
        EXPECT_EQ(BagItemRender::actionOf(c.item), c.action);
        EXPECT_EQ(BagItemRender::offersTenTimes(c.item, 6), c.tenAtVipSix);
        EXPECT_EQ(BagItemRender::offersTenTimes(c.item, 9), c.tenAtVipSix);
        EXPECT_FALSE(BagItemRender::offersTenTimes(c.item, 5)) << "below VIP 6 nothing opens ten";
    }
}

}  // namespace
