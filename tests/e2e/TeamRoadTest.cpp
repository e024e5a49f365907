// The line-up page end to end on a headless stage, against the local game world over real
// HTTP, driven by taps and swipes: a new player reaches the home page, opens the line-up from
// the bottom bar, sees the members the world holds, swipes through the member pages, switches
// every page to the shells and back, and taps an empty equipment slot of a member; fills an
// open slot and reorders the line-up; opens a member's information and its talent skill, and
// changes that member through the crew picker.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/EquipCell.h"
#include "client/ui/components/KLLayerPageList.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/guide/GameGuide.h"
#include "client/ui/displays/pop/ShowTeamPopWindow.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/displays/team/BuZhenPage.h"
#include "client/ui/displays/team/RoleInfoPanel.h"
#include "client/ui/displays/team/RoleSelectPage.h"
#include "client/ui/displays/team/TeamPage.h"
#include "client/ui/displays/team/TeamRoleCellRender.h"
#include "client/ui/displays/team/TeamHeaderListRender.h"
#include "client/ui/kit/List.h"
#include "client/utils/Constants.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "CrewPicker.h"
#include "support/NewPlayerRoad.h"

namespace {

using client::game::dataCenter::ClientDataType;
using Json = engine::codec::Json;
using client::ui::components::KLPopUpManager;
using client::ui::data::PlayerCreateManager;
using client::ui::displays::pop::ShowTeamPopWindow;
using client::ui::displays::skill::SkillInfoPanel;
using client::ui::displays::team::BuZhenPage;
using client::ui::displays::team::RoleInfoPanel;
using client::ui::displays::team::RoleSelectPage;
using client::ui::displays::team::TeamPage;
using client::ui::displays::team::TeamRoleCellRender;

class TeamRoadTest : public e2e::NewPlayerRoad {
protected:
    TeamRoadTest() { packArt = true; }
    void SetUp() override {
        NewPlayerRoad::SetUp();
        previousSink = engine::core::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        engine::core::Trace::setSink(previousSink);
        // A failed road shows where it went.
        if (HasFailure())
            for (const std::string& line : traces) std::cerr << line << "\n";
        NewPlayerRoad::TearDown();
    }

    bool traced(const std::string& line) const { return std::find(traces.begin(), traces.end(), line) != traces.end(); }

    // A new account through the login screen to the home page with its player made, the first
    // `tutorialDone` steps of the tutorial finished (all of them unless given).
    void reachHome(int tutorialDone = client::ui::displays::guide::GuideManager::STEP_COUNT) {
        startGame();
        registerOnPanel("crew0001", "crewpass");
        enter("启航港");
        ASSERT_FALSE(createPlayer(0).empty());
        ASSERT_EQ(ui()->nowPageIndex(), "01");
        ASSERT_NO_FATAL_FAILURE(skipTutorial(tutorialDone));
    }
    // The line-up page by the bottom bar's button.
    TeamPage* openLineUp() {
        EXPECT_TRUE(openFromBottomBar("02")) << "the team button takes no tap";
        waitMs(800);
        return page<TeamPage>();
    }
    // A swipe of the pages from right to left, one page wide.
    void swipeLeft(TeamPage& team) {
        engine::testing::validateAll(*stage);
        const auto bounds = team.pages()->boundsIn(nullptr);
        const float y = bounds.y + bounds.height / 3;
        engine::testing::drag(*stage, {bounds.x + bounds.width * 0.8f, y}, {bounds.x + bounds.width * 0.1f, y}, 12);
        waitMs(1200);
    }

