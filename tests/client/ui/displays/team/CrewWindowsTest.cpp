// The member information and bonds windows on a headless stage with the development pack's
// tables: what each shows for a member, which buttons it offers, where the change button
// leads and what it records for the picker, and the bonds window's speech lines.
#include <gtest/gtest.h>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/player/RoleBiguanRes.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/team/TeamMember.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/data/crew/BondLines.h"
#include "client/ui/data/crew/FishingPick.h"
#include "client/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "client/ui/displays/kuafu/TeamRoleAddListRender.h"
#include "client/ui/displays/pop/YuanPopWindow.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/displays/team/RoleInfoPanel.h"
#include "engine/core/Subscriptions.h"
#include "support/RoadFixture.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::components::KLPopUpManager;
using client::ui::data::crew::BondLine;
using client::ui::data::crew::FishingPick;
using client::ui::displays::kuafu::TeamRoleAddExpPopWindow;
using client::ui::displays::kuafu::TeamRoleAddListRender;
using client::ui::displays::pop::YuanPopWindow;
using client::ui::displays::skill::SkillInfoPanel;
using client::ui::displays::team::RoleInfoPanel;
using Json = engine::codec::Json;

// Stands in for the pages "0203" and "01010103", so a test can follow a button to its page and
// read nowPageIndex() without building the real picker or transfer page.
struct PageProbe : uitest::Probe {
    PageProbe() : Probe(std::vector<std::string>{"ui_team"}) {}
};

// Builds a member record by hand instead of taking it from the crew bag. The skill level is 0, no
// cultivation level is given, and a shenjia left at 0 is the case in which the window shows an
// empty value text.
client::net::data::role::RoleData role(int roleId, int level, int shenjia = 0) {
    client::net::data::role::RoleData record;
    record.fromObject({{"role_id", roleId},
                       {"level", level},
                       {"shenjia", shenjia},
                       {"skill_level", 0},
                       {"total_attr", {{"hp", 900}, {"atk", 120}, {"def", 80}, {"mp", 60}}}});
    return record;
}

class CrewWindowsTest : public testsupport::RoadFixture {
protected:
    // Set in the constructor so that the flag is already in place when RoadFixture::SetUp() runs.
    CrewWindowsTest() { packArt = true; }
    void SetUp() override {
        RoadFixture::SetUp();
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        // The transfer limit follows from this level: 3 x 20 = 60, so the transfer test uses 59
        // and 60. Changing it moves that boundary.
        player->level = 20;
        data().player = player;
        startGame();
        for (const char* id : {"0203", "01010103"})
            ui()->registerUiType(id, {client::ui::data::PageClass::of<PageProbe>("PageProbe")});
        // Member 10000005 fights in position 1, 10000006 sits on bench slot 2.
        auto team = std::make_shared<client::net::data::team::TeamRes>();
        // The index in formStates is the bench slot, so 10000006 at index 2 sits on slot 2. The
        // combines list holds indexes of active bonds: with {0}, member 10000005 has its first
        // bond and lacks the others, which the bonds window's speech depends on.
        EXPECT_TRUE(team->fromObject({{"team",
                                       {{"members",
                                         {{{"teamMember", 0}, {"role", {{"role_id", 10000002}}}},
                                          {{"teamMember", 1}, {"role", {{"role_id", 10000005}}}, {"combines", {0}}}}}}},
                                      {"formation", {{"open", 1}, {"formStates", {1, 1, 10000006}}}}}));
        data().save(ClientDataType::TEAM_RES, team);
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }

    // Opens the window and waits until it can be tapped. The manager owns the window, so the
    // returned pointer is only a view and must not be used once the window has closed. Type 0 is
    // the ordinary window with its buttons; type 1 is for viewing only.
    RoleInfoPanel* open(const client::net::data::role::RoleData& member, int type = 0) {
        KLPopUpManager::addPopUp(std::make_unique<RoleInfoPanel>(member, nullptr, type));
        waitMs(400);
        return KLPopUpManager::getPopUpByClassName<RoleInfoPanel>();
    }
};

