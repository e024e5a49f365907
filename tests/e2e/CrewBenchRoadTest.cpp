// The bench and the experience card end to end on a headless stage against the local game
// world, by taps: a new captain opens the line-up, finds the next bench slot to activate,
// activates it for bench items with the world's seeded chance, places a crew member on an open
// slot through the crew picker; then feeds an experience card from the bag to a member.
#include <gtest/gtest.h>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/bag/BagPanel.h"
#include "client/ui/displays/bottom/BottomPage.h"
#include "client/ui/displays/bottom/BottomView.h"
#include "client/ui/displays/bottom/BtnBottomMenuItem.h"
#include "client/ui/displays/bottom/IndexBottomView.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "client/ui/displays/kuafu/TeamRoleAddExpResultPopWindow.h"
#include "client/ui/displays/subTeam/NoticePopWindow2.h"
#include "client/ui/displays/team/RoleSelectPage.h"
#include "client/ui/displays/team/SubTeamCellRender.h"
#include "client/ui/displays/team/TeamPage.h"
#include "client/ui/kit/List.h"
#include "engine/ui/Button.h"
#include "client/net/data/item/ItemBagData.h"
// Last: their namespace client::ui::common would hide client::common in the headers above.
#include "CrewPicker.h"
#include "NewPlayerRoad.h"
#include "client/ui/common/DataPersistenceServer.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::components::KLPopUpManager;
using client::ui::displays::kuafu::TeamRoleAddExpPopWindow;
using client::ui::displays::kuafu::TeamRoleAddExpResultPopWindow;
using client::ui::displays::subTeam::NoticePopWindow2;
using client::ui::displays::team::RoleSelectPage;
using client::ui::displays::team::TeamPage;

constexpr int BENCH_ITEM = 24000067;
constexpr int EXP_CARD = 24000081;

class CrewBenchRoadTest : public e2e::NewPlayerRoad {
protected:
    void SetUp() override {
        packArt = true;
        NewPlayerRoad::SetUp();
        client::ui::GameUI::setBottomBoardFactory(
            [] { return std::make_unique<client::ui::displays::bottom::BottomPage>(); });
    }
    void TearDown() override {
        client::ui::GameUI::setBottomBoardFactory({});
        NewPlayerRoad::TearDown();
    }
    void reachHome(const std::string& account) {
        startGame();
        registerOnPanel(account, "crewpass1");
        enter("启航港");
        ASSERT_FALSE(createPlayer(0).empty());
        ASSERT_TRUE(waitFor([&] { return data().get(ClientDataType::BAG_DATA) != nullptr; }));
        std::string done = "1";
        for (int i = 1; i < client::ui::displays::guide::GuideManager::STEP_COUNT; ++i) done += ",1";
        client::ui::common::DataPersistenceServer::setKeyValue(client::ui::displays::guide::GuideManager::KEY, done);
        client::ui::displays::guide::GuideManager::getInstance().onUserData();
        client::ui::displays::guide::GuideManager::getInstance().hideGuide();
        waitMs(300);
    }
    client::ui::displays::bottom::BottomPage* bottom() {
        return dynamic_cast<client::ui::displays::bottom::BottomPage*>(ui()->bottomBoard.get());
    }
    int slot(int index) {
        const auto team = data().get(ClientDataType::TEAM_RES);
        return team ? team->formation.slotState(index) : -1;
    }
};

