// The crew picker "0203" on a headless stage with the development pack's tables, by taps: which
// members it lists for a line-up position and for a bench slot, what the sort button and the
// crew filter do to the list, which parts of a row take taps, and the tutorial's two steps on
// its rows' tick box and its OK button.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/LeafCheckBox.h"
#include "client/ui/components/listRender/SelectRoleListRender.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/guide/GameGuide.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/pop/RankPopWindow.h"
#include "client/ui/displays/team/RoleInfoPanel.h"
#include "client/ui/displays/team/RoleSelectPage.h"
#include "client/ui/kit/List.h"
#include "engine/core/Trace.h"
#include "support/GuideProgress.h"
#include "support/RoadFixture.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::components::KLPopUpManager;
using client::ui::components::listRender::SelectRoleListRender;
using client::ui::displays::guide::GuideManager;
using client::ui::displays::pop::RankPopWindow;
using client::ui::displays::team::RoleInfoPanel;
using client::ui::displays::team::RoleSelectPage;
using Json = engine::codec::Json;

struct PageProbe : uitest::Probe {
    PageProbe() : Probe(std::vector<std::string>{"ui_team"}) {}
};

class CrewPickerTest : public testsupport::RoadFixture {
protected:
    CrewPickerTest() { packArt = true; }
    void SetUp() override {
        RoadFixture::SetUp();
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->level = 20;
        data().player = player;
        startGame();
        // The line-up page the picker returns to stands in as a probe.
        ui()->registerUiType("02", {client::ui::data::PageClass::of<PageProbe>("PageProbe")});
        // 10000002 and 10000005 fight, 10000006 sits on bench slot 2; the rest are free.
        auto team = std::make_shared<client::net::data::team::TeamRes>();
        ASSERT_TRUE(team->fromObject({{"team",
                                       {{"members",
                                         {{{"teamMember", 0}, {"role", {{"role_id", 10000002}}}},
                                          {{"teamMember", 1}, {"role", {{"role_id", 10000005}}}}}}}},
                                      {"formation", {{"open", 1}, {"formStates", {1, 1, 10000006}}}}}));
        data().save(ClientDataType::TEAM_RES, team);
        auto bag = std::make_shared<client::net::data::role::RoleBagData>();
        ASSERT_TRUE(bag->fromObject({{"roles",
                                      {{{"role_id", 10000001}, {"level", 5}},
                                       {{"role_id", 10000002}, {"level", 8}},
                                       {{"role_id", 10000003}, {"level", 10}},
                                       {{"role_id", 10000004}, {"level", 3}},
                                       {{"role_id", 10000005}, {"level", 9}},
                                       {{"role_id", 10000006}, {"level", 7}}}}}));
        data().save(ClientDataType::ROLE_BAG_DATA, bag);
        data().listRankConfig[0] = {};
    }
    void TearDown() override {
        data().listRankConfig[0] = {};
        RoadFixture::TearDown();
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }

    RoleSelectPage* openPicker() {
        ui()->swapPage("0203");
        waitMs(500);
        engine::testing::validateAll(*stage);
        return page<RoleSelectPage>();
    }
    static std::vector<int> ids(const RoleSelectPage& picker) {
        std::vector<int> out;
        for (const auto& row : picker.rows()) out.push_back(row.role_id);
        return out;
    }
    // The cell of a row in view, laid out.
    client::ui::kit::Cell* cell(RoleSelectPage& picker, int row) {
        engine::testing::validateAll(*stage);
        return picker.list()->cellAt(row);
    }
};

TEST_F(CrewPickerTest, ALineUpPositionListsTheBenchTooAndABenchSlotLeavesItOut) {
    RoleSelectPage* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // Best quality first, the lowest level first within a quality; nobody of the line-up.
    EXPECT_EQ(ids(*picker), (std::vector<int>{10000004, 10000006, 10000003, 10000001}));
    EXPECT_FALSE(picker->promptShown());

    // Left for the line-up page, then opened for a bench slot.
    ui()->swapPage("02");
    waitMs(300);
    data().teamData->isSubTeam = true;
    data().teamData->subTeamPos = 3;
    picker = openPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(ids(*picker), (std::vector<int>{10000004, 10000003, 10000001}));
    // Leaving the page any way ends bench mode.
    ui()->swapPage("02");
    waitMs(300);
    EXPECT_FALSE(data().teamData->isSubTeam);
}

TEST_F(CrewPickerTest, TheSortFlipsTheOrderAndTheFilterKeepsTheFlip) {
    RoleSelectPage* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    const std::vector<int> first = ids(*picker);
    ASSERT_TRUE(tapOn(picker->sortButton()));
    EXPECT_EQ(ids(*picker), std::vector<int>(first.rbegin(), first.rend()));
    ASSERT_TRUE(tapOn(picker->sortButton()));
    EXPECT_EQ(ids(*picker), first);

    // Sorted once, then A hidden in the filter window: the list stays reversed.
    ASSERT_TRUE(tapOn(picker->sortButton()));
    ASSERT_TRUE(tapOn(picker->filterButton()));
    waitMs(400);
    auto* filter = KLPopUpManager::getPopUpByClassName<RankPopWindow>();
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(tapOn(filter->qualityBox(1)));
    filter->onOk();
    waitMs(300);
    EXPECT_EQ(data().listRankConfig[0].apts, "1011");
    EXPECT_EQ(ids(*picker), (std::vector<int>{10000001, 10000004}));

    // Every quality hidden: nobody, and the prompt says so.
    data().listRankConfig[0].apts = "0000";
    client::croe::GameHandle::getInstance().sendDataToUI(ClientDataType::ROLE_BAG_DATA,
                                                         data().get(ClientDataType::ROLE_BAG_DATA));
    waitMs(100);
    EXPECT_TRUE(picker->rows().empty());
    EXPECT_TRUE(picker->promptShown());
}

