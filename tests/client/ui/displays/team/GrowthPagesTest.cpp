// The crew growth pages on a headless stage with the development pack's art and tables: the
// roster's tabs and rows, the training page's choices by level, the training result's
// attribute columns, the breakthrough page's numbers reply by reply (a member push that rode
// ahead of its reply counted once), and the aura's preview walk as a table.
#include <gtest/gtest.h>

#include "client/GlobalVars.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableFolder.h"
#include "client/common/dat/rows/FuseRow.h"
#include "client/common/dat/rows/JueRow.h"
#include "client/croe/GameHandle.h"
#include "client/croe/PopNoticeWindow.h"
#include "support/StageSearch.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/role/RoleTrainRes.h"
#include "client/net/data/role/SoulBreakRes.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/AttrIconLabelList.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/xinfa/XinFaRow.h"
#include "client/ui/data/xinfa/XinFaUpgradePreview.h"
#include "client/ui/displays/team/DiscipleBreakPage.h"
#include "client/ui/displays/team/DiscipleFostePager.h"
#include "client/ui/displays/team/DisciplePage.h"
#include "client/ui/displays/team/FosterResultView.h"
#include "client/ui/displays/team/MemberBlock.h"
#include "client/ui/displays/team/RongHeHelpWindow.h"
#include "client/ui/displays/team/RongHePanel.h"
#include "engine/display/TextField.h"
#include "support/RoadFixture.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::data::xinfa::XinFaRow;
using client::ui::data::xinfa::XinFaUpgradePreview;
using client::ui::displays::team::DiscipleBreakPage;
using client::ui::displays::team::DiscipleFostePager;
using client::ui::displays::team::DisciplePage;
using client::ui::displays::team::FosterResultView;
using Json = engine::codec::Json;

// Potential and tier default to 40 and 0 because only the training and breakthrough tests care
// about them. The result page's test does its sums on the fixed attributes, so changing hp 300 or
// atk 120 here breaks its expected texts.
Json role(int id, int level, int potential = 40, int cengci = 0) {
    return {{"role_id", id},
            {"level", level},
            {"exp", 10},
            {"potential", potential},
            {"shenjia", 1200},
            {"cengci", cengci},
            {"total_attr", {{"hp", 300}, {"atk", 120}, {"def", 80}, {"mp", 60}}}};
}

// Whether a text of that content is drawn anywhere under the object.
bool showsText(const engine::display::DisplayObject& object, const std::string& text) {
    // A text field is decided on the spot by its whole text, so a part of a longer text does not
    // match. Other containers are searched depth first, and an object that is neither has no text
    // to offer. Visibility is not looked at.
    if (const auto* field = dynamic_cast<const engine::display::TextField*>(&object)) return field->text() == text;
    const auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(&object);
    if (!container) return false;
    for (int i = 0; i < container->numChildren(); ++i)
        if (showsText(*container->getChildAt(i), text)) return true;
    return false;
}

// Tests begin at player level 10, one below the fusion tab's level, with a fresh switch setting;
// those that need fusion raise the level and open the switch themselves. The pages share their
// selection and the remembered tab through RoleDataManger, so the tests set these there.
class GrowthPagesTest : public testsupport::RoadFixture {
protected:
    GrowthPagesTest() { packArt = true; }