    std::vector<std::string> traces;
    engine::core::Trace::Sink previousSink;
};

TEST_F(TeamRoadTest, FromHomeTheLineUpShowsTheWorldsMembersAndItsPagesAnswerTaps) {
    reachHome();
    TeamPage* team = openLineUp();
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(ui()->nowPageIndex(), "02");

    // The world's line-up: the lead character first, then the seeded member, in three slots.
    const auto stored = data().get(ClientDataType::TEAM_RES);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->team.members.size(), 2u);
    const int lead = PlayerCreateManager::current()->selectedPlayer;
    const auto pages = team->memberPages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0]->entry().role_id, lead);
    EXPECT_EQ(pages[1]->entry().role_id, 10000005);
    EXPECT_FALSE(pages[2]->entry().isMember());
    EXPECT_EQ(team->stripRows()[0].role_id, lead);
    // The crew bag was asked for by the page, once.
    EXPECT_TRUE(waitFor([] { return data().get(ClientDataType::ROLE_BAG_DATA) != nullptr; }));
    EXPECT_EQ(commands(8, 1).size(), 1u);

    // Swiping turns the pages and the strip follows.
    EXPECT_EQ(team->shownPage(), 0);
    swipeLeft(*team);
    EXPECT_EQ(team->shownPage(), 1);
    EXPECT_EQ(team->pages()->horizontalPageIndex(), 1);
    EXPECT_EQ(team->strip()->selectedIndex(), 1);

    // The second member's page in the shell view and back: every page follows.
    TeamRoleCellRender* second = team->memberPages()[1];
    ASSERT_TRUE(tapOn(second->shellButton()));
    for (auto* page : team->memberPages()) EXPECT_FALSE(page->memberViewShown());
    ASSERT_TRUE(tapOn(second->memberButton()));
    for (auto* page : team->memberPages()) EXPECT_TRUE(page->memberViewShown());

    // The lead wears an attack piece and no defence piece: a tap on the empty defence slot
    // remembers the position and the slot and opens the equipment change list.
    team->selectRole(0);
    waitMs(300);
    TeamRoleCellRender* first = team->memberPages()[0];
    EXPECT_NE(first->slotCell(3)->icon(), nullptr);
    ASSERT_EQ(first->slotCell(4)->icon(), nullptr);
    ASSERT_TRUE(tapOn(first->slotCell(4)));
    EXPECT_EQ(data().roleData->selectRolePos, 0);
    EXPECT_EQ(data().equipData->selectEquipPos, 1);
    EXPECT_TRUE(waitFor([] { return ui()->nowPageIndex() == "0207"; }));

    // A line-up the world shows of a named player (here the player's own, as an opponent's
    // list would name it) opens read-only over the page.
    data().teamData->requestShowTeam(stored->team.serverId, stored->team.playerId);
    ASSERT_TRUE(waitFor([] { return ShowTeamPopWindow::open() != nullptr; }));
    waitMs(600);
    ShowTeamPopWindow* other = ShowTeamPopWindow::open();
    ASSERT_EQ(other->memberPages().size(), 2u);
    EXPECT_EQ(other->memberPages()[1]->entry().role_id, 10000005);
    EXPECT_TRUE(data().teamData->isOtherTeamPop);
}

