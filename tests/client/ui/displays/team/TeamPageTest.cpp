// The line-up page "02" and its member pages on a headless stage with the development pack's
// art and tables: the strip and the pages a line-up makes, what a member page shows, the view
// switch for every page at once, the member push that refills one page, and the taps that lead
// to the pickers.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/team/TeamData.h"
#include "client/net/data/team/TeamMember.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/EquipCell.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLLayerPageList.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/EquipRow.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/pop/ShowTeamPopWindow.h"
#include "client/ui/displays/renDao/RenDaoCell.h"
#include "client/ui/displays/equip/EquipSelectPage.h"
#include "client/ui/displays/team/BuZhenPage.h"
#include "client/ui/displays/team/ChengHaoCellRender.h"
#include "client/ui/displays/team/SubTeamCellRender.h"
#include "client/ui/displays/team/TeamHeaderListRender.h"
#include "client/ui/displays/team/TeamPage.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/displays/renDao/RenDaoInfoPopWindow.h"
#include "client/ui/displays/team/TeamRoleCellRender.h"
#include "support/RoadFixture.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::data::crew::HeadRow;
using client::ui::displays::team::SubTeamCellRender;
using client::ui::displays::team::TeamHeaderListRender;
using client::ui::displays::team::TeamPage;
using client::ui::displays::team::TeamRoleCellRender;
using Json = engine::codec::Json;

struct PickerProbe : uitest::Probe {
    PickerProbe() : Probe({"ui_page"}) {}
};

Json member(int position, int roleId, int level) {
    return {{"teamMember", position},
            {"total_shenjia", 1000 * (position + 1)},
            {"role",
             {{"role_id", roleId},
              {"level", level},
              {"exp", 40},
              {"cengci", 1},
              {"biguan_level", 0},
              {"total_attr", {{"hp", 1500}, {"atk", 300}, {"def", 200}, {"mp", 250}}}}},
            {"skills",
             {{{"itemid", 21010002}, {"level", 4}, {"memberPos", 0}, {"tuoBen", Json::array()}},
              {{"itemid", 21020001}, {"level", 2}, {"memberPos", 2}, {"tuoBen", Json::array()}}}},
            {"equips",
             {{{"itemid", 22010001}, {"strength", 5}, {"jingLianLevel", 0}},
              {{"itemid", 22030001}, {"strength", 1}, {"jingLianLevel", 0}}}},
            {"spirits",
             {{{"itemid", 26000001}, {"level", 3}, {"memberPos", 0}},
              {{"itemid", 26000002}, {"level", 1}, {"memberPos", 1}}}},
            {"combines", {1}}};
}

class TeamPageTest : public testsupport::RoadFixture {
protected:
    TeamPageTest() { packArt = true; }

    void SetUp() override {
        RoadFixture::SetUp();
        client::GlobalVars::setting() = std::make_shared<client::net::data::SwitchSetting>();
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->level = 20;
        data().player = player;
        data().playerDat.emplace().team_limit = 3;
        startGame();
        ui()->registerUiType("0203", {client::ui::data::PageClass::of<PickerProbe>("PickerProbe")});
    }
    void TearDown() override {
        client::GlobalVars::setting().reset();
        RoadFixture::TearDown();
    }

    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }

    void storeTeam(const std::vector<Json>& members, int benchOpen = 0) {
        auto team = std::make_shared<client::net::data::team::TeamRes>();
        EXPECT_TRUE(team->fromObject(
            {{"team", {{"members", Json(members)}}},
             {"formation", {{"open", benchOpen}, {"attr", {{"hp", 120}}}, {"formStates", {1, 10000006, 0}}}}}));
        data().save(ClientDataType::TEAM_RES, team);
    }
    TeamPage* openTeam() {
        ui()->swapPage("02");
        waitMs(600);
        return page<TeamPage>();
    }
    static std::vector<std::string> types(const std::vector<HeadRow>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row.type);
        return out;
    }
};