// The tables are the pack's: the fixture reads them.
TEST_F(CrewWindowsTest, TheFirstTwoMissingBondsSpeakByTheirKind) {
    // One bond of each kind, in a fixed order, because the numbers in combines are positions in
    // this list. With {1, 2}, a and d are missing: a gives the crew line and d adds nothing. With
    // {0, 1}, c and d are missing, so only the skill line is left.
    const std::vector<BondLine> bonds = {{"a", "Role", {10000005, 10000006}},
                                         {"b", "Equip", {22010001}},
                                         {"c", "Skill", {21010001}},
                                         {"d", "Other", {}}};
    struct Case {
        Json combines;
        std::string said;
    } cases[] = {
        {Json::array({0, 1, 2, 3}), ""},
        {Json::array(),
         "报告船长，我和海鸥、黑鳍相熟甚久，若是结伴而行定能如虎添翼。\n报告船长，短刀是我梦寐以求的东西，请您多费些心"
         "思。\n"},
        {Json::array({0, 1}), "横扫是我梦寐以求的东西，请您多费些心思。\n"},
        // A bond of another kind counts as one of the two without a line.
        {Json::array({0, 1, 2}), ""},
        {Json::array({1, 2}), "报告船长，我和海鸥、黑鳍相熟甚久，若是结伴而行定能如虎添翼。\n"},
    };
    // The dumped combines value names the failing case, since the cases carry no name of their
    // own.
    for (const Case& c : cases) EXPECT_EQ(BondLine::speech(bonds, c.combines), c.said) << c.combines.dump();
}

// The limit itself is excluded: with a level 20 player, a level 60 member cannot be transferred
// and a level 59 member can.
TEST_F(CrewWindowsTest, TheTransferButtonWorksBelowThreeTimesThePlayersLevel) {
    // Level 60 has to come first. The working case ends on page "01010103", and nothing here leads
    // away from it, so a refused case run afterwards would find that page still current and fail.
    for (const auto& [level, works] : {std::pair{60, false}, std::pair{59, true}}) {
        RoleInfoPanel* panel = open(role(10000005, level));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->canTransfer(), works) << level;
        EXPECT_EQ(panel->transformButton()->touchable(), works) << level;
        // The tap is made in both cases because it stands left of the ||, but its result counts
        // only where the button works. For level 60 the page check below then shows that tapping
        // led nowhere.
        ASSERT_TRUE(tapOn(panel->transformButton()) || !works);
        waitMs(300);
        EXPECT_EQ(ui()->nowPageIndex() == "01010103", works) << level;
        if (works) {
            // Besides changing the page, the button leaves a record in roleData: the page to come
            // back to, the member and the transfer's source.
            EXPECT_EQ(data().roleData->roleOperiateFromPage, "02");
            EXPECT_EQ(data().roleData->selectRole->role_id, 10000005);
            EXPECT_EQ(data().roleData->roleTransFrom, 0);
        } else {
            // The refused case changes no page, so the window is closed by hand; otherwise the
            // next open(), which looks windows up by class, could find this one.
            panel->closeWindow();
        }
        waitMs(100);
    }
}

TEST_F(CrewWindowsTest, WhatTheWindowShowsOfTheMemberAndWhichButtonsItOffers) {
    RoleInfoPanel* panel = open(role(10000005, 10, 2500));
    ASSERT_NE(panel, nullptr);
    // The caption depends on where the member stands: 10000005 is in the line-up, so the button
    // offers a change, whereas 10000004 below is in neither place and gets the close caption.
    EXPECT_EQ(panel->changeCaption(), "txt_changemember");
    EXPECT_EQ(panel->valueText(), "2500");
    ASSERT_EQ(panel->bondTexts().size(), 3u);
    EXPECT_EQ(panel->bondTexts()[0], "同船：与黑鳍同时上阵，攻击力提高10%");
    EXPECT_EQ(panel->bondTexts()[2], "并肩：与黑鳍、赤帆同时上阵，防御提高12%");
    ASSERT_NE(panel->skillIcon(), nullptr);
    EXPECT_EQ(panel->skillIcon()->skillId(), 21010001);
    panel->closeWindow();
    waitMs(100);

    // A member outside the line-up and the bench, without a value: the change button only closes.
    panel = open(role(10000004, 10));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->changeCaption(), "txt_close");
    EXPECT_EQ(panel->valueText(), "");
    ASSERT_TRUE(tapOn(panel->changeButton()));
    waitMs(300);
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<RoleInfoPanel>(), nullptr);
    EXPECT_NE(ui()->nowPageIndex(), "0203");

    // To view only: no change and no transfer.
    panel = open(role(10000005, 10), 1);
    ASSERT_NE(panel, nullptr);
    // In view mode the two buttons are null rather than disabled, so code that uses these getters
    // has to check them first.
    EXPECT_EQ(panel->changeButton(), nullptr);
    EXPECT_EQ(panel->transformButton(), nullptr);
}