// The strip's arrows are the way to the pages past the members by taps: ">" steps to the
// titles page and the bench page, "<" back; and after a pick in the crew picker the strip
// stands on the page shown again, its row in view.
TEST_F(TeamRoadTest, TheStripsArrowsReachTheTitlesAndTheBenchAndAPickBringsTheStripBack) {
    reachHome();
    TeamPage* team = openLineUp();
    ASSERT_NE(team, nullptr);
    ASSERT_TRUE(waitFor([] { return data().get(ClientDataType::ROLE_BAG_DATA) != nullptr; }));
    ASSERT_EQ(team->memberPages().size(), 3u);
    ASSERT_NE(team->benchPage(), nullptr) << "the world's bench is open";
    const auto shows = [&](int page) {
        return team->shownPage() == page && team->pages()->horizontalPageIndex() == page &&
               team->strip()->selectedIndex() == page;
    };
    for (int page = 1; page <= 4; ++page) {
        ASSERT_TRUE(tapOn(team->rightArrow())) << page;
        waitMs(600);
        EXPECT_TRUE(shows(page)) << page;
    }
    EXPECT_EQ(team->pages()->cells()[3], team->titlesPage());
    EXPECT_EQ(team->pages()->cells()[4], team->benchPage());
    ASSERT_TRUE(tapOn(team->rightArrow()));
    waitMs(600);
    EXPECT_TRUE(shows(4)) << "the last page stays";
    for (int page = 3; page >= 2; --page) {
        ASSERT_TRUE(tapOn(team->leftArrow()));
        waitMs(600);
        EXPECT_TRUE(shows(page)) << page;
    }

    // The open third slot's picker and back: the strip stands on the third row, in view.
    ASSERT_TRUE(tapOn(team->memberPages()[2]->emptyPicture()));
    ASSERT_TRUE(waitFor([] { return page<RoleSelectPage>() && page<RoleSelectPage>()->list(); }));
    waitMs(600);
    ASSERT_NE(e2e::pickFirstCrewMember(*stage, *page<RoleSelectPage>(), [this](auto* object) { return tapOn(object); }),
              0);
    ASSERT_TRUE(waitFor([] { return data().teamData->getRoleIdInTeam().size() == 3u; }));
    ASSERT_TRUE(pageIsUp("02"));
    waitMs(800);
    team = page<TeamPage>();
    ASSERT_NE(team, nullptr);
    EXPECT_TRUE(shows(2));
    const float px = float(client::utils::Constants::uiScale());
    const float rowX = 2 * (client::ui::displays::team::TeamHeaderListRender::WIDTH + 10) * px;
    EXPECT_LE(team->strip()->horizontalScrollPosition(), rowX) << "the row is not scrolled off to the left";
    EXPECT_GE(team->strip()->horizontalScrollPosition() + team->strip()->actualWidth(),
              rowX + client::ui::displays::team::TeamHeaderListRender::WIDTH * px)
        << "nor off to the right";
}

TEST_F(TeamRoadTest, AnOpenSlotTakesAMemberFromThePickerAndTheOrderWindowReordersTheLineUp) {
    reachHome();
    TeamPage* team = openLineUp();
    ASSERT_NE(team, nullptr);
    ASSERT_TRUE(waitFor([] { return data().get(ClientDataType::ROLE_BAG_DATA) != nullptr; }));

    // The open third slot leads to the picker, which lists the free crew of the world's bag.
    team->selectRole(2);
    waitMs(300);
    ASSERT_TRUE(tapOn(team->memberPages()[2]->emptyPicture()));
    ASSERT_TRUE(waitFor([] { return page<RoleSelectPage>() && page<RoleSelectPage>()->list(); }));
    waitMs(600);
    RoleSelectPage* picker = page<RoleSelectPage>();
    for (const auto& row : picker->rows()) EXPECT_FALSE(data().teamData->isInTeam(row.role_id)) << row.role_id;
    const int picked = e2e::pickFirstCrewMember(*stage, *picker, [this](auto* object) { return tapOn(object); });
    ASSERT_NE(picked, 0);
    ASSERT_TRUE(waitFor([] { return data().teamData->getRoleIdInTeam().size() == 3u; }));
    waitMs(800);
    ASSERT_EQ(commands(9, 2).size(), 1u);
    EXPECT_EQ(commands(9, 2)[0]["teamMember"], 2);
    EXPECT_EQ(commands(9, 2)[0]["role"], picked);
    // The world's member push filled the slot: the page shows the member.
    team = page<TeamPage>();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(ui()->nowPageIndex(), "02");
    EXPECT_EQ(data().teamData->getRoleIdInTeam().size(), 3u);
    EXPECT_EQ(team->memberPages()[2]->entry().role_id, picked);

    // The order window: the first row swaps with the third, OK sends the new order once.
    const auto before = data().teamData->getRoleIdInTeam();
    ASSERT_TRUE(tapOn(team->orderButton()));
    waitMs(600);
    auto* order = client::ui::components::KLPopUpManager::getPopUpByClassName<BuZhenPage>();
    ASSERT_NE(order, nullptr);
    engine::testing::validateAll(*stage);
    ASSERT_TRUE(tapOn(order->list()->cellAt(0)));
    EXPECT_TRUE(order->changeButtonShown(2));
    engine::testing::validateAll(*stage);
    ASSERT_TRUE(tapOn(order->changeButton(2)));
    ASSERT_TRUE(tapOn(order->okButton()));
    ASSERT_TRUE(waitFor([&] { return data().teamData->getRoleIdInTeam() != before; }));
    ASSERT_TRUE(settle());
    ASSERT_EQ(commands(9, 7).size(), 1u);
    EXPECT_EQ(commands(9, 7)[0]["role_list"], (Json{before[2], before[1], before[0]}));
    EXPECT_EQ(data().teamData->getRoleIdInTeam(), (std::vector<int>{before[2], before[1], before[0]}));
    // The window stays; OK again finds no change and closes it without a second request.
    ASSERT_TRUE(tapOn(order->okButton()));
    waitMs(300);
    EXPECT_EQ(commands(9, 7).size(), 1u);
}

