// The shell screens headless: the information window's buttons in each mode with what they
// hand over, and the picker's list, radio boxes and OK.
#include <gtest/gtest.h>

#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/spirit/SpiritData.h"
#include "client/net/data/spirit/SpiritPanelData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/renDao/RenDaoCell.h"
#include "client/ui/displays/renDao/RenDaoInfoPopWindow.h"
#include "client/ui/displays/renDao/LevelUpPreview.h"
#include "client/ui/displays/renDao/RenDaoSelectPage.h"
#include "client/ui/displays/renDao/RenDaoShengJiPage.h"
#include "client/ui/displays/renDao/XiuXiPanel.h"
#include "client/net/data/spirit/SpiritMultiLearnRes.h"
#include "client/net/data/spirit/SpiritLearnRes.h"
#include "engine/testing/TouchHelpers.h"
#include "support/RoadFixture.h"
#include "support/StageSearch.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::data::RenDaoItem;
using client::ui::displays::renDao::LevelUpPreview;
using client::ui::displays::renDao::RenDaoInfoPopWindow;
using client::ui::displays::renDao::RenDaoSelectPage;
using client::ui::displays::renDao::RenDaoShengJiPage;
using client::ui::displays::renDao::XiuXiPanel;
using Json = engine::codec::Json;

// Builds one shell record. The exp equals the level, which the level-up sums below rely on: a
// level 1 target starts at 1 and a level 2 shell brings 2 of its own. A teamMember of -1 means
// that no member holds the shell, and 0 or more is the holder's position.
Json shell(const char* uid, long long itemId, int level, int teamMember = -1, int memberPos = 0) {
    return {{"uid", uid},   {"itemid", itemId},         {"quantity", 1},         {"level", level},
            {"exp", level}, {"teamMember", teamMember}, {"memberPos", memberPos}};
}

class ShellScreensTest : public testsupport::RoadFixture {
protected:
    ShellScreensTest() { packArt = true; }
    void SetUp() override {
        RoadFixture::SetUp();
        // The setting is global, so each test installs a fresh one here and TearDown clears it,
        // leaving nothing for the next test. The player and the limit are likewise in place before
        // startGame().
        client::GlobalVars::setting() = std::make_shared<client::net::data::SwitchSetting>();
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->level = 30;
        data().player = player;
        data().playerDat.emplace().team_limit = 3;
        startGame();
    }
    void TearDown() override {
        client::GlobalVars::setting().reset();
        RoadFixture::TearDown();
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    static client::ui::data::RenDaoManager& shells() { return *data().rendaoData; }
    // Makes an item straight from a record, without putting it into the stored panel. A test that
    // needs the shell in a list has to call storePanel as well.
    static RenDaoItem owned(long long itemId, int level) {
        client::net::data::spirit::SpiritData record;
        record.fromObject(shell("t", itemId, level));
        return shells().getRenDaoItemBySpiritData(record, 0);
    }
    // Replaces the whole stored record of owned shells. The pages take their lists from it, and
    // the tests read it back under the same key to see what was kept or consumed.
    static void storePanel(const Json& spirits) {
        auto panel = std::make_shared<client::net::data::spirit::SpiritPanelData>();
        panel->fromObject({{"spirits", spirits}});
        data().save(ClientDataType::OPEN_RENDAO_PAGE, panel);
    }
    // The level-up page for the stored target shell "t" (B, level 1), from the shells page.
    RenDaoShengJiPage* openLevelUp() {
        shells().startLevelUp(owned(26000005, 1), "0503");
        // Ties the item being raised to the stored record "t", the one the server's reply names
        // later.
        shells().shengji_item->uid = "t";
        ui()->swapPage("0504");
        waitMs(600);
        return page<RenDaoShengJiPage>();
    }
    // Shows the window and waits for its left button, which serves as the sign that it is built
    // since every mode has one. The result may be null, so callers assert on it.
    RenDaoInfoPopWindow* open(RenDaoItem item, const std::string& mode,
                              std::optional<RenDaoInfoPopWindow::Other> other = std::nullopt) {
        client::ui::components::KLPopUpManager::addPopUp(
            std::make_unique<RenDaoInfoPopWindow>(std::move(item), mode, std::move(other)), true);
        // The window is built once its atlases have loaded.
        framesUntil([] { return popUp<RenDaoInfoPopWindow>() && popUp<RenDaoInfoPopWindow>()->leftButton(); });
        return popUp<RenDaoInfoPopWindow>();
    }
};

TEST_F(ShellScreensTest, TheWindowsButtonsFollowItsMode) {
    struct Case {
        const char* mode;
        bool right;
        bool cost;
        bool withOther;
    };
    // The cost label needs both the "duihuan" mode and the extra data: the same mode without it
    // has no label. Only "weihuode" lacks the right button, and an unknown mode behaves like the
    // empty one.
    const Case cases[] = {{"team", true, false, false},    {"duihuan", true, true, true},
                          {"duihuan", true, false, false}, {"weihuode", false, false, false},
                          {"", true, false, false},        {"whatever", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        std::optional<RenDaoInfoPopWindow::Other> other;
        if (c.withOther) other = RenDaoInfoPopWindow::Other{800, client::ui::GameUI::atlas_icon()};
        auto* window = open(owned(26000007, 2), c.mode, other);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->leftButton(), nullptr);
        EXPECT_EQ(window->rightButton() != nullptr, c.right);
        EXPECT_EQ(window->costLabel() != nullptr, c.cost);
        if (c.cost) {
            EXPECT_EQ(window->costLabel()->text(), "800");
        }
        ASSERT_NE(window->cell(), nullptr);
        EXPECT_TRUE(window->cell()->open());
        EXPECT_EQ(window->cell()->countText(), "");
        // Closed before the next round, so that popUp finds the next window and not this one.
        window->closeWindow();
    }
    // A two-attribute shell shows both values of its level; a prize from the table level 1's.
    auto* twin = open(owned(26000013, 3), "");
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->attributeTexts(), (std::vector<std::string>{"+30", "+130"}));
    twin->closeWindow();
    // The item comes from the table by its id and not from an owned record, hence the value of
    // level 1.
    auto* prize = open(*shells().getRenDaoItemByItemId(26000031, 0), "weihuode");
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->attributeTexts(), (std::vector<std::string>{"+40"}));
    prize->closeWindow();
}