    void SetUp() override {
        RoadFixture::SetUp();
        client::GlobalVars::setting() = std::make_shared<client::net::data::SwitchSetting>();
        // The level is set before the game starts, so no page is ever built without a player
        // record.
        setLevel(10);
        startGame();
    }
    void TearDown() override {
        client::GlobalVars::setting().reset();
        // The remembered training choice is static and outlives both page and test; left at 3, it
        // would be the starting choice of the next test's training page.
        DiscipleFostePager::selectIndex = 0;
        RoadFixture::TearDown();
    }

    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    static client::ui::data::RoleDataManger& crew() { return *data().roleData; }
    // Replaces the whole player record, so any other field a test had set on it goes back to its
    // default.
    static void setLevel(int level) {
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->level = level;
        data().player = player;
    }
    // Souls are empty unless given. Saving again replaces the bag as a whole; nothing is merged
    // with the earlier one.
    void storeBag(const std::vector<Json>& roles, const Json& souls = Json::array()) {
        auto bag = std::make_shared<client::net::data::role::RoleBagData>();
        EXPECT_TRUE(bag->fromObject({{"roles", Json(roles)}, {"souls", souls}}));
        data().save(ClientDataType::ROLE_BAG_DATA, bag);
    }
    // Line-up members and bench go into two separate parts of the reply, the team's member list
    // and the formation's states, which lets a test check that only the first counts as being in
    // the team.
    void storeLineUp(const std::vector<int>& roleIds, const std::vector<int>& bench = {}) {
        Json members = Json::array();
        for (int id : roleIds) members.push_back({{"role", {{"role_id", id}}}});
        auto team = std::make_shared<client::net::data::team::TeamRes>();
        EXPECT_TRUE(team->fromObject({{"team", {{"members", members}}}, {"formation", {{"formStates", Json(bench)}}}}));
        data().save(ClientDataType::TEAM_RES, team);
    }
    // Swaps to the page, waits for the change to finish and returns it, or null when the page
    // shown is not of the asked type. Callers assert on the result before using it.
    template <class Page>
    Page* open(const char* id) {
        ui()->swapPage(id);
        waitMs(600);
        return page<Page>();
    }
    // Call this before opening a growth page: the selection tells the page whose record it works
    // on. The breakthrough test passes Record in place of the default kind.
    void select(int roleId, client::ui::data::RoleDataManger::SelectKind kind =
                                client::ui::data::RoleDataManger::SelectKind::CrewRow) {
        crew().selectRole = client::ui::data::RoleDataManger::Selection{roleId, kind};
    }
    // Looks the member up in the bag as it stands now, so a call after a reply sees what the reply
    // wrote. The pointer does not own the record; fetch it anew instead of keeping it over a
    // change of bag.
    const client::net::data::role::RoleData* stored(int roleId) {
        const auto bag = data().get(ClientDataType::ROLE_BAG_DATA);
        return client::ui::data::RoleDataManger::getRoleInBag(roleId, bag.get());
    }
};

TEST_F(GrowthPagesTest, TheFusionTabNeedsLevelElevenAndTheServersSwitch) {
    struct Case {
        int level;
        bool openFuse;
        int tabs;
    };
    // The first two cases each fail just one condition, the level at 10 and the switch at 11, so
    // neither can be dropped without a failure; only the third meets both.
    for (const Case c : {Case{10, true, 2}, Case{11, false, 2}, Case{11, true, 3}}) {
        setLevel(c.level);
        client::GlobalVars::setting()->openFuse = c.openFuse;
        EXPECT_EQ(DisciplePage::tabCount(), c.tabs) << c.level << " " << c.openFuse;
    }
}

TEST_F(GrowthPagesTest, CrewRowsShowTheBountyTheStateAndATransferButtonBelowThriceThePlayersLevel) {
    // The levels lie on both sides of the transfer limit, 3 x 10 = 30, which is itself excluded:
    // 29 passes and 30 does not. The rows are expected in the order stored here.
    storeBag({role(10000004, 30), role(10000005, 29), role(10000006, 12)});
    storeLineUp({10000005}, {10000006});
    DisciplePage* roster = open<DisciplePage>("0101");
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->hintText(), DisciplePage::CREW_HINT);
    auto* list = roster->crewList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 3u);
    // At player level 10 a member of level 30 takes no transfer; one of 29 does.
    EXPECT_FALSE(DisciplePage::canTransfer(30));
    EXPECT_TRUE(DisciplePage::canTransfer(29));
    EXPECT_EQ(list->rows()[0].role_id, 10000004);
    EXPECT_EQ(list->rows()[1].inTeam, 1) << "the line-up member";
    EXPECT_EQ(list->rows()[2].inTeam, 0) << "a bench member is not in the line-up";
    // The rows checked above are plain data, but cellAt needs cells that have been built, so the
    // stage is laid out and given a turn before the drawn texts are searched.
    engine::testing::validateAll(*stage);
    turn();
    ASSERT_NE(list->cellAt(2), nullptr);
    EXPECT_TRUE(showsText(*list->cellAt(1), DisciplePage::IN_TEAM));
    EXPECT_FALSE(showsText(*list->cellAt(2), DisciplePage::IN_TEAM));
}

