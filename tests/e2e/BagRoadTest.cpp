// The bag end to end on a headless stage against the local game world, by taps: from the home
// page's menu to the bag, a gift pack opened and what it gave, ten chests opened at once by a
// VIP 6 captain, and the counts that follow the world's item pushes.
#include <gtest/gtest.h>

#include "support/NewPlayerRoad.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/ui/displays/bag/BagItemRender.h"
#include "client/ui/displays/bag/BagPanel.h"
#include "client/ui/displays/bag/BaoXiangInfoWindow.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/ItemProcessor.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/kit/List.h"
#include "engine/ui/Button.h"

namespace {

using client::ui::components::KLPopUpManager;
using client::ui::displays::bag::BagPanel;
using client::ui::displays::bag::BaoXiangInfoWindow;
using client::ui::displays::bag::LiBaoInfoWindow;

constexpr int GIFT_PACK = 23000002;
constexpr int CHEST = 25010001;

class BagRoadTest : public e2e::NewPlayerRoad {
protected:
    BagRoadTest() {
        packArt = true;
        // The world's new captains are VIP 6, so the bag offers to open ten chests at once.
        seedPlayer({{"vip", 6}});
    }

    BagPanel* bag() {
        BagPanel* shown = page<BagPanel>();
        return shown && shown->list() && shown->list()->size() > 0 ? shown : nullptr;
    }
    // The row of an item, scrolled into view.
    client::ui::kit::Cell* rowOf(int itemid) {
        return rowWhere(*bag()->list(), [itemid](const auto& row) { return row.itemid == itemid; });
    }
    // The red buttons of a row, left to right.
    static std::vector<engine::ui::Button*> buttonsOf(client::ui::kit::Cell& cell) {
        return testsupport::allOn<engine::ui::Button>(cell);
    }
    int owned(int itemid) { return data().bagData->getItemCount(itemid); }
};

TEST_F(BagRoadTest, FromTheHomeMenuToTheBagAGiftPackAndTenChests) {
    reachHomePastTutorial("bagman01");
    ASSERT_TRUE(waitFor([&] { return data().get(client::game::dataCenter::ClientDataType::BAG_DATA) != nullptr; }));
    // The menu's grid, then its bag button.
    ASSERT_TRUE(openFromHomeMenu("0105"));
    ASSERT_TRUE(waitFor([&] { return bag() != nullptr; }));
    waitMs(100);
    // Gift packs first, then chests.
    EXPECT_EQ(client::ui::displays::bag::BagPanel::groupOf(bag()->list()->rows().front().itemid), 10000);

    // A gift pack's open: the window says what came, and the counts follow.
    const int packs = owned(GIFT_PACK);
    ASSERT_GT(packs, 0);
    auto* pack = rowOf(GIFT_PACK);
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(buttonsOf(*pack).size(), 1u);
    ASSERT_TRUE(tapOn(buttonsOf(*pack).back()));
    ASSERT_TRUE(waitFor([&] { return KLPopUpManager::getPopUpByClassName<LiBaoInfoWindow>() != nullptr; }));
    ASSERT_TRUE(settle());
    waitMs(300);
    auto* received = KLPopUpManager::getPopUpByClassName<LiBaoInfoWindow>();
    EXPECT_EQ(received->titleField()->text(), "获得物品");
    EXPECT_FALSE(received->items().empty());
    EXPECT_EQ(commands(7, 2).back()["itemid"], GIFT_PACK);
    EXPECT_EQ(owned(GIFT_PACK), packs - 1);
    ASSERT_TRUE(tapOn(received->okButton()));
    waitMs(200);
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<LiBaoInfoWindow>(), nullptr);

    // Ten chests at once: the second button of the chest's row.
    const int chests = owned(CHEST);
    ASSERT_GE(chests, 10);
    auto* chest = rowOf(CHEST);
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(buttonsOf(*chest).size(), 2u);
    ASSERT_TRUE(tapOn(buttonsOf(*chest).front()));
    ASSERT_TRUE(waitFor([&] { return KLPopUpManager::getPopUpByClassName<BaoXiangInfoWindow>() != nullptr; }));
    ASSERT_TRUE(settle());
    waitMs(300);
    auto* ten = KLPopUpManager::getPopUpByClassName<BaoXiangInfoWindow>();
    EXPECT_EQ(ten->headline()->text(), "恭喜船长，成功开启10次宝箱!");
    EXPECT_EQ(commands(7, 6).back()["count"], 10);
    EXPECT_EQ(owned(CHEST), chests - 10);
    ASSERT_NE(ten->list(), nullptr);
    EXPECT_GT(ten->list()->size(), 0u);
    // The page's rows follow the pushes: the chest row shows the new count.
    ASSERT_TRUE(tapOn(ten->okButton()));
    waitMs(200);
    auto* after = rowOf(CHEST);
    ASSERT_NE(after, nullptr);
    const auto texts = testsupport::textsOn(*after);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "数量：" + std::to_string(chests - 10)), texts.end());
}

// A reply can carry thousands of item pushes: the open bag shows the last bag once, on the next
// frame, instead of refilling its rows for each push.
TEST_F(BagRoadTest, ABatchOfItemPushesRefillsTheOpenBagsRowsOnce) {
    reachHomePastTutorial("bagman02");
    ASSERT_TRUE(waitFor([&] { return data().get(client::game::dataCenter::ClientDataType::BAG_DATA) != nullptr; }));
    ASSERT_TRUE(openFromHomeMenu("0105"));
    ASSERT_TRUE(waitFor([&] { return bag() != nullptr; }));
    waitMs(100);
    auto& list = *bag()->list();
    const auto fills = [&list] {
        int sum = 0;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (const auto* cell = list.cellAt(static_cast<int>(i))) sum += cell->fills();
        return sum;
    };
    const int before = fills();
    ASSERT_GT(before, 0);
    auto* commands = client::ui::data::commandClient("the test's pushes");
    ASSERT_NE(commands, nullptr);
    for (int i = 1; i <= 500; ++i)
        commands->modItem().processAction(3, engine::codec::Json{{"itemid", GIFT_PACK}, {"quantity", i}});
    turns(2);
    EXPECT_EQ(owned(GIFT_PACK), 500);
    EXPECT_LE(fills() - before, before) << "each row in view is filled again at most once";
}

}  // namespace