TEST_F(ShellScreensTest, TheLevelUpHandOverNamesThePageToReturnTo) {
    struct Case {
        const char* mode;
        bool left;
        const char* returnPage;
    };
    const Case cases[] = {{"team", true, "02"}, {"", false, "0503"}, {"whatever", false, "0503"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Clears what the previous round left and sets a marker, so the values checked below can
        // only come from this round's tap.
        shells().endLevelUp();
        shells().enterType = "none";
        auto* window = open(owned(26000005, 4), c.mode);
        ASSERT_NE(window, nullptr);
        // The level-up button is on the left in "team" mode and on the right in the others. The
        // tap also closes the window.
        ASSERT_TRUE(tapOn(c.left ? window->leftButton() : window->rightButton()));
        EXPECT_EQ(popUp<RenDaoInfoPopWindow>(), nullptr);
        EXPECT_EQ(shells().enterType, c.returnPage);
        ASSERT_NE(shells().shengji_item, nullptr);
        EXPECT_EQ(shells().shengji_item->itemid, 26000005);
        // The list of chosen shells must exist and be empty: a level-up begins with a list ready
        // to fill, which differs from having no list.
        ASSERT_TRUE(shells().shengji_item_arr.has_value());
        EXPECT_TRUE(shells().shengji_item_arr->empty());
    }
    // The crew's change button goes to the picker; a close button only closes.
    auto* team = open(owned(26000005, 4), "team");
    ASSERT_NE(team, nullptr);
    ASSERT_TRUE(tapOn(team->rightButton()));
    waitMs(600);
    EXPECT_EQ(ui()->nowPageIndex(), "0505");
    // Drops any level-up in progress, so that the null item at the end shows that the close button
    // started none.
    shells().endLevelUp();
    auto* prize = open(owned(26000005, 4), "weihuode");
    ASSERT_NE(prize, nullptr);
    ASSERT_TRUE(tapOn(prize->leftButton()));
    EXPECT_EQ(popUp<RenDaoInfoPopWindow>(), nullptr);
    EXPECT_EQ(shells().shengji_item, nullptr);
}

TEST_F(ShellScreensTest, ThePickerListsTheOwnedShellsAndMarksOneByItsRadioBox) {
    storePanel(Json::array({shell("held", 26000005, 4, 0, 0), shell("free", 26000001, 5)}));
    // Starts on the member view, so the false at the end proves that the picker's OK switched it.
    data().teamData->curTeamView = true;
    ui()->swapPage("0505");
    waitMs(600);
    auto* picker = page<RenDaoSelectPage>();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->list(), nullptr);
    ASSERT_EQ(picker->list()->size(), 2U);
    // B before C: the held shell first; a level-5 shell of 5 a level and 10 at level 1 adds 30.
    EXPECT_EQ(picker->list()->rows()[0].uid, "held");
    EXPECT_EQ(picker->list()->rows()[1].valueTexts(5), (std::vector<std::string>{"+30"}));
    // Marking the same row twice unmarks it, and -1 stands for no mark.
    picker->toggle(1);
    EXPECT_EQ(picker->selected(), 1);
    picker->toggle(1);
    EXPECT_EQ(picker->selected(), -1);
    // OK without a mark sends nothing and returns to the crew page on its shell view.
    ASSERT_TRUE(tapOn(picker->okButton()));
    waitMs(600);
    EXPECT_EQ(ui()->nowPageIndex(), "02");
    EXPECT_FALSE(data().teamData->curTeamView);
}