TEST(TeamHeaderRows, ATapOnARowTurnsToItsPage) {
    struct Case {
        const char* strip;
        const char* type;
        int row;
        bool subTeamOpen;
        int page;
    } cases[] = {
        // Three slots, one member: the locked row counts as the titles page either way.
        {HeadRow::STRIP_TEAM, HeadRow::FULL, 0, true, 0},
        {HeadRow::STRIP_TEAM, HeadRow::OPEN, 2, true, 2},
        {HeadRow::STRIP_TEAM, HeadRow::CHENGHAO, 3, true, 3},
        {HeadRow::STRIP_TEAM, HeadRow::SUB_TEAM, 4, true, 4},
        {HeadRow::STRIP_TEAM, HeadRow::LOCK, 5, true, 3},
        {HeadRow::STRIP_TEAM, HeadRow::LOCK, 4, false, 3},
        // The plain strip has no titles row.
        {HeadRow::STRIP_NORMAL, HeadRow::SUB_TEAM, 3, true, 4},
        {HeadRow::STRIP_NORMAL, HeadRow::LOCK, 4, true, 3},
        {HeadRow::STRIP_NORMAL, HeadRow::LOCK, 3, false, 3},
    };
    for (const Case& c : cases) {
        HeadRow row;
        row.type = c.type;
        row.pos = c.strip;
        EXPECT_EQ(TeamHeaderListRender::pageIndex(row, c.row, c.subTeamOpen), c.page)
            << c.strip << " " << c.type << " " << c.row;
    }
}

TEST(MemberPageRules, ShellSlotsOpenByLevelAndBondRowsShareTheirBand) {
    EXPECT_EQ(TeamRoleCellRender::shellOpenLevel(0), 50);
    EXPECT_EQ(TeamRoleCellRender::shellOpenLevel(1), 65);
    EXPECT_EQ(TeamRoleCellRender::shellOpenLevel(7), 155);
    std::vector<int> heights;
    for (int bonds = 1; bonds <= 6; ++bonds) heights.push_back(TeamRoleCellRender::bondRowHeight(bonds));
    EXPECT_EQ(heights, (std::vector<int>{60, 60, 30, 30, 30, 30}));
}

TEST(SubTeamSlots, StatesAndCaptionsOfTheEightSlots) {
    client::net::data::team::FormationData bench;
    bench.fromObject({{"formStates", {1, 10000006}}});
    EXPECT_EQ(SubTeamCellRender::stateOf(bench, 0), 1);
    EXPECT_EQ(SubTeamCellRender::stateOf(bench, 1), 10000006);
    // Missing entries and indexes past the list are locked.
    EXPECT_EQ(SubTeamCellRender::stateOf(bench, 7), 0);
    EXPECT_EQ(SubTeamCellRender::stateOf(bench, -1), 0);
    EXPECT_EQ(SubTeamCellRender::caption(0), "第一位");
    EXPECT_EQ(SubTeamCellRender::caption(7), "第八位");
}

TEST_F(TeamPageTest, OneMemberOfThreeSlotsWithTheBenchOpen) {
    storeTeam({member(0, 10000005, 66)}, 1);
    TeamPage* team = openTeam();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(types(team->stripRows()),
              (std::vector<std::string>{"full", "open", "open", "chenghao", "subTeam", "lock"}));
    ASSERT_EQ(team->memberPages().size(), 3u);
    EXPECT_EQ(team->pages()->numCells(), 5);
    ASSERT_NE(team->titlesPage(), nullptr);
    EXPECT_EQ(team->titlesPage()->worthText(), "总身价：      1000");
    ASSERT_NE(team->benchPage(), nullptr);
    // The bench page is built once it comes into view: slot 2 holds a member by name.
    team->selectRole(4);
    waitMs(100);
    ASSERT_EQ(team->benchPage()->captions().size(), 8u);
    EXPECT_EQ(team->benchPage()->captions()[0], "第一位");
    EXPECT_EQ(team->benchPage()->captions()[1], "黑鳍");
    team->selectRole(0);
    waitMs(100);

    // The member page: both skills and both pieces of equipment by name and level, the innate
    // skill in cell 0, the totals, the member's three bonds with number 1 active.
    TeamRoleCellRender* first = team->memberPages()[0];
    ASSERT_NE(first->slotCell(0)->icon(), nullptr);
    EXPECT_EQ(first->slotCell(0)->levelText(), "4");
    EXPECT_EQ(first->slotCell(1)->icon(), nullptr);
    EXPECT_EQ(first->slotCell(2)->levelText(), "2");
    EXPECT_FALSE(first->slotCell(3)->text().empty());
    EXPECT_EQ(first->slotCell(4)->icon(), nullptr);
    EXPECT_EQ(first->slotCell(5)->levelText(), "1");
    EXPECT_EQ(first->attributeTexts(), (std::vector<std::string>{"1500", "300", "250", "200"}));
    ASSERT_EQ(first->bondTexts().size(), 3u);
    const auto colours = first->bondColours();
    EXPECT_NE(colours[0], colours[1]);
    EXPECT_EQ(colours[0], colours[2]);
    // Level 66: shell slots 0 and 1 open (50, 65), the rest sealed.
    ASSERT_EQ(first->shellSlotCount(), 6);
    EXPECT_TRUE(first->shellSlot(1)->open());
    EXPECT_TRUE(first->shellSlot(2)->sealed());
    EXPECT_EQ(first->shellSlot(0)->countText(), "3");

    // An empty slot shows the empty-slot picture and nothing of a member.
    TeamRoleCellRender* open = team->memberPages()[1];
    ASSERT_NE(open->emptyPicture(), nullptr);
    EXPECT_EQ(open->figure(), nullptr);
    EXPECT_TRUE(open->attributeTexts().empty());
}