TEST_F(CrewWindowsTest, TheChangeButtonRecordsThePositionOfTheMemberItShows) {
    // A bench pick left over from another window does not carry over to a line-up member.
    auto& team = *data().teamData;
    // Starts from values that are all wrong for a line-up member. The expected false and 1 can
    // then only come from the change button writing both fields, not from what was there before.
    team.isSubTeam = true;
    team.subTeamPos = 0;
    data().roleData->selectRolePos = 0;
    RoleInfoPanel* panel = open(role(10000005, 10));
    ASSERT_TRUE(tapOn(panel->changeButton()));
    waitMs(300);
    EXPECT_EQ(ui()->nowPageIndex(), "0203");
    EXPECT_FALSE(team.isSubTeam);
    EXPECT_EQ(data().roleData->selectRolePos, 1);

    // A bench member: the pick goes to its slot.
    panel = open(role(10000006, 10));
    ASSERT_TRUE(tapOn(panel->changeButton()));
    waitMs(300);
    EXPECT_TRUE(team.isSubTeam);
    // The slot is the member's index in formStates, 2 here, and replaces the 0 set at the start.
    EXPECT_EQ(team.subTeamPos, 2);

    // Closed without a change, the window ends the bench pick that opened it.
    panel = open(role(10000006, 10));
    panel->closeWindow();
    waitMs(100);
    EXPECT_FALSE(team.isSubTeam);
}

TEST_F(CrewWindowsTest, TheTalentIconShowsItsSkillOverTheWindowWithTheCultivationBonus) {
    // Member 10000005's talent is 21010001; its cultivation row gives 30 attack, 15 more a level.
    struct Case {
        int skillLevel;
        int biguanLevel;
        int shownLevel;
        std::string bonus;
    } cases[] = {{0, 0, 1, ""}, {1, 1, 1, "30"}, {4, 3, 4, "60"}};
    for (const Case& c : cases) {
        auto member = role(10000005, 10);
        member.skill_level = c.skillLevel;
        member.biguan_level = c.biguanLevel;
        auto bag = std::make_shared<client::net::data::role::RoleBagData>();
        // The bag gets the same two levels as the record handed to the window, so both sources
        // agree whichever one a window reads.
        ASSERT_TRUE(bag->fromObject(
            {{"roles", {{{"role_id", 10000005}, {"skill_level", c.skillLevel}, {"biguan_level", c.biguanLevel}}}}}));
        data().save(ClientDataType::ROLE_BAG_DATA, bag);
        RoleInfoPanel* panel = open(member);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(tapOn(panel->skillIcon()));
        waitMs(400);
        auto* skill = KLPopUpManager::getPopUpByClassName<SkillInfoPanel>();
        ASSERT_NE(skill, nullptr) << c.skillLevel;
        EXPECT_EQ(skill->index(), RoleInfoPanel::VIEW_SKILL_SLOT);
        EXPECT_EQ(skill->skill().itemid, 21010001);
        EXPECT_EQ(skill->skill().level, c.shownLevel);
        EXPECT_EQ(skill->biguanText(), c.bonus) << c.biguanLevel;
        // Only a close button, and the member's window stays open beneath.
        EXPECT_EQ(skill->transformButton(), nullptr);
        // Comparing pointers shows that it is the same window underneath, not one closed and
        // opened again.
        EXPECT_EQ(KLPopUpManager::getPopUpByClassName<RoleInfoPanel>(), panel);
        ASSERT_TRUE(tapOn(skill->changeButton()));
        waitMs(300);
        EXPECT_EQ(KLPopUpManager::getPopUpByClassName<SkillInfoPanel>(), nullptr);
        panel->closeWindow();
        waitMs(100);
    }
}

