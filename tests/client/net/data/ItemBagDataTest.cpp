#include "client/net/data/item/ItemBagData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/codec/Json.h"

namespace {

using client::net::data::item::ItemBagData;
using client::net::data::item::ItemData;
using Json = engine::codec::Json;

ItemData item(int id, int quantity) {
    ItemData entry;
    entry.itemid = id;
    entry.quantity = quantity;
    return entry;
}

// The quantity found for an id, -1 when none is.
int quantity(const ItemBagData& bag, int id) {
    const ItemData* found = bag.entry(id);
    return found ? found->quantity : -1;
}

// Entries found by id stay right however the list changed since the last lookup.
TEST(ItemBagDataTest, EntriesAreFoundByIdAfterEveryChangeOfTheList) {
    struct Case {
        const char* change;
        std::function<void(ItemBagData&)> apply;
        std::vector<std::pair<int, int>> found;  // id, quantity (-1 none)
    };
    const std::vector<Case> cases = {
        {"decoded", [](ItemBagData&) {}, {{1, 10}, {2, 20}, {3, -1}}},
        {"added", [](ItemBagData& bag) { bag.add(item(3, 30)); }, {{3, 30}, {1, 10}}},
        {"appended past add", [](ItemBagData& bag) { bag.items.value().push_back(item(4, 40)); }, {{4, 40}}},
        {"first of an id removed",
         [](ItemBagData& bag) { bag.items.value().erase(bag.items.value().begin()); },
         {{1, 11}, {2, 20}, {4, 40}}},
        // Its old id, found at its place no more, has the index made again.
        {"an entry given another id in place",
         [](ItemBagData& bag) { bag.items.value()[1].itemid = 5; },
         {{1, -1}, {5, 11}, {2, 20}}},
        {"decoded again",
         [](ItemBagData& bag) {
             bag.fromObject({{"items", {{{"itemid", 2}, {"quantity", 2}}}}});
         },
         {{2, 2}, {1, -1}, {5, -1}}},
    };
    ItemBagData bag;
    bag.fromObject(
        {{"items",
          {{{"itemid", 1}, {"quantity", 10}}, {{"itemid", 2}, {"quantity", 20}}, {{"itemid", 1}, {"quantity", 11}}}}});
    for (const Case& c : cases) {
        c.apply(bag);
        for (const auto& [id, count] : c.found) EXPECT_EQ(quantity(bag, id), count) << c.change << ": item " << id;
    }
    // A copy finds its own entries.
    const ItemBagData copy = bag;
    ASSERT_NE(copy.entry(2), nullptr);
    EXPECT_EQ(copy.entry(2), &copy.items.value()[0]);
}

}  // namespace