TEST_F(GrowthPagesTest, SoulRowsSayWhatIsStillMissingAndTheSoulTabIsRemembered) {
    client::ui::data::crew::SoulRow row;
    // The same three missing souls mean recruiting while the member is not held and a breakthrough
    // once it is, so has picks the wording and leftCount the number.
    row.has = 0;
    row.leftCount = 3;
    EXPECT_EQ(DisciplePage::soulStateText(row), "再获得3个可招募");
    row.has = 1;
    EXPECT_EQ(DisciplePage::soulStateText(row), "再获得3个可突破");
    row.leftCount = 0;
    EXPECT_EQ(DisciplePage::soulStateText(row), "") << "enough: the button instead";

    // One soul belongs to the member held, 10000004, and the other to a member who is not in the
    // bag; both get a row.
    storeBag({role(10000004, 30)}, Json::array({{{"id", 11000004}, {"count", 3}}, {{"id", 11000006}, {"count", 12}}}));
    DisciplePage* roster = open<DisciplePage>("0101");
    ASSERT_NE(roster, nullptr);
    roster->selectTab(DisciplePage::TAB_SOUL);
    waitMs(100);
    EXPECT_EQ(roster->hintText(), DisciplePage::SOUL_HINT);
    ASSERT_EQ(roster->soulList()->size(), 2u);
    // The tab is kept in RoleDataManger and not in the page, which is why it can survive the page
    // change that follows.
    EXPECT_EQ(crew().disciplePageSelectIndex, DisciplePage::TAB_SOUL);
    // Leaving for another page makes the next open build the roster anew. The pointer is fetched
    // again afterwards, since the earlier page may be gone.
    ui()->swapPage("02");
    waitMs(600);
    roster = open<DisciplePage>("0101");
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->selectedTab(), DisciplePage::TAB_SOUL);
}

TEST_F(GrowthPagesTest, TheFusionTabHidesTheListAndGoingBackDropsThePanel) {
    // Level and switch are set before the roster opens, as both decide whether it has a fusion tab
    // at all.
    setLevel(20);
    client::GlobalVars::setting()->openFuse = true;
    storeBag({role(10000004, 30)});
    DisciplePage* roster = open<DisciplePage>("0101");
    ASSERT_NE(roster, nullptr);
    roster->selectTab(DisciplePage::TAB_FUSION);
    waitMs(100);
    ASSERT_NE(roster->fusionPanel(), nullptr);
    EXPECT_FALSE(roster->listShown());
    EXPECT_EQ(roster->hintText(), "");
    // A new bag while the fusion tab is shown makes a new panel from it.
    auto* first = roster->fusionPanel();
    // Hands over the same bag object again: it is the call to setData that renews the panel, not a
    // difference in the bag's content.
    roster->setData({}, data().get(ClientDataType::ROLE_BAG_DATA));
    waitMs(50);
    EXPECT_NE(roster->fusionPanel(), nullptr);
    EXPECT_NE(roster->fusionPanel(), first);
    roster->selectTab(DisciplePage::TAB_CREW);
    waitMs(100);
    // Leaving the tab drops the panel and brings the list back, so a pointer to the panel must not
    // be used after a change of tab.
    EXPECT_EQ(roster->fusionPanel(), nullptr);
    EXPECT_TRUE(roster->listShown());
}

