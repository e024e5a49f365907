// The bench and the experience card end to end on a headless stage against the local game
// world, by taps: a new captain opens the line-up, finds the next bench slot to activate,
// activates it for bench items with the world's seeded chance, places a crew member on an open
// slot through the crew picker; then feeds an experience card from the bag to a member.
#include <gtest/gtest.h>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/bag/BagPanel.h"
#include "client/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "client/ui/displays/kuafu/TeamRoleAddExpResultPopWindow.h"
#include "client/ui/displays/subTeam/NoticePopWindow2.h"
#include "client/ui/displays/team/RoleSelectPage.h"
#include "client/ui/displays/team/SubTeamCellRender.h"
#include "client/ui/displays/team/TeamPage.h"
#include "client/ui/kit/List.h"
#include "engine/ui/Button.h"
#include "client/net/data/item/ItemBagData.h"
#include "CrewPicker.h"
#include "support/NewPlayerRoad.h"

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
    CrewBenchRoadTest() { packArt = true; }
    void reachHome(const std::string& account) {
        reachHomePastTutorial(account);
        ASSERT_TRUE(waitFor([&] { return data().get(ClientDataType::BAG_DATA) != nullptr; }));
    }
    int slot(int index) {
        const auto team = data().get(ClientDataType::TEAM_RES);
        return team ? team->formation.slotState(index) : -1;
    }
};

TEST_F(CrewBenchRoadTest, ABenchSlotIsActivatedInOrderAndTakesAMemberFromThePicker) {
    reachHome("bench001");
    ASSERT_TRUE(openFromBottomBar("02"));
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
    ASSERT_TRUE(openFromHomeMenu("0105"));
    using client::ui::displays::bag::BagPanel;
    ASSERT_TRUE(
        waitFor([&] { return page<BagPanel>() && page<BagPanel>()->list() && page<BagPanel>()->list()->size() > 0; }));
    client::ui::kit::Cell* card =
        rowWhere(*page<BagPanel>()->list(), [](const auto& row) { return row.itemid == EXP_CARD; });
    ASSERT_NE(card, nullptr);
    const auto buttons = testsupport::allOn<engine::ui::Button>(*card);
    ASSERT_FALSE(buttons.empty());
    engine::ui::Button* use = buttons.back();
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