TEST_F(TeamRoadTest, AMembersInformationShowsItsTalentAndChangesItThroughThePicker) {
    reachHome();
    TeamPage* team = openLineUp();
    ASSERT_NE(team, nullptr);
    ASSERT_TRUE(waitFor([] { return data().get(ClientDataType::ROLE_BAG_DATA) != nullptr; }));

    // The seeded member's figure on the second page opens its information window.
    team->selectRole(1);
    waitMs(300);
    engine::testing::validateAll(*stage);
    ASSERT_TRUE(tapOn(team->memberPages()[1]->figure()));
    ASSERT_TRUE(waitFor([] { return KLPopUpManager::getPopUpByClassName<RoleInfoPanel>() != nullptr; }));
    waitMs(600);
    RoleInfoPanel* info = KLPopUpManager::getPopUpByClassName<RoleInfoPanel>();
    EXPECT_EQ(info->role().role_id, 10000005);
    EXPECT_EQ(info->changeCaption(), "txt_changemember");

    // Its talent opens the skill window over it, to be read and closed.
    engine::testing::validateAll(*stage);
    ASSERT_TRUE(tapOn(info->skillIcon()));
    ASSERT_TRUE(waitFor([] { return KLPopUpManager::getPopUpByClassName<SkillInfoPanel>() != nullptr; }));
    waitMs(600);
    SkillInfoPanel* skill = KLPopUpManager::getPopUpByClassName<SkillInfoPanel>();
    EXPECT_EQ(skill->index(), RoleInfoPanel::VIEW_SKILL_SLOT);
    EXPECT_EQ(skill->skill().itemid, info->skillIcon()->skillId());
    ASSERT_TRUE(tapOn(skill->changeButton()));
    ASSERT_TRUE(waitFor([] { return KLPopUpManager::getPopUpByClassName<SkillInfoPanel>() == nullptr; }));
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<RoleInfoPanel>(), info);

    // The change button leads to the picker for the member's own position.
    engine::testing::validateAll(*stage);
    ASSERT_TRUE(tapOn(info->changeButton()));
    ASSERT_TRUE(waitFor([] { return page<RoleSelectPage>() && page<RoleSelectPage>()->list(); }));
    waitMs(600);
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<RoleInfoPanel>(), nullptr);
    EXPECT_EQ(data().roleData->selectRolePos, 1);
    EXPECT_FALSE(data().teamData->isSubTeam);
    const int picked =
        e2e::pickFirstCrewMember(*stage, *page<RoleSelectPage>(), [this](auto* object) { return tapOn(object); });
    ASSERT_NE(picked, 0);
    ASSERT_TRUE(waitFor([&] {
        const auto ids = data().teamData->getRoleIdInTeam();
        return ids.size() > 1 && ids[1] == picked;
    }));
    ASSERT_TRUE(settle());
    ASSERT_EQ(commands(9, 2).size(), 1u);
    EXPECT_EQ(commands(9, 2)[0]["teamMember"], 1);
    EXPECT_EQ(commands(9, 2)[0]["role"], picked);
    // The world kept the change: the line-up page shows the new member in the old one's place.
    team = page<TeamPage>();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->memberPages()[1]->entry().role_id, picked);
    EXPECT_FALSE(data().teamData->isInTeam(10000005));
}