TEST_F(GrowthPagesTest, TrainingOffersTheTenTimesChoicesFromLevelFifteen) {
    storeBag({role(10000004, 30, 55)});
    select(10000004);
    struct Case {
        int level;
        std::vector<bool> shown;
    };
    // Choices 1 and 3 are the ten-times ones. At 14 only the single trainings 0 and 2 are shown;
    // at 15 all four are.
    for (const Case& c : {Case{14, {true, false, true, false}}, Case{15, {true, true, true, true}}}) {
        setLevel(c.level);
        auto* training = open<DiscipleFostePager>("01010101");
        ASSERT_NE(training, nullptr);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(training->choiceShown(i), c.shown[std::size_t(i)]) << c.level << " " << i;
            // Only choices 2 and 3 cost gold, so only they have a gold label, and it must be
            // hidden together with its choice.
            if (i >= 2) {
                EXPECT_EQ(training->goldLabelShown(i), c.shown[std::size_t(i)]) << c.level << " " << i;
            }
        }
        EXPECT_EQ(training->potentialText(), "潜力：55");
        // A tap on a shown choice's label chooses it, as one on its radio does.
        for (int i : {3, 2, 1, 0}) {
            // A hidden choice cannot be tapped. The walk runs from 3 down to 0 because choice 0 is
            // the remembered one at the start: tapped first, it would be selected already and the
            // tap would prove nothing.
            if (!c.shown[std::size_t(i)]) continue;
            engine::testing::tapAt(*stage, engine::testing::stageCentre(*training->choiceLabel(i)));
            EXPECT_TRUE(training->radio(i)->isSelected()) << c.level << " " << i;
        }
        // Leaves the page so that the next round opens a new one, built at that round's level.
        ui()->swapPage("0101");
        waitMs(600);
    }
    // The costs of each choice: five items per training, one gold per special one.
    const int items[] = {5, 50, 5, 50};
    const int gold[] = {0, 0, 1, 10};
    // Choice 3 is ten special trainings: 10 x 5 = 50 items and 10 x 1 = 10 gold. Choice 1 takes
    // the same items without gold.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(DiscipleFostePager::itemsNeeded(i), items[i]);
        EXPECT_EQ(DiscipleFostePager::goldNeeded(i), gold[i]);
    }
}

TEST_F(GrowthPagesTest, TrainingWithTooFewItemsOnlySaysSoAndRemembersTheChoice) {
    // Level 20 is above the fifteen that the ten-times choices need, so choice 3 can be picked. No
    // training items are stored, so its 50 are certain to be short.
    setLevel(20);
    storeBag({role(10000004, 30)});
    select(10000004);
    auto* training = open<DiscipleFostePager>("01010101");
    ASSERT_NE(training, nullptr);
    training->choose(3);
    // The press is what stores the choice, and it does so even though the training is refused for
    // want of items.
    ASSERT_TRUE(tapOn(training->trainButton()));
    EXPECT_TRUE(noticed(DiscipleFostePager::shortageNotice(client::ui::displays::team::itemName(25070001))));
    EXPECT_EQ(DiscipleFostePager::selectIndex, 3);
    // Moving the radio without training leaves the remembered choice.
    training->choose(1);
    // The reopened page must show 3, the choice of the last press, and not 1, which was only
    // selected.
    ui()->swapPage("0101");
    waitMs(600);
    training = open<DiscipleFostePager>("01010101");
    ASSERT_NE(training, nullptr);
    EXPECT_TRUE(training->radio(3)->isSelected());
}

TEST_F(GrowthPagesTest, TheResultShowsEachChangeAndAcceptWritesThePotentialAtOnce) {
    storeBag({role(10000004, 30, 40)});
    select(10000004);
    auto res = std::make_shared<client::net::data::role::RoleTrainRes>();
    // Potential is the new total while train_delta holds differences. Against the stored member
    // that makes hp 300 - 12 = 288 and atk 120 + 7 = 127, with def unchanged at 80.
    ASSERT_TRUE(res->fromObject(
        {{"potential", 33}, {"item_count", 45}, {"train_delta", {{"hp", -12}, {"atk", 7}, {"def", 0}, {"mp", 3}}}}));
    // The result is stored before the page opens, because the page takes the proposal from the
    // data centre.
    data().save(ClientDataType::ROLE_TRAN_RESULT_DATA, res);
    auto* result = open<FosterResultView>("01010102");
    ASSERT_NE(result, nullptr);
    using List = client::ui::components::AttrIconLabelList;
    const List* after = result->after();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->valueText(0), "288");
    EXPECT_EQ(after->incrementText(0), "-12");
    EXPECT_EQ(after->incrementColour(0), List::DOWN_COLOUR);
    EXPECT_EQ(after->valueText(1), "127");
    EXPECT_EQ(after->incrementText(1), "+7");
    EXPECT_EQ(after->incrementColour(1), List::UP_COLOUR);
    // A change of zero shows the value with an empty increment, not "+0".
    EXPECT_EQ(after->valueText(2), "80");
    EXPECT_EQ(after->incrementText(2), "");
    // The left column keeps the member's present values; the proposal appears only in the other
    // one.
    EXPECT_EQ(result->before()->valueText(0), "300");
    EXPECT_EQ(result->potentialText(), "潜力:40") << "the potential before the proposal is kept";
    EXPECT_NE(result->itemText().find(":45"), std::string::npos);
    ASSERT_TRUE(tapOn(result->acceptButton()));
    waitMs(600);
    auto* training = page<DiscipleFostePager>();
    ASSERT_NE(training, nullptr);
    EXPECT_EQ(training->potentialText(), "潜力：33");
    // The training page could show 33 from the result alone, so the record in the bag is checked
    // as well. The test feeds in no reply between the tap and this line.
    EXPECT_EQ(stored(10000004)->potential, 33);
}