TEST_F(CrewWindowsTest, CultivationAndFishingPicksGoToTheActivitiesPageOnlyWhileItIsThere) {
    // Aptitudes: 10000005 and 10000009 are S, 10000004 S too, 10000002 B.
    auto bag = std::make_shared<client::net::data::role::RoleBagData>();
    // Each row tests one rule: 10000004 fails the cultivation list by one level, 10000002 by its
    // grade despite level 60, and 10000009 is at both caps. The two that qualify stand here in the
    // opposite order to the one expected, so the window has to order them itself.
    ASSERT_TRUE(
        bag->fromObject({{"roles",
                          {{{"role_id", 10000005}, {"level", 45}, {"biguan_level", 8}, {"potentialOfTea", 30}},
                           {{"role_id", 10000009}, {"level", 50}, {"biguan_level", 9}, {"potentialOfTea", 100}},
                           {{"role_id", 10000004}, {"level", 39}, {"biguan_level", 0}, {"potentialOfTea", 0}},
                           {{"role_id", 10000002}, {"level", 60}, {"biguan_level", 0}, {"potentialOfTea", 0}}}}}));
    data().save(ClientDataType::ROLE_BAG_DATA, bag);
    auto items = std::make_shared<client::net::data::item::ItemBagData>();
    ASSERT_TRUE(items->fromObject({{"items", {{{"itemid", 24000053}, {"quantity", 11}}}}}));
    data().save(ClientDataType::BAG_DATA, items);
    // The activities page holds both hand-overs while it is on stage, here as subscriptions.
    std::vector<std::pair<int, int>> cultivated;
    std::vector<FishingPick> fished;
    // Declared after the two vectors, so it is destroyed before them and the hooks are gone before
    // the vectors they write to by reference.
    auto activitiesPage = std::make_unique<engine::core::Subscriptions>();
    const auto showActivitiesPage = [&] {
        // Replacing the object drops the earlier subscriptions before the hooks are set again, so
        // the lambda can also be used to bring the page back later.
        activitiesPage = std::make_unique<engine::core::Subscriptions>();
        activitiesPage->add(
            data().hooks.xiulianSelectRole.set([&](std::shared_ptr<client::net::data::player::RoleBiguanRes> pick) {
                cultivated.emplace_back(pick->roleId, pick->delay);
                return true;
            }));
        activitiesPage->add(data().hooks.kaorouDianCan.set([&](const FishingPick& pick) {
            fished.push_back(pick);
            return true;
        }));
    };
    showActivitiesPage();
    // Opens the window in a mode, picks the member and presses OK: the window always closes.
    const auto pick = [&](bool fishing, int roleId) {
        // Exactly one of the two flags is set: the second argument for fishing, the third for
        // cultivation.
        KLPopUpManager::addPopUp(std::make_unique<TeamRoleAddExpPopWindow>(0, fishing, !fishing));
        waitMs(400);
        auto* window = KLPopUpManager::getPopUpByClassName<TeamRoleAddExpPopWindow>();
        if (window == nullptr) return std::vector<int>{};
        std::vector<int> listed;
        for (const auto& row : window->rows()) listed.push_back(row.role_id);
        const auto at = std::find(listed.begin(), listed.end(), roleId);
        if (at != listed.end()) window->select(int(at - listed.begin()));
        EXPECT_TRUE(tapOn(window->okButton()));
        waitMs(300);
        EXPECT_EQ(KLPopUpManager::getPopUpByClassName<TeamRoleAddExpPopWindow>(), nullptr);
        return listed;
    };

    // Cultivation lists members of level 40 and up with an S or A grade. Level 9 costs the
    // table's last count: one token short.
    EXPECT_EQ(pick(false, 10000005), (std::vector<int>{10000009, 10000005}));
    EXPECT_TRUE(noticed("此船员修炼所需的闭关令不足12个"));
    EXPECT_TRUE(cultivated.empty());
    // Refills the bag object handed to save() earlier. No second save() follows, so the next pick
    // relies on the store sharing that object. 12 tokens are exactly the cost at level 8, so this
    // also tests that the full count is enough.
    items->fromObject({{"items", {{{"itemid", 24000053}, {"quantity", 12}}}}});
    pick(false, 10000005);
    EXPECT_EQ(cultivated, (std::vector<std::pair<int, int>>{{10000005, 1}}));
    // At the last level: only the notice.
    pick(false, 10000009);
    EXPECT_TRUE(noticed(TeamRoleAddExpPopWindow::AT_CAP));
    EXPECT_EQ(cultivated.size(), 1u);

    // Fishing lists everyone and hands over a member at its cap too.
    EXPECT_EQ(pick(true, 10000009).size(), 4u);
    // The member's potential is already 100 of 100. Unlike cultivation, the window does not stop a
    // capped member here; it passes both numbers on to the page.
    EXPECT_EQ(fished, (std::vector<FishingPick>{{10000009, 100, 100}}));
    // The page gone, its hand-overs went with it: nothing is taken; no pick at all: nothing is asked.
    activitiesPage.reset();
    // Destroying the subscriptions empties the hooks, and an empty hook tests as false, which is
    // how a caller can tell that the page is away.
    EXPECT_FALSE(data().hooks.xiulianSelectRole);
    EXPECT_FALSE(data().hooks.kaorouDianCan);
    pick(true, 10000005);
    pick(false, 10000005);
    // The hooks are set again before the empty pick, so a hand-over made by mistake would be
    // counted. Without them the sizes below would stay at 1 in any case.
    showActivitiesPage();
    pick(true, 0);
    EXPECT_EQ(fished.size(), 1u);
    EXPECT_EQ(cultivated.size(), 1u);
}