TEST_F(ShellScreensTest, ThePreviewFollowsTheTotalsBothWays) {
    // Grade C leaves levels 1, 2 and 3 at 150, 375 and 675; the table's highest level is 10.
    struct Step {
        int add;
        int exp;
        int level;
    };
    // The steps run on one preview and build on each other, so their order matters. From 149,
    // adding 251 gives 400, past 375, which is level 3; taking 25 leaves exactly 375, still level
    // 3, and one less is level 2. Adding 100000 stops the level at 10 but keeps the full exp, so
    // taking it off again returns to 0 and level 1.
    const Step steps[] = {{149, 149, 1}, {1, 150, 2},  {-1, 149, 1},         {251, 400, 3},  {-25, 375, 3},
                          {-1, 374, 2},  {-374, 0, 1}, {100000, 100000, 10}, {-100000, 0, 1}};
    LevelUpPreview preview;
    preview.reset(1, 0, 3);
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.add));
        preview.add(step.add);
        EXPECT_EQ(preview.exp(), step.exp);
        EXPECT_EQ(preview.level(), step.level);
    }
    // Never below the shell's own level.
    preview.reset(3, 700, 3);
    preview.add(-700);
    EXPECT_EQ(preview.level(), 3);
}

TEST_F(ShellScreensTest, TheLevelUpPageChoosesUnchoosesAndSelectsByGrade) {
    // The target (B, level 1), two C shells and one D; a held shell is no candidate.
    storePanel(Json::array({shell("t", 26000005, 1), shell("c1", 26000001, 1), shell("c2", 26000002, 2),
                            shell("d1", 26000003, 1), shell("held", 26000004, 1, 0, 0)}));
    auto* levelUp = openLevelUp();
    ASSERT_NE(levelUp, nullptr);
    ASSERT_NE(levelUp->list(), nullptr);
    // D first, then C by name; four to a row, the last row always there.
    ASSERT_EQ(levelUp->list()->size(), 1U);
    ASSERT_EQ(levelUp->list()->rows()[0].size(), 3U);
    EXPECT_EQ(levelUp->list()->rows()[0][0].uid, "d1");
    EXPECT_EQ(levelUp->currentTexts(), (std::vector<std::string>{"20"}));
    EXPECT_EQ(levelUp->nextTexts(), (std::vector<std::string>{"28"}));
    EXPECT_EQ(levelUp->progressText(), "1/200");
    EXPECT_FALSE(levelUp->choosing());

    // The C shells by name: c2 (2 and grade C's 100) makes 103 of 200; c1 (1 + 100) passes 200.
    const auto rows = levelUp->list()->rows();
    levelUp->choose(rows[0][1]);
    EXPECT_TRUE(levelUp->choosing());
    EXPECT_EQ(levelUp->progressText(), "103/200");
    levelUp->choose(rows[0][2]);
    // The target's 1 plus 102 and 101 makes 204, which passes 200. The total is not reduced by the
    // level passed: it reads 204 against the next threshold, 500.
    EXPECT_EQ(levelUp->levelText(), "2");
    EXPECT_EQ(levelUp->currentTexts(), (std::vector<std::string>{"28"}));
    EXPECT_EQ(levelUp->progressText(), "204/500");
    // The chosen uids are kept in the order of choosing, not in list order.
    EXPECT_EQ(*shells().shengji_item_arr, (std::vector<std::string>{rows[0][1].uid, rows[0][2].uid}));
    // Unchoosing the first returns to its values; the page stays choosing.
    levelUp->choose(levelUp->list()->rows()[0][1]);
    // Only c1 is left: 1 + 1 + 100 makes 102, so the preview falls back to level 1. The second
    // array shrinks together with the list of uids.
    EXPECT_EQ(levelUp->progressText(), "102/200");
    EXPECT_EQ(levelUp->levelText(), "1");
    EXPECT_EQ(shells().shengji_apt_arr->size(), 1U);

    // C then D leaves exactly the D shells chosen; D again leaves nothing.
    levelUp->quickSelect(RenDaoShengJiPage::GRADE_C);
    EXPECT_EQ(shells().shengji_item_arr->size(), 2U);
    levelUp->quickSelect(RenDaoShengJiPage::GRADE_D);
    EXPECT_EQ(*shells().shengji_item_arr, (std::vector<std::string>{"d1"}));
    // The toggles follow the last selection: choosing D switches C off.
    EXPECT_TRUE(levelUp->toggleOn(RenDaoShengJiPage::GRADE_D));
    EXPECT_FALSE(levelUp->toggleOn(RenDaoShengJiPage::GRADE_C));
    levelUp->quickSelect(RenDaoShengJiPage::GRADE_D);
    EXPECT_TRUE(shells().shengji_item_arr->empty());
    EXPECT_EQ(levelUp->progressText(), "1/200");
    // OK with nothing chosen asks for a choice; back leaves the choosing state.
    levelUp->onOk();
    EXPECT_TRUE(noticed(RenDaoShengJiPage::CHOOSE_NOTICE));
    levelUp->onBack();
    EXPECT_FALSE(levelUp->choosing());

    // The reply: the consumed shells leave the stored record, the target takes the server's level.
    levelUp->choose(levelUp->list()->rows()[0][0]);
    auto raised = std::make_shared<client::net::data::spirit::SpiritData>();
    raised->fromObject(shell("t", 26000005, 2));
    // Overrides the exp of 2 that shell() derives from the level, so the text below can only show
    // the value from the reply.
    raised->exp = 260;
    // The reply is handed directly to the page; the From type picks the overload for this kind of
    // data.
    levelUp->setData(client::ui::kit::From<ClientDataType::SHENGJI_RENDAO_SUCCESS>{}, raised);
    EXPECT_EQ(levelUp->levelText(), "2");
    EXPECT_EQ(levelUp->progressText(), "260/500");
    EXPECT_FALSE(levelUp->choosing());
    EXPECT_EQ(levelUp->list()->rows()[0].size(), 2U);
    const auto stored = data().get(ClientDataType::OPEN_RENDAO_PAGE);
    // Five shells were stored and d1 was consumed, so four remain. The held shell is among them
    // although the page never lists it, and the target, still first, has its new level.
    ASSERT_EQ(stored->spirits.size(), 4U);
    EXPECT_EQ(stored->spirits.value()[0].level, 2);
}