TEST_F(GrowthPagesTest, ClosingTheResultAsksFirstThenKeepsTheOldPotential) {
    storeBag({role(10000004, 30, 40)});
    select(10000004);
    auto res = std::make_shared<client::net::data::role::RoleTrainRes>();
    // Only the potential is set, to 10, far enough from the stored 40 to tell whether the proposal
    // was written by mistake.
    res->potential = 10;
    data().save(ClientDataType::ROLE_TRAN_RESULT_DATA, res);
    auto* result = open<FosterResultView>("01010102");
    ASSERT_NE(result, nullptr);
    // The paid roll is not dropped by one tap: a question comes, and its close keeps the page.
    const auto question = [&] {
        // Takes the last notice window found, or null when none is open. It searches anew on each
        // call, so after the second tap it finds the new question and not the dismissed one.
        const auto open = testsupport::allOn<client::croe::PopNoticeWindow>(*stage);
        return open.empty() ? nullptr : open.back();
    };
    ASSERT_TRUE(tapOn(result->closeButton()));
    waitMs(300);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->text(), FosterResultView::DROP_TEXT);
    // Closing the question is a "no": only the question goes. The page stays the same object, so
    // result can still be tapped below.
    ASSERT_TRUE(tapOn(question()->closeButton()));
    waitMs(300);
    EXPECT_EQ(page<FosterResultView>(), result) << "kept";
    ASSERT_TRUE(tapOn(result->closeButton()));
    waitMs(300);
    ASSERT_NE(question(), nullptr);
    // Only this button drops the proposal and leads back to training, where the potential is still
    // the old 40.
    ASSERT_TRUE(tapOn(question()->okButton()));
    waitMs(600);
    auto* training = page<DiscipleFostePager>();
    ASSERT_NE(training, nullptr);
    EXPECT_EQ(training->potentialText(), "潜力：40");
}