TEST_F(CrewWindowsTest, APickWindowOpenedBeforeTheCrewBagCameListsTheCrewWhenItComes) {
    // A null pointer is stored to put the game in the state before the bag's first reply.
    data().save(ClientDataType::ROLE_BAG_DATA, std::shared_ptr<client::net::data::role::RoleBagData>{});
    KLPopUpManager::addPopUp(std::make_unique<TeamRoleAddExpPopWindow>(24000081));
    // A slow reply: the bag comes long after the window's first looks.
    waitMs(4 * TeamRoleAddExpPopWindow::RETRY_MS);
    auto* window = KLPopUpManager::getPopUpByClassName<TeamRoleAddExpPopWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->rows().empty());
    auto bag = std::make_shared<client::net::data::role::RoleBagData>();
    ASSERT_TRUE(bag->fromObject({{"roles", {{{"role_id", 10000005}, {"level", 45}}}}}));
    data().save(ClientDataType::ROLE_BAG_DATA, bag);
    // Two intervals leave room for a full one wherever the window stands in its current wait.
    waitMs(2 * TeamRoleAddExpPopWindow::RETRY_MS);
    ASSERT_EQ(window->rows().size(), 1u);
    EXPECT_EQ(window->rows()[0].role_id, 10000005);
}

// Both texts are made from a row alone, so no window is opened. The cost is that of the next
// level, looked up by the current one: level 8 needs 12 tokens, and level 9 has no next level and
// shows the cap text.
TEST_F(CrewWindowsTest, PickAndUseRowsSayTheCultivationCostAndTheFishingPotential) {
    client::ui::data::crew::CrewRow row;
    for (const auto& [biguan, said] : {std::pair{0, "需1个闭关令"}, std::pair{6, "需8个闭关令"},
                                       std::pair{8, "需12个闭关令"}, std::pair{9, "已达上限"}}) {
        row.biguan_level = biguan;
        EXPECT_EQ(TeamRoleAddListRender::cultivationText(row), said) << biguan;
    }
    // 59 of 60 is the last value that still shows numbers; reaching the total switches to the cap
    // text. The cultivation level left at 9 by the loop has no effect on it.
    row.potentialOfTea = 59;
    row.totalPotentialOfTea = 60;
    EXPECT_EQ(TeamRoleAddListRender::fishingText(row), "可加潜力：59/60");
    row.potentialOfTea = 60;
    EXPECT_EQ(TeamRoleAddListRender::fishingText(row), "已达上限");
}

TEST_F(CrewWindowsTest, TheBondsWindowListsEveryBondAndSpeaksOfTheFirstTwoMissing) {
    const auto stored = data().get(ClientDataType::TEAM_RES);
    client::ui::data::crew::TileEntry entry;
    entry.role_id = 10000005;
    // Takes the member at position 1, the one stored with combines {0}, as a copy of its own. The
    // entry needs this content because the active bonds are kept in the team record.
    entry.content = std::make_shared<client::net::data::team::TeamMember>(stored->team.members.value()[1]);
    KLPopUpManager::addPopUp(std::make_unique<YuanPopWindow>(entry));
    waitMs(400);
    auto* window = KLPopUpManager::getPopUpByClassName<YuanPopWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->bondTexts().size(), 3u);
    // Bond 0 is active; bonds 1 and 2 are the first two missing.
    EXPECT_EQ(window->talk(),
              "报告船长，我和赤帆相熟甚久，若是结伴而行定能如虎添翼。\n"
              "报告船长，我和黑鳍、赤帆相熟甚久，若是结伴而行定能如虎添翼。\n");
    ASSERT_TRUE(tapOn(window->closeBtn()));
    waitMs(200);
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<YuanPopWindow>(), nullptr);
}

}  // namespace