TEST_F(TeamPageTest, TheViewButtonSwitchesEveryMemberPageAndBack) {
    storeTeam({member(0, 10000005, 66), member(1, 10000004, 30)});
    TeamPage* team = openTeam();
    ASSERT_NE(team, nullptr);
    TeamRoleCellRender* first = team->memberPages()[0];
    ASSERT_TRUE(tapOn(first->shellButton()));
    EXPECT_FALSE(data().teamData->curTeamView);
    for (auto* page : team->memberPages()) EXPECT_FALSE(page->memberViewShown());
    // The shells' table: an attack shell of level 3 (10, 5 a level) and a defence shell of
    // level 1 (12), both open.
    EXPECT_EQ(first->shellBonusTexts(), (std::vector<std::string>{"+20", "+12"}));
    // At level 30 both slots are sealed: their shells are not shown and add nothing.
    EXPECT_EQ(team->memberPages()[1]->shellBonusTexts(), (std::vector<std::string>{}));
    ASSERT_TRUE(tapOn(first->memberButton()));
    EXPECT_TRUE(data().teamData->curTeamView);
    for (auto* page : team->memberPages()) EXPECT_TRUE(page->memberViewShown());
}

TEST_F(TeamPageTest, AMemberPushRefillsItsPageAndAPushPastThePagesAppendsOne) {
    storeTeam({member(0, 10000005, 66)});
    TeamPage* team = openTeam();
    ASSERT_NE(team, nullptr);
    // The data manager has put the member into the stored line-up before the page hears of it.
    auto pushed = std::make_shared<client::net::data::team::TeamMember>();
    pushed->fromObject(member(0, 10000005, 70));
    pushed->role.total_attr.hp = 1999;
    data().get(ClientDataType::TEAM_RES)->team.members.value()[0] = *pushed;
    client::croe::GameHandle::getInstance().sendDataToUI(ClientDataType::TEAM_MEMBER_DATA, pushed);
    turn();
    ASSERT_EQ(team->memberPages().size(), 3u);
    EXPECT_EQ(team->memberPages()[0]->attributeTexts()[0], "1999");

    auto past = std::make_shared<client::net::data::team::TeamMember>();
    past->fromObject(member(5, 10000004, 30));
    client::croe::GameHandle::getInstance().sendDataToUI(ClientDataType::TEAM_MEMBER_DATA, past);
    turn();
    ASSERT_EQ(team->memberPages().size(), 4u);
    EXPECT_EQ(team->memberPages()[3]->entry().role_id, 10000004);
    // The titles page still follows the member pages.
    EXPECT_EQ(team->pages()->cells().back(), team->titlesPage());
}

TEST_F(TeamPageTest, TapsRememberThePageAndLeadToTheCrewPicker) {
    storeTeam({member(0, 10000005, 66)});
    TeamPage* team = openTeam();
    ASSERT_NE(team, nullptr);
    // The locked row: the position is remembered, the page stays, and the level is named.
    team->selectRole(2);
    waitMs(100);
    TeamRoleCellRender* open = team->memberPages()[2];
    ASSERT_TRUE(tapOn(open->emptyPicture()));
    waitMs(600);
    EXPECT_EQ(data().roleData->selectRolePos, 2);
    EXPECT_EQ(ui()->nowPageIndex(), "0203");
    EXPECT_EQ(TeamHeaderListRender::lockNotice(3), "3级可以解除锁链");
    EXPECT_EQ(TeamHeaderListRender::lockNotice(9), "需要解除锁链");
}