TEST_F(GrowthPagesTest, BreakthroughNumbersFollowEachReplyAndAPushAheadOfItCountsOnce) {
    // Role 10000004 has aptitude 1 ("A"): tier 0 needs 20 souls and gives 20 potential.
    const auto roleBreak = crew().tables().roleBreak;
    // The arguments are the table, the tier and the aptitude number. A tier outside the table or
    // an aptitude without a letter falls back to DEFAULT_NEED, so the page has a number to show in
    // either case.
    EXPECT_EQ(DiscipleBreakPage::soulsNeeded(roleBreak, 0, 1), 20);
    EXPECT_EQ(DiscipleBreakPage::soulsNeeded(roleBreak, 40, 1), DiscipleBreakPage::DEFAULT_NEED) << "no such tier";
    EXPECT_EQ(DiscipleBreakPage::soulsNeeded(roleBreak, 0, 0), DiscipleBreakPage::DEFAULT_NEED) << "no letter";

    storeBag({role(10000004, 30, 100, 0)});
    select(10000004, client::ui::data::RoleDataManger::SelectKind::Record);
    // The page can be reached as soon as it is swapped in. It is given its soul row before the
    // wait, so that the row is there while the page comes up; the 200 souls held are read from
    // this row, as the bag has none.
    ui()->swapPage("01010106");
    client::ui::data::crew::SoulRow soul;
    soul.soul_id = 11000004;
    soul.count = 200;
    ASSERT_NE(DiscipleBreakPage::onStage(), nullptr);
    DiscipleBreakPage::onStage()->roleData = soul;
    waitMs(600);
    auto* page = DiscipleBreakPage::onStage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->needed(), 20);
    EXPECT_EQ(page->held(), 200);
    // The gains are read from the same table the page uses, so the sums below hold whatever the
    // pack's figures are.
    const int gain0 = DiscipleBreakPage::potentialGain(roleBreak, 0, 1);
    const int gain1 = DiscipleBreakPage::potentialGain(roleBreak, 1, 1);

    // A reply names only the member and the tier reached; what was gained and what it cost has to
    // be worked out from the table row of the tier just left.
    auto reply = [&](int tier) {
        auto res = std::make_shared<client::net::data::role::SoulBreakRes>();
        res->role_id = 10000004;
        res->cengci = tier;
        crew().onSoulBreakThrough(res);
    };
    // The first reply: the gain goes into the member's record once.
    reply(1);
    EXPECT_EQ(page->tierText(), "1");
    // The page shows the potential from before the breakthrough with the gain beside it, while the
    // record already holds the sum. With a gain of 20 that is "100" and "(+20)" on the page and
    // 120 in the bag.
    EXPECT_EQ(page->potentialText(), "100");
    EXPECT_EQ(page->gainText(), "(+" + std::to_string(gain0) + ")");
    // After a breakthrough the needs are the new tier's row, and the souls lose what it cost.
    EXPECT_EQ(page->needed(), DiscipleBreakPage::soulsNeeded(roleBreak, 1, 1));
    EXPECT_EQ(page->held(), 200 - 20);
    EXPECT_EQ(stored(10000004)->potential, 100 + gain0);

    // The second breakthrough's member push rides ahead of its reply: the record holds the
    // gain already and the reply adds nothing more.
    auto pushed = std::make_shared<client::net::data::role::RoleData>(*stored(10000004));
    // The push is a copy of the stored record, so the bag changes only through onUpdateRoleInfo
    // and not through these assignments.
    pushed->cengci = 2;
    pushed->potential = 100 + gain0 + gain1;
    crew().onUpdateRoleInfo(pushed);
    // The record is at tier 2 already when this reply comes. Adding the gain again would leave 100
    // + gain0 + 2 x gain1 in the bag.
    reply(2);
    // Even with the push applied first, the page has to show the potential from before this
    // breakthrough, not the pushed total.
    EXPECT_EQ(page->potentialText(), std::to_string(100 + gain0));
    EXPECT_EQ(page->gainText(), "(+" + std::to_string(gain1) + ")");
    EXPECT_EQ(stored(10000004)->potential, 100 + gain0 + gain1);
    EXPECT_EQ(page->needed(), DiscipleBreakPage::soulsNeeded(roleBreak, 2, 1));
    // The souls go down by the need of tier 1, the tier just left, starting from the 180 that
    // remained; the push must not charge them a second time.
    EXPECT_EQ(page->held(), 180 - DiscipleBreakPage::soulsNeeded(roleBreak, 1, 1));
}

using AuraPreview = client::test::TableFolder;