TEST_F(CrewBenchRoadTest, ABenchSlotIsActivatedInOrderAndTakesAMemberFromThePicker) {
    reachHome("bench001");
    ASSERT_TRUE(tapOn(bottom()->bottomView()->teamButton()));
    ASSERT_TRUE(waitFor([&] { return page<TeamPage>() && page<TeamPage>()->benchPage(); }));
    TeamPage* team = page<TeamPage>();
    ASSERT_TRUE(waitFor([&] { return data().get(ClientDataType::ROLE_BAG_DATA) != nullptr; }));
    team->selectRole(team->pages()->numCells() - 1);
    waitMs(1200);
    auto* bench = team->benchPage();
    ASSERT_NE(bench, nullptr);
    // The world's bench: slot 1 open, slot 2 holding a member, the rest locked.
    ASSERT_EQ(slot(0), 1);
    ASSERT_GT(slot(1), 1);
    ASSERT_EQ(slot(2), 0);

    // Slot 4 before slot 3: refused without a command.
    ASSERT_TRUE(tapOn(bench->slotHead(3)));
    EXPECT_TRUE(noticed("请先激活上一个位置"));
    EXPECT_TRUE(commands(9, 9).empty());

    // Slot 3: the confirm names two bench items at a fair chance; OK tries until it holds or
    // the items run short.
    const int items = data().bagData->getItemCount(BENCH_ITEM);
    ASSERT_GE(items, 2);
    ASSERT_TRUE(tapOn(bench->slotHead(2)));
    ASSERT_TRUE(waitFor([] { return KLPopUpManager::getPopUpByClassName<NoticePopWindow2>() != nullptr; }));
    waitMs(300);
    auto* confirm = KLPopUpManager::getPopUpByClassName<NoticePopWindow2>();
    EXPECT_EQ(confirm->desc(), "激活第3位需要消耗守护之泪2个，有较高几率可以激活。是否确认激活？");
    EXPECT_EQ(confirm->countShown(), std::to_string(items));
    int tries = 0;
    while (KLPopUpManager::getPopUpByClassName<NoticePopWindow2>() && data().bagData->getItemCount(BENCH_ITEM) >= 2) {
        ASSERT_TRUE(tapOn(KLPopUpManager::getPopUpByClassName<NoticePopWindow2>()->okButton()));
        ASSERT_TRUE(waitFor([&] { return commands(9, 9).size() == std::size_t(tries + 1); }));
        ASSERT_TRUE(settle());
        waitMs(300);
        ++tries;
        if (auto* open = KLPopUpManager::getPopUpByClassName<NoticePopWindow2>()) {
            EXPECT_EQ(open->countShown(), std::to_string(items - 2 * tries));
        }
    }
    EXPECT_EQ(data().bagData->getItemCount(BENCH_ITEM), items - 2 * tries);
    EXPECT_EQ(commands(9, 9).back()["formationIndex"], 2);
    const bool held = KLPopUpManager::getPopUpByClassName<NoticePopWindow2>() == nullptr;
    EXPECT_EQ(slot(2), held ? 1 : 0);

    // The open slot 1 leads to the picker in bench mode; its pick sits on the slot.
    team = page<TeamPage>();
    ASSERT_TRUE(tapOn(team->benchPage()->slotHead(0)));
    ASSERT_TRUE(waitFor([&] { return page<RoleSelectPage>() && page<RoleSelectPage>()->list(); }));
    waitMs(600);
    EXPECT_TRUE(data().teamData->isSubTeam);
    const int picked =
        e2e::pickFirstCrewMember(*stage, *page<RoleSelectPage>(), [this](auto* object) { return tapOn(object); });
    ASSERT_NE(picked, 0);
    ASSERT_TRUE(waitFor([&] { return slot(0) == picked; }));
    EXPECT_EQ(commands(9, 10).back()["roleId"], picked);
    EXPECT_FALSE(data().teamData->isSubTeam);
    ASSERT_TRUE(settle());
    EXPECT_EQ(ui()->nowPageIndex(), "02");
}

TEST_F(CrewBenchRoadTest, AnExperienceCardFromTheBagFeedsThePickedMember) {
    reachHome("excard01");
    auto* menu = bottom()->indexBottomView();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(tapOn(menu->menuButton()));
    waitMs(500);
    ASSERT_TRUE(tapOn(menu->buttonOf("0105")));
    using client::ui::displays::bag::BagPanel;
    ASSERT_TRUE(
        waitFor([&] { return page<BagPanel>() && page<BagPanel>()->list() && page<BagPanel>()->list()->size() > 0; }));
    auto* list = page<BagPanel>()->list();
    client::ui::kit::Cell* card = nullptr;
    for (std::size_t i = 0; i < list->rows().size() && !card; ++i)
        if (list->rows()[i].itemid == EXP_CARD) {
            list->scrollToDisplayIndex(int(i));
            engine::testing::validateAll(*stage);
            waitMs(300);
            card = list->cellAt(int(i));
        }
    ASSERT_NE(card, nullptr);
    engine::ui::Button* use = nullptr;
    for (int i = 0; i < card->numChildren(); ++i)
        if (auto* button = dynamic_cast<engine::ui::Button*>(card->getChildAt(i))) use = button;
    ASSERT_NE(use, nullptr);
    const int cards = data().bagData->getItemCount(EXP_CARD);
    ASSERT_TRUE(tapOn(use));
    ASSERT_TRUE(waitFor([] {
        auto* w = KLPopUpManager::getPopUpByClassName<TeamRoleAddExpPopWindow>();
        return w && !w->rows().empty();
    }));
    waitMs(400);
    auto* picker = KLPopUpManager::getPopUpByClassName<TeamRoleAddExpPopWindow>();
    EXPECT_EQ(picker->titleField()->text(), "选择使用船员");
    engine::testing::validateAll(*stage);
    // The first member picked, then OK.
    picker->select(0);
    const int fed = picker->rows()[0].role_id;
    ASSERT_TRUE(tapOn(picker->okButton()));
    ASSERT_TRUE(
        waitFor([] { return KLPopUpManager::getPopUpByClassName<TeamRoleAddExpResultPopWindow>() != nullptr; }));
    EXPECT_EQ(commands(7, 5).back()["itemid"], EXP_CARD);
    EXPECT_EQ(commands(7, 5).back()["roleid"], fed);
    EXPECT_EQ(data().bagData->getItemCount(EXP_CARD), cards - 1);
    waitMs(400);
    auto* result = KLPopUpManager::getPopUpByClassName<TeamRoleAddExpResultPopWindow>();
    EXPECT_EQ(result->titleField()->text(), "使用结果");
    EXPECT_EQ(result->texts()[4], "+500");
}

}  // namespace