// A candidate is chosen by a finger that scrolls the list and lifts on it; eleven pixels
// sideways chooses nothing.
TEST_F(ShellScreensTest, ACandidateIsChosenThroughAScrollAndNotOnElevenPixelsSideways) {
    Json spirits = Json::array({shell("t", 26000005, 1)});
    // At four to a row, 32 candidates fill eight rows, enough for the list to scroll.
    for (int n = 0; n < 32; ++n) spirits.push_back(shell(("c" + std::to_string(n)).c_str(), 26000001, 1));
    storePanel(spirits);
    auto* levelUp = openLevelUp();
    ASSERT_NE(levelUp, nullptr);
    auto* list = levelUp->list();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->size(), 5U) << "more rows than the list shows";
    // Finds the stage position of the first candidate in a row. Layout is brought up to date
    // first, so the position is the current one; a row without a cell or candidate gives the point
    // 0, 0.
    const auto candidateAt = [&](int row) {
        engine::testing::validateAll(*stage);
        auto* cell = list->cellAt(row);
        auto candidates = cell ? testsupport::allOn<client::ui::displays::renDao::RenDaoCell>(*cell)
                               : std::vector<client::ui::displays::renDao::RenDaoCell*>{};
        return candidates.empty() ? engine::display::Point{} : engine::testing::stageCentre(*candidates[0]);
    };

    const engine::display::Point first = candidateAt(0);
    // The finger starts and lifts near the same candidate, so only the sideways distance can be
    // the reason that nothing is chosen.
    engine::testing::drag(*stage, first, {first.x + 11, first.y}, 10);
    waitMs(100);
    EXPECT_TRUE(shells().shengji_item_arr->empty()) << "eleven pixels sideways";

    const engine::display::Point second = candidateAt(1);
    // The finger moves 150 pixels up and the list scrolls with it. The choice must be the
    // candidate the drag began on, the first of row 1.
    engine::testing::drag(*stage, second, {second.x, second.y - 150}, 10);
    waitMs(100);
    EXPECT_GT(list->verticalScrollPosition(), 0);
    ASSERT_EQ(shells().shengji_item_arr->size(), 1U) << "a drag that scrolls the list still chooses";
    EXPECT_EQ(shells().shengji_item_arr->front(), list->rows()[1][0].uid);
}