TEST_F(TeamPageTest, AnOpenShellSlotOpensItsShellOrThePickerForItsPlace) {
    // Level 80: slots 0 to 2 open; 0 and 1 hold shells, 2 is empty.
    storeTeam({member(0, 10000005, 80)});
    TeamPage* team = openTeam();
    ASSERT_NE(team, nullptr);
    TeamRoleCellRender* first = team->memberPages()[0];
    ASSERT_TRUE(tapOn(first->shellButton()));
    EXPECT_EQ(first->shellSlot(1)->nameText(), "月光贝");
    ASSERT_TRUE(tapOn(first->shellSlot(1)));
    auto* window = popUp<client::ui::displays::renDao::RenDaoInfoPopWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->mode(), "team");
    EXPECT_EQ(window->item().itemid, 26000002);
    EXPECT_EQ(data().rendaoData->pos, 1);
    EXPECT_EQ(data().roleData->selectRolePos, 0);
    window->closeWindow();
    ASSERT_TRUE(tapOn(first->shellSlot(2)));
    waitMs(600);
    EXPECT_EQ(data().rendaoData->pos, 2);
    EXPECT_EQ(ui()->nowPageIndex(), "0505");
}

TEST_F(TeamPageTest, ASealedShellSlotOnlyNamesItsLevel) {
    storeTeam({member(0, 10000005, 66)});
    TeamPage* team = openTeam();
    ASSERT_NE(team, nullptr);
    TeamRoleCellRender* first = team->memberPages()[0];
    ASSERT_TRUE(tapOn(first->shellButton()));
    ASSERT_TRUE(tapOn(first->shellSlot(3)));
    EXPECT_TRUE(noticed("船员等级达到95级开放"));
    EXPECT_EQ(ui()->nowPageIndex(), "02");
}

}  // namespace

