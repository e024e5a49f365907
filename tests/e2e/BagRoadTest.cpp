// The bag end to end on a headless stage against the local game world, by taps: from the home
// page's menu to the bag, a gift pack opened and what it gave, ten chests opened at once by a
// VIP 6 captain, and the counts that follow the world's item pushes.
#include <gtest/gtest.h>

#include <fstream>

#include "NewPlayerRoad.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/common/DataPersistenceServer.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/bag/BagItemRender.h"
#include "client/ui/displays/bag/BagPanel.h"
#include "client/ui/displays/bag/BaoXiangInfoWindow.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/bottom/BottomPage.h"
#include "client/ui/displays/bottom/IndexBottomView.h"
#include "client/ui/data/BagDataManager.h"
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
    void SetUp() override {
        packArt = true;
        iconPictures = true;
        // The world's new captains are VIP 6, so the bag offers to open ten chests at once.
        std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
        engine::codec::Json seed = engine::codec::Json::parse(in);
        seed["newPlayer"]["player"]["vip"] = 6;
        std::ofstream(seedDir.path() / "world.json") << seed.dump();
        services.worldSeed = seedDir.path() / "world.json";
        NewPlayerRoad::SetUp();
        client::ui::GameUI::setBottomBoardFactory(
            [] { return std::make_unique<client::ui::displays::bottom::BottomPage>(); });
    }

    BagPanel* bag() {
        BagPanel* shown = page<BagPanel>();
        return shown && shown->list() && shown->list()->size() > 0 ? shown : nullptr;
    }
    // The row of an item, scrolled into view.
    client::ui::kit::Cell* rowOf(int itemid) {
        auto* list = bag()->list();
        const auto& rows = list->rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].itemid == itemid) {
                list->scrollToDisplayIndex(int(i));
                engine::testing::validateAll(*stage);
                turn();
                return list->cellAt(int(i));
            }
        return nullptr;
    }
    // The red buttons of a row, left to right.
    static std::vector<engine::ui::Button*> buttonsOf(client::ui::kit::Cell& cell) {
        std::vector<engine::ui::Button*> out;
        for (int i = 0; i < cell.numChildren(); ++i)
            if (auto* button = dynamic_cast<engine::ui::Button*>(cell.getChildAt(i))) out.push_back(button);
        return out;
    }
    int owned(int itemid) { return data().bagData->getItemCount(itemid); }

    TempDir seedDir;
};

TEST_F(BagRoadTest, FromTheHomeMenuToTheBagAGiftPackAndTenChests) {
    startGame();
    registerOnPanel("bagman01", "bagpass1");
    enter("启航港");
    ASSERT_FALSE(createPlayer(0).empty());
    ASSERT_EQ(ui()->nowPageIndex(), "01");
    ASSERT_TRUE(waitFor([&] { return data().get(client::game::dataCenter::ClientDataType::BAG_DATA) != nullptr; }));
    // This captain has been through the tutorial: no guide stands over the home page.
    std::string done = "1";
    for (int i = 1; i < client::ui::displays::guide::GuideManager::STEP_COUNT; ++i) done += ",1";
    client::ui::common::DataPersistenceServer::setKeyValue(client::ui::displays::guide::GuideManager::KEY, done);
    client::ui::displays::guide::GuideManager::getInstance().onUserData();
    client::ui::displays::guide::GuideManager::getInstance().hideGuide();
    waitMs(100);

    // The menu's grid, then its bag button.
    auto* board = dynamic_cast<client::ui::displays::bottom::BottomPage*>(ui()->bottomBoard.get());
    ASSERT_NE(board, nullptr);
    auto* menu = board->indexBottomView();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(tapOn(menu->menuButton()));
    waitMs(500);
    ASSERT_TRUE(tapOn(menu->buttonOf("0105")));
    ASSERT_TRUE(waitFor([&] { return bag() != nullptr; }));
    waitMs(100);
    EXPECT_EQ(ui()->nowPageIndex(), "0105");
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
    const auto shown = [](const client::ui::kit::Cell& cell) {
        std::vector<std::string> out;
        for (int i = 0; i < cell.numChildren(); ++i)
            if (auto* text = dynamic_cast<const engine::display::TextField*>(cell.getChildAt(i)))
                out.push_back(text->text());
        return out;
    };
    const auto texts = shown(*after);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "数量：" + std::to_string(chests - 10)), texts.end());
}

}  // namespace