TEST_F(ShellScreensTest, AShellOfTheHighestLevelCannotBeRaised) {
    storePanel(Json::array({shell("t", 26000005, 10), shell("c1", 26000001, 1)}));
    // Started by hand because openLevelUp uses a level 1 target and returns to "0503"; this test
    // needs level 10 and "0505".
    shells().startLevelUp(owned(26000005, 10), "0505");
    ui()->swapPage("0504");
    waitMs(600);
    auto* levelUp = page<RenDaoShengJiPage>();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->nextCaption(), RenDaoShengJiPage::TOP_LEVEL);
    EXPECT_TRUE(levelUp->nextTexts().empty());
    // With a shell chosen, OK cannot be refused for want of a choice, so the notice must come from
    // the top level.
    levelUp->choose(levelUp->list()->rows()[0][0]);
    levelUp->onOk();
    EXPECT_TRUE(noticed(RenDaoShengJiPage::TOP_NOTICE));
    levelUp->onQuit();
    waitMs(600);
    EXPECT_EQ(ui()->nowPageIndex(), "0505");
}

TEST_F(ShellScreensTest, ABuyPressIsRefusedInTheOrderOfItsChecks) {
    // The table: 3 free buys, gold buy 100, trader prices 1000, 2000, 4000, 8000, 15000.
    struct Case {
        const char* name;
        int unheld, held, freeUsed, trader, gold, silver;
        bool busy;
        int type;
        std::string refusal;
    };
    // Each row leaves one check to decide. With the free buys used up, trader 1 costs 2000: 1999
    // is refused and 2000 passes, even for ten. In the row with 100 unheld shells free buys are
    // left, so only the count can refuse. The 129 shells of the next row pass because just 99 of
    // them are unheld.
    const Case cases[] = {
        {"free buys left need no silver", 0, 0, 2, 0, 0, 0, false, XiuXiPanel::TYPE_ONE, ""},
        {"a free ten-buy too", 0, 0, 2, 0, 0, 0, false, XiuXiPanel::TYPE_TEN, ""},
        {"no free buy and too little silver", 0, 0, 3, 1, 0, 1999, false, XiuXiPanel::TYPE_ONE, "银币不足"},
        {"the ten-buy checks one price", 0, 0, 3, 1, 0, 2000, false, XiuXiPanel::TYPE_TEN, ""},
        {"ten-buy without silver", 0, 0, 3, 0, 0, 999, false, XiuXiPanel::TYPE_TEN, "银币不足"},
        {"gold short", 0, 0, 0, 0, 99, 0, false, XiuXiPanel::TYPE_GOLD, "元宝不足100"},
        {"gold enough", 0, 0, 0, 0, 100, 0, false, XiuXiPanel::TYPE_GOLD, ""},
        {"100 unheld shells", 100, 0, 0, 0, 100, 0, false, XiuXiPanel::TYPE_TEN, XiuXiPanel::FULL},
        {"held ones do not count", 99, 30, 0, 0, 100, 0, false, XiuXiPanel::TYPE_TEN, ""},
        {"busy first", 0, 0, 0, 0, 100, 0, true, XiuXiPanel::TYPE_ONE, XiuXiPanel::BUSY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json spirits = Json::array();
        // The first unheld shells get holder -1 and the rest belong to member 0.
        for (int i = 0; i < c.unheld + c.held; ++i)
            spirits.push_back(shell("s", 26000001, 1, i < c.unheld ? -1 : 0, i % 6));
        storePanel(spirits);
        data().player->yuanbao = c.gold;
        data().player->yinbi = c.silver;
        XiuXiPanel panel(nullptr, 600, 700);
        client::net::data::spirit::SpiritPanelData opened;
        opened.fromObject({{"pos", c.trader}, {"freeUsed", c.freeUsed}});
        panel.opened(opened);
        // A gold buy makes the panel busy. This row has the 100 gold for it, so the press goes
        // through, and the single buy that follows would be free if the panel were idle.
        if (c.busy) panel.press(XiuXiPanel::TYPE_GOLD);
        EXPECT_EQ(panel.refusal(c.type), c.refusal);
        // The free marker depends on the three free buys alone, whatever the purchase is refused
        // for.
        EXPECT_EQ(panel.freeShown(), c.freeUsed < 3);
        panel.dispose();
    }
}

TEST_F(ShellScreensTest, ATenBuyKeepsAllButTheSoldShellsInReplyOrder) {
    storePanel(Json::array({shell("old", 26000002, 1)}));
    XiuXiPanel panel(nullptr, 600, 700);
    Json bought = Json::array();
    // The ids 26000029, twice, and 26000030 are the ones sold, at indexes 1, 3 and 5. That leaves
    // seven to keep, which are spread out so that a change of order would show.
    const long long ids[] = {26000001, 26000029, 26000003, 26000030, 26000004,
                             26000029, 26000005, 26000006, 26000007, 26000008};
    for (std::size_t i = 0; i < 10; ++i) bought.push_back(shell(("b" + std::to_string(i)).c_str(), ids[i], 1));
    client::net::data::spirit::SpiritMultiLearnRes res;
    // Position 7 is past the five traders, whose indexes are 0 to 4, and gainSoul supplies the 2
    // in the notice.
    res.fromObject({{"pos", 7}, {"freeUsed", 3}, {"gainSoul", 2}, {"spirit", bought}});
    panel.boughtTen(res);
    EXPECT_TRUE(noticed(XiuXiPanel::tenNotice(7, 2, 3)));
    EXPECT_EQ(XiuXiPanel::tenNotice(7, 2, 3), "购买得到7个贝壳, 2个彩钻,出售3个贝壳");
    const auto stored = data().get(ClientDataType::OPEN_RENDAO_PAGE);
    std::vector<std::string> order;
    // The kept shells come in front of those already owned, so "old" ends up last.
    for (const auto& s : stored->spirits) order.push_back(s.uid.value_or(""));
    EXPECT_EQ(order, (std::vector<std::string>{"b0", "b2", "b4", "b6", "b7", "b8", "b9", "old"}));
    // A trader past the last is the last, and the gold buy is for the first three.
    EXPECT_EQ(panel.trader(), 4);
    // The gold button still exists for a later trader, but it is disabled.
    ASSERT_NE(panel.button(XiuXiPanel::TYPE_GOLD), nullptr);
    EXPECT_FALSE(panel.button(XiuXiPanel::TYPE_GOLD)->isEnabled());
    panel.dispose();
}

TEST_F(ShellScreensTest, ABoughtShellFliesToItsOwnCellAndASoldOneSendsACoinToTheTopRight) {
    struct Case {
        const char* name;
        long long itemId;
        bool sold;
    };
    const Case cases[] = {{"a shell that adds to an attribute is kept", 26000001, false},
                          {"a shell that adds nothing is sold", 26000029, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Five owned shells: the bought one is the sixth, the second cell of the list's second row.
        Json spirits = Json::array();
        for (int i = 0; i < 5; ++i) spirits.push_back(shell(("o" + std::to_string(i)).c_str(), 26000002, 1));
        storePanel(spirits);
        // Added to the root, since the flight is measured in stage coordinates. The parent takes
        // ownership, so panel is only a reference until it is removed at the end of the round.
        auto& panel = root->addChild(std::make_unique<XiuXiPanel>(nullptr, 600, 700));
        client::net::data::spirit::SpiritPanelData opened;
        opened.fromObject({{"pos", 0}, {"freeUsed", 0}});
        panel.opened(opened);
        // The portraits draw as one picture each once they have loaded.
        ASSERT_TRUE(framesUntil([&] { return panel.tradersFlattened() && panel.list(); }));
        // The press comes before its reply, as in play, and bought() then starts the flight.
        panel.press(XiuXiPanel::TYPE_ONE);
        client::net::data::spirit::SpiritLearnRes res;
        res.fromObject({{"pos", 1}, {"freeUsed", 1}, {"spirit", shell("new", c.itemId, 1)}});
        panel.bought(res);
        ASSERT_TRUE(framesUntil([&] { return panel.flying() != nullptr; }));
        // Six cells at four to a row make two rows. This holds for the sold shell as well: it has
        // a cell to fly to, although the stored record ends with five.
        ASSERT_EQ(panel.list()->size(), 2U);
        auto* lastRow = panel.list()->cellAt(1);
        ASSERT_NE(lastRow, nullptr);
        const auto cells = testsupport::allOn<client::ui::displays::renDao::RenDaoCell>(*lastRow);
        ASSERT_EQ(cells.size(), 2U);
        // Taken while the icon is still flying, because the list's cells may be different ones
        // once it has landed.
        const engine::display::Point target = cells[1]->localToGlobal({0, 0});
        engine::display::Point last{};
        // Samples the icon on every frame until it is gone or off its parent, so last holds the
        // final position seen in flight.
        ASSERT_TRUE(framesUntil([&] {
            if (auto* icon = panel.flying()) last = icon->localToGlobal({0, 0});
            return panel.flying() == nullptr || !panel.flying()->parent();
        }));
        EXPECT_NEAR(last.x, target.x, 3);
        EXPECT_NEAR(last.y, target.y, 3);
        const auto stored = data().get(ClientDataType::OPEN_RENDAO_PAGE);
        EXPECT_EQ(stored->spirits.size(), c.sold ? 5U : 6U);
        if (c.sold) {
            // The tab stays busy while the coin flies to the stage's top right corner.
            EXPECT_TRUE(panel.busy());
            // The coin is gone by the time the panel is idle, so its position and width are
            // recorded while it can still be found.
            engine::display::Point coinAt{};
            float coinWidth = 0;
            ASSERT_NE(testsupport::findOn(panel, XiuXiPanel::COIN), nullptr);
            ASSERT_TRUE(framesUntil([&] {
                if (auto* coin = testsupport::findOn(panel, XiuXiPanel::COIN)) {
                    coinAt = coin->localToGlobal({0, 0});
                    coinWidth = coin->width();
                }
                return !panel.busy();
            }));
            EXPECT_EQ(testsupport::findOn(panel, XiuXiPanel::COIN), nullptr);
            // It is the coin's right edge, not its origin, that meets the edge of the stage.
            EXPECT_NEAR(coinAt.x + coinWidth, float(stage->stageWidth()), 3);
            EXPECT_NEAR(coinAt.y, 0, 3);
        }
        EXPECT_FALSE(panel.busy());
        // Removes this round's panel, so that the next one starts with an empty root; the
        // reference must not be used after this.
        panel.removeFromParent(true);
    }
}

}  // namespace