namespace {

using client::ui::displays::team::BuZhenPage;

TEST_F(TeamPageTest, TheOrderWindowSwapsRowsAndSendsOnlyAChangedOrder) {
    storeTeam({member(0, 10000005, 66), member(1, 10000004, 30), member(2, 10000009, 45)});
    // Steps: "t" taps a row's background, "c" presses a row's change button.
    struct Case {
        std::vector<std::pair<char, int>> steps;
        std::optional<std::vector<int>> order;
        std::optional<int> selected;
    } cases[] = {
        {{{'t', 0}, {'c', 2}}, std::vector<int>{10000009, 10000004, 10000005}, std::nullopt},
        {{{'t', 0}, {'c', 2}, {'t', 2}, {'c', 0}}, std::nullopt, std::nullopt},
        // The background of a row that shows its change button does nothing.
        {{{'t', 1}, {'t', 2}}, std::nullopt, 1},
        // A second tap on the selected row unselects it; a change with nothing selected does nothing.
        {{{'t', 1}, {'t', 1}, {'c', 0}}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        BuZhenPage window;
        for (const auto& [kind, row] : c.steps) kind == 't' ? window.tapRow(row) : window.change(row);
        EXPECT_EQ(window.changedOrder(), c.order);
        EXPECT_EQ(window.selected(), c.selected);
    }
    // A line-up of one member: the row selects, but no row ever shows a change button.
    storeTeam({member(0, 10000005, 66)});
    BuZhenPage alone;
    alone.tapRow(0);
    EXPECT_EQ(alone.selected(), 0);
    EXPECT_FALSE(alone.changeButtonShown(0));
}

}  // namespace

namespace {

using client::ui::displays::pop::ShowTeamPopWindow;

TEST_F(TeamPageTest, AnotherPlayersLineUpIsReadOnlyAndFlipsItsOwnPagesOnly) {
    storeTeam({member(0, 10000005, 66)});
    TeamPage* own = openTeam();
    ASSERT_NE(own, nullptr);
    auto other = std::make_shared<client::net::data::team::TeamData>();
    ASSERT_TRUE(other->fromObject(
        {{"members", Json::array({member(0, 10000004, 30), member(1, 10000009, 45), member(2, 10000003, 25)})},
         {"formation", {{"open", 1}, {"formStates", {10000006}}}}}));
    data().teamData->onShowTeam(other);
    waitMs(800);
    ShowTeamPopWindow* window = ShowTeamPopWindow::open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(data().teamData->isOtherTeamPop);
    EXPECT_EQ(types(window->headRows()), (std::vector<std::string>{"full", "full", "full", "chenghao", "subTeam"}));
    EXPECT_EQ(window->pages()->numCells(), 5);

    // The view switch of any of its member pages flips all of them, and not the own line-up.
    const auto pages = window->memberPages();
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_TRUE(tapOn(pages[0]->shellButton()));
    for (auto* page : window->memberPages()) EXPECT_FALSE(page->memberViewShown());
    EXPECT_TRUE(data().teamData->curTeamView);
    ASSERT_TRUE(tapOn(pages[0]->memberButton()));

    // An empty skill slot leads nowhere and remembers nothing.
    data().roleData->selectRolePos = -1;
    ASSERT_EQ(pages[0]->slotCell(1)->icon(), nullptr);
    ASSERT_TRUE(tapOn(pages[0]->slotCell(1)));
    EXPECT_EQ(data().roleData->selectRolePos, -1);
    EXPECT_EQ(ui()->nowPageIndex(), "02");

    // A tap on the titles head turns to the titles page.
    window->showPage(3);
    EXPECT_EQ(window->shownPage(), 3);

    // The bench is drawn at 0.8, its heads closer together, and takes no taps.
    window->showPage(4);
    waitMs(300);
    client::ui::displays::team::SubTeamCellRender* bench = nullptr;
    for (auto* cell : window->pages()->cells())
        if (auto* found = dynamic_cast<client::ui::displays::team::SubTeamCellRender*>(cell)) bench = found;
    ASSERT_NE(bench, nullptr);
    client::ui::displays::team::SubTeamCellRender ownBench(nullptr, nullptr, other->formation, true);
    ownBench.createUIWidthData();
    auto* head = bench->slotHead(0);
    auto* ownHead = ownBench.slotHead(0);
    ASSERT_NE(head, nullptr);
    ASSERT_NE(ownHead, nullptr);
    const auto shown = head->boundsIn(bench), full = ownHead->boundsIn(&ownBench);
    EXPECT_NEAR(shown.width, 0.8f * full.width, 1);
    const auto below = bench->slotHead(2)->boundsIn(bench), fullBelow = ownBench.slotHead(2)->boundsIn(&ownBench);
    EXPECT_NEAR(below.y - shown.y, 0.8f * (fullBelow.y - full.y), 1) << "the rows closer together";
    EXPECT_FALSE(head->touchable());

    window->closeWindow();
    waitMs(100);
    EXPECT_FALSE(data().teamData->isOtherTeamPop);
    EXPECT_EQ(ShowTeamPopWindow::open(), nullptr);
    // A line-up without members opens nothing.
    data().teamData->onShowTeam(std::make_shared<client::net::data::team::TeamData>());
    waitMs(300);
    EXPECT_EQ(ShowTeamPopWindow::open(), nullptr);
    EXPECT_TRUE(noticed("战船中没有船员"));
}

// An empty slot replaces nothing: its change list leaves out no piece, not even the one another
// screen worked on last (the equipment page's strengthening leaves its piece as the one chosen).
TEST_F(TeamPageTest, AnEmptyEquipmentSlotsChangeListLeavesNothingOut) {
    storeTeam({member(0, 10000005, 66)});
    auto bag = std::make_shared<client::net::data::equip::EquipBagData>();
    ASSERT_TRUE(
        bag->fromObject({{"equips", Json::array({{{"itemid", 22020001}, {"uid", "a1"}, {"teamMember", -1}},
                                                 {{"itemid", 22020002}, {"uid", "a2"}, {"teamMember", -1}}})}}));
    data().save(ClientDataType::EQUIP_BAG_DATA, bag);
    auto worked = std::make_shared<client::ui::data::EquipRow>();
    worked->uid = "a1";
    data().equipData->selectEquip = worked;
    TeamPage* team = openTeam();
    ASSERT_NE(team, nullptr);
    TeamRoleCellRender* first = team->memberPages()[0];
    ASSERT_EQ(first->slotCell(4)->icon(), nullptr) << "the armour slot is empty";
    ASSERT_TRUE(tapOn(first->slotCell(4)));
    waitMs(600);
    auto* changes = page<client::ui::displays::equip::EquipSelectPage>();
    ASSERT_NE(changes, nullptr);
    ASSERT_NE(changes->list(), nullptr);
    std::vector<std::string> shown;
    for (const auto& row : changes->list()->rows()) shown.push_back(row.uid);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"a1", "a2"}));
}

}  // namespace