TEST_F(AuraPreview, TheWalkCarriesVigourOverLevelsAndStopsAtTheTopOfTheTable) {
    // Each row's req_vig is what it takes to leave that level: 50 from 4 to 5, then 100 from 5 to
    // 6. The 0 at level 6 marks the top of the table.
    writeTable("Jue", {{"Jue",
                        {{"4", {{"req_vig", 50}, {"hp", 400}}},
                         {"5", {{"req_vig", 100}, {"hp", 500}}},
                         {"6", {{"req_vig", 0}, {"hp", 600}}}}}});
    const auto sheet = client::common::dat::sheet(client::common::dat::JUE_SHEET);
    XinFaRow row;
    row.level = 4;
    row.attr = "hp";
    row.soul = 0;
    row.soulMax = 50;
    struct Pick {
        bool soul;
        int quality;
    };
    struct Case {
        std::vector<Pick> picks;
        int vigour, max, addLevel;
        bool hasSA;
    };
    // Vigour is the rest left after the levels passed, and max is the requirement of the level
    // reached. In the last case 3 x 72 = 216, less 50 and 100, leaves 66 at level 6, where max is
    // 0.
    const Case cases[] = {
        // One grade-S member (72): level 5 with 22 over the next requirement.
        {{{false, 1}}, 22, 100, 1, true},
        // Three grade-C souls of one kind: 3 vigour, no level.
        {{{true, 4}, {true, 4}, {true, 4}}, 3, 50, 0, false},
        // Exactly the requirement (27 + 3 x 6 + 4 + 1): a level up with the bar at 0.
        {{{false, 2}, {false, 3}, {false, 3}, {false, 3}, {true, 1}, {false, 4}}, 0, 100, 1, true},
        // Three grade-S members pass two levels and stop at the top, whose requirement is 0.
        {{{false, 1}, {false, 1}, {false, 1}}, 66, 0, 2, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        XinFaUpgradePreview preview(row, sheet);
        // Each member gets an id of its own, while all souls of a case share one id, since souls
        // of one kind may be used several times.
        int id = 10000001;
        for (const Pick& p : cases[i].picks) {
            if (p.soul)
                preview.addSoul(11000001, p.quality);
            else
                preview.addRole(id++, p.quality);
        }
        EXPECT_EQ(preview.vigerCount(), cases[i].vigour) << i;
        EXPECT_EQ(preview.vigerMax(), cases[i].max) << i;
        EXPECT_EQ(preview.addLevel(), cases[i].addLevel) << i;
        EXPECT_EQ(preview.hasSA(), cases[i].hasSA) << i;
    }
    // Passes two levels from 4 and so stands at 6, whose hp in the table is 600. The walk has to
    // end there, as a requirement of 0 would otherwise always count as met.
    XinFaUpgradePreview top(row, sheet);
    for (int i = 0; i < 3; ++i) top.addRole(10000001 + i, 1);
    EXPECT_TRUE(top.atTop());
    EXPECT_EQ(top.percent(), 100) << "nothing to divide by at the top";
    EXPECT_EQ(top.valueAt(top.reachedLevel()), 600);
    // Three equal souls are gathered into a single entry, keyed by the id as text with its count,
    // while the vigour still adds up per soul: 3 x 3 = 9.
    XinFaUpgradePreview souls(row, sheet);
    for (int i = 0; i < 3; ++i) souls.addSoul(11000006, 2);
    EXPECT_EQ(souls.usedRoleOrSouls(), Json({{"11000006", 3}}));
    EXPECT_EQ(souls.vigerCount(), 9);
}

using FusionTargets = client::test::TableFolder;

TEST_F(FusionTargets, RowsOfferedByTheServerInTheirNumericOrder) {
    // Keys 1 and 10 share a target and both stay, so a target may have several recipes. Row 3
    // falls out because its target is not offered.
    writeTable("Fuse", {{"Fuse",
                         {{"10", {{"targetId", 10000005}}},
                          {"2", {{"targetId", 10000006}}},
                          {"1", {{"targetId", 10000005}}},
                          {"3", {{"targetId", 10000009}}}}}});
    const auto sheet = client::common::dat::sheet(client::common::dat::FUSE_SHEET);
    // The offer names 10000006 first, yet row 1 with target 10000005 leads the result: the numeric
    // key decides the order, and 10 comes after 2.
    const auto rows = client::ui::displays::team::RongHePanel::targetRows(sheet, Json::array({10000006, 10000005}));
    std::vector<int> ranks;
    for (const auto& r : rows) ranks.push_back(r.rank);
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 10}));
    // An empty offer means no recipes at all; it is not taken as "no filter".
    EXPECT_TRUE(client::ui::displays::team::RongHePanel::targetRows(sheet, Json::array()).empty());
    const std::string help = client::ui::displays::team::RongHeHelpWindow::helpText();
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins. The next check wants a blank line between the first rule's full stop and the
    // second rule.
    EXPECT_EQ(help.rfind("\n\n1、", 0), 0u);
    EXPECT_NE(help.find("。\n\n2、"), std::string::npos);
}

}  // namespace