TEST_F(TeamRoadTest, TheTutorialFillsPositionOneThroughThePickerAndHandsOnToTheBottomBar) {
    using client::ui::components::listRender::SelectRoleListRender;
    using client::ui::displays::guide::GuideManager;
    auto& guide = GuideManager::getInstance();
    reachHome(7);
    const auto tapCircle = [&](int step) {
        EXPECT_TRUE(waitFor([&] { return guide.gameGuide() && guide.gameGuide()->step() == step; })) << step;
        // The save of the step before is on its way: its busy cover lies over everything.
        if (!guide.gameGuide() || !settle()) return false;
        waitMs(100);
        if (!guide.gameGuide() || !guide.gameGuide()->circle()) return false;
        engine::testing::tapAt(*stage, {guide.gameGuide()->circle()->x(), guide.gameGuide()->circle()->y()});
        turn();
        return !guide.isNeedGuide(step);
    };
    // Step 7 on the line-up page opens the picker; its first row's tick box is step 8.
    ASSERT_NE(openLineUp(), nullptr);
    ASSERT_TRUE(tapCircle(7));
    ASSERT_TRUE(waitFor([] { return page<RoleSelectPage>() && !page<RoleSelectPage>()->rows().empty(); }));
    waitMs(300);
    RoleSelectPage* picker = page<RoleSelectPage>();
    const int picked = picker->rows()[0].role_id;
    // The list lays out its rows when validated, as a frame of the app does.
    engine::testing::validateAll(*stage);
    ASSERT_TRUE(waitFor([&] { return guide.gameGuide() && guide.gameGuide()->step() == 8; }));
    waitMs(100);
    ASSERT_NE(guide.gameGuide()->circle(), nullptr);
    auto* tick = SelectRoleListRender::tickBoxOf(*picker->list()->cellAt(0));
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(tick->boundsIn(nullptr).contains({guide.gameGuide()->circle()->x(), guide.gameGuide()->circle()->y()}));
    ASSERT_TRUE(tapCircle(8));
    EXPECT_EQ(picker->selected(), 0);
    // Step 9 on OK: the member goes to position 1 and the line-up page shows it there.
    waitMs(300);
    ASSERT_TRUE(tapCircle(9));
    ASSERT_TRUE(waitFor([&] {
        const auto ids = data().teamData->getRoleIdInTeam();
        return ids.size() > 1 && ids[1] == picked;
    }));
    ASSERT_TRUE(settle());
    ASSERT_EQ(commands(9, 2).size(), 1u);
    EXPECT_EQ(commands(9, 2)[0], Json({{"teamMember", 1}, {"role", picked}}));
    EXPECT_EQ(ui()->nowPageIndex(), "02");
    // The bottom bar takes the tutorial on: step 10 on its missions button.
    ASSERT_TRUE(waitFor([&] { return guide.gameGuide() && guide.gameGuide()->step() == 10; }));
    waitMs(100);
    ASSERT_NE(guide.gameGuide()->circle(), nullptr);
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->bottomView()->missionsButton()->boundsIn(nullptr).contains(
        {guide.gameGuide()->circle()->x(), guide.gameGuide()->circle()->y()}));
}

}  // namespace