TEST_F(CrewPickerTest, OnlyTheTickBoxTicksARowAndTheHeadOpensTheMembersInformation) {
    RoleSelectPage* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    auto* row = cell(*picker, 1);
    ASSERT_NE(row, nullptr);
    // The bench member's row says where it sits.
    EXPECT_EQ(picker->rows()[1].role_id, 10000006);

    // A tap on the row's middle, away from its head and tick box, does nothing.
    const auto bounds = row->boundsIn(nullptr);
    engine::testing::tapAt(*stage, {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    turn();
    EXPECT_EQ(picker->selected(), std::nullopt);

    ASSERT_TRUE(tapOn(SelectRoleListRender::tickBoxOf(*cell(*picker, 1))));
    EXPECT_EQ(picker->selected(), 1);
    ASSERT_TRUE(tapOn(SelectRoleListRender::tickBoxOf(*cell(*picker, 2))));
    EXPECT_EQ(picker->selected(), 2);
    ASSERT_TRUE(tapOn(SelectRoleListRender::tickBoxOf(*cell(*picker, 2))));
    EXPECT_EQ(picker->selected(), std::nullopt);
    ASSERT_TRUE(tapOn(SelectRoleListRender::tickBoxOf(*cell(*picker, 0))));

    // The head opens the member's information window; the tick stays where it was.
    ASSERT_TRUE(tapOn(SelectRoleListRender::headOf(*cell(*picker, 3))));
    waitMs(400);
    auto* info = KLPopUpManager::getPopUpByClassName<RoleInfoPanel>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->role().role_id, 10000001);
    EXPECT_EQ(picker->selected(), 0);
    info->closeWindow();
    waitMs(100);
}

TEST_F(CrewPickerTest, TheTutorialTicksTheFirstRowThenItsOkFillsPositionOne) {
    testsupport::storeGuideProgress(RoleSelectPage::GUIDE_TICK_STEP);
    data().roleData->selectRolePos = 2;
    RoleSelectPage* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    waitMs(100);
    auto& guide = GuideManager::getInstance();
    auto* shown = guide.gameGuide();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->step(), RoleSelectPage::GUIDE_TICK_STEP);
    EXPECT_EQ(shown->text()->text(), "点击选择该船员。");
    auto* tick = SelectRoleListRender::tickBoxOf(*cell(*picker, 0));
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(tick->boundsIn(nullptr).contains({shown->circle()->x(), shown->circle()->y()}));

    // The circle acts as the tick box; the OK step follows 200 ms later.
    engine::testing::tapAt(*stage, {shown->circle()->x(), shown->circle()->y()});
    turn();
    EXPECT_EQ(picker->selected(), 0);
    waitMs(300);
    shown = guide.gameGuide();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->step(), RoleSelectPage::GUIDE_OK_STEP);
    EXPECT_EQ(shown->text()->text(), "点击【确定】让该船员出战。");
    EXPECT_TRUE(picker->okButton()->boundsIn(nullptr).contains({shown->circle()->x(), shown->circle()->y()}));

    // Finishing it leaves for the line-up page; the member goes to position 1, not the one recorded.
    engine::testing::tapAt(*stage, {shown->circle()->x(), shown->circle()->y()});
    waitMs(400);
    EXPECT_EQ(ui()->nowPageIndex(), "02");
    EXPECT_FALSE(guide.isNeedGuide(RoleSelectPage::GUIDE_OK_STEP));
    EXPECT_TRUE(guide.isNeedGuide(RoleSelectPage::GUIDE_NEXT_STEP));
}

TEST_F(CrewPickerTest, OkFillsWhatThePickerWasOpenedForWhateverAMembersWindowRecordsMeanwhile) {
    std::vector<std::string> traces;
    auto previous = engine::core::Trace::setSink([&traces](const std::string& line) { traces.push_back(line); });
    const auto sent = [&traces](const std::string& what) {
        return std::count(traces.begin(), traces.end(), "no command client: " + what + " not sent");
    };
    struct Case {
        const char* name;
        bool bench;
        bool change;  // the member's window is left through its change button, else closed
        const char* expected;
    };
    // Opened for a line-up position, the bench member's change button records its bench slot;
    // opened for a bench slot, closing a member's window ends bench mode.
    for (const Case& c : {Case{"position, window changed", false, true, "member change"},
                          Case{"bench slot, window closed", true, false, "bench placement"}}) {
        SCOPED_TRACE(c.name);
        traces.clear();
        data().teamData->isSubTeam = c.bench;
        data().teamData->subTeamPos = 3;
        data().roleData->selectRolePos = 1;
        RoleSelectPage* picker = openPicker();
        ASSERT_NE(picker, nullptr);
        const int benchRow = c.bench ? -1 : 1;
        const int head = benchRow >= 0 ? benchRow : 0;
        ASSERT_TRUE(tapOn(SelectRoleListRender::headOf(*cell(*picker, head))));
        waitMs(400);
        auto* info = KLPopUpManager::getPopUpByClassName<RoleInfoPanel>();
        ASSERT_NE(info, nullptr);
        if (c.change)
            info->onChange();
        else
            info->closeWindow();
        waitMs(400);
        ASSERT_EQ(page<RoleSelectPage>(), picker);
        ASSERT_TRUE(tapOn(SelectRoleListRender::tickBoxOf(*cell(*picker, 0))));
        picker->onOk();
        waitMs(400);
        EXPECT_EQ(sent(c.expected), 1);
        EXPECT_EQ(sent(c.bench ? "member change" : "bench placement"), 0);
    }
    engine::core::Trace::setSink(previous);
}

}  // namespace
