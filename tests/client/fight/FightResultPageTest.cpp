/*
 * Opens the fight result page from report fixtures and checks what it shows and where its buttons
 * lead. Each test builds a report, adjusts it if need be, opens the page through the shared helper
 * and searches the display tree by object name, text or type. Taps take effect only after some
 * turns have run, so navigation is read after that. Tests that open several pages in a row go back
 * to page "01" in between, because the ui, the war state and the hooks are shared by the whole
 * test.
 */
#include "client/ui/displays/fight/FightResultPage.h"

#include "FightPageFixture.h"
#include "client/fight/FightPage2.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/RoleHeadCell.h"
#include "engine/display/TextField.h"
#include "engine/testing/TouchHelpers.h"

namespace {

using client::ui::components::RoleHeadCell;
using fighttest::FightPage2;
using fighttest::FightReport;
using fighttest::FightResultPage;
using Texts = std::vector<std::string>;

// Visits the object itself first and then its subtree, depth first, so the page's own name counts
// in the searches below. The pointer form of dynamic_cast gives null for a leaf, which ends the
// recursion there.
void walk(const engine::display::DisplayObject& object,
          const std::function<void(const engine::display::DisplayObject&)>& visit) {
    visit(object);
    if (auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(&object))
        for (int i = 0; i < container->numChildren(); ++i) walk(*container->getChildAt(i), visit);
}

class FightResultPageTest : public fighttest::FightPageFixture {
protected:
    // The page is looked up on the board only after four turns, not straight after the call that
    // creates the view. The report can be changed before this call, as the tests do with round,
    // reward and winner.
    FightResultPage& open(const std::shared_ptr<FightReport>& r) {
        ui->createFightResultView(*r);
        turns(4);
        auto* page = onBoard<FightResultPage>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Counts matches in the whole tree, so a test can prove absence with 0 as well as a number of
    // repeats, such as three objects named "star".
    int named(const FightResultPage& page, const std::string& name) const {
        int n = 0;
        walk(page, [&](const auto& o) { n += o.name() == name; });
        return n;
    }
    // Compares the whole text of a field, markup included; a part of a longer text does not count
    // as shown.
    bool shows(const FightResultPage& page, const std::string& text) const {
        bool found = false;
        walk(page, [&](const auto& o) {
            if (auto* field = dynamic_cast<const engine::display::TextField*>(&o)) found |= field->text() == text;
        });
        return found;
    }
    int heads(const FightResultPage& page) const {
        int n = 0;
        walk(page, [&](const auto& o) { n += dynamic_cast<const RoleHeadCell*>(&o) != nullptr; });
        return n;
    }
    // Gives null when no object has the name, which the tests use to prove that a button is
    // absent. With several matches the last one visited wins. The const_cast is needed because
    // walk hands out const objects while a tap needs a mutable one.
    engine::display::DisplayObject* button(const FightResultPage& page, const std::string& name) const {
        engine::display::DisplayObject* found = nullptr;
        walk(page, [&](const auto& o) {
            if (o.name() == name) found = const_cast<engine::display::DisplayObject*>(&o);
        });
        return found;
    }
};

TEST_F(FightResultPageTest, AWinShowsTheRoundsAndOneStarLessForEachRoundMore) {
    for (int rounds : {1, 2, 3, 7}) {
        SCOPED_TRACE(rounds);
        auto r = fixture("quest");
        r->result.round = rounds;
        FightResultPage& page = open(r);
        // The picture and the stars stop at three rounds while the text keeps the real number: 7
        // rounds show "win_3", 4 - 3 = 1 star and the text with 7. One round gives 3 stars.
        const int shown = std::min(rounds, 3);
        EXPECT_EQ(named(page, "title_win"), 1);
        EXPECT_EQ(named(page, "win_" + std::to_string(shown)), 1);
        EXPECT_EQ(named(page, "star"), 4 - shown);
        EXPECT_TRUE(shows(page, "战斗回合数:" + std::to_string(rounds)));
        EXPECT_TRUE(shows(page, FightResultPage::WIN_HEADING));
        EXPECT_EQ(named(page, "wei") + named(page, "silver"), 2);
        EXPECT_EQ(heads(page), 2);
        // Two fighters: both gained exp; the first went up a level, the second did not.
        EXPECT_EQ(named(page, "exp"), 2);
        EXPECT_EQ(named(page, "level"), 2);
        EXPECT_EQ(named(page, "arrow"), 1);
        EXPECT_EQ(button(page, "btn_strength"), nullptr);
        // The page is left before the next pass opens its own.
        ui->swapPage("01");
        turns(3);
    }
}

// With no exp in the reward the "exp" objects vanish, but both fighters keep their level.
TEST_F(FightResultPageTest, WithoutExperienceOnlyTheLevelsShow) {
    auto r = fixture("quest");
    r->reward.exp = 0;
    FightResultPage& page = open(r);
    EXPECT_EQ(named(page, "exp"), 0);
    EXPECT_EQ(named(page, "level"), 2);
}

TEST_F(FightResultPageTest, ALossListsTheCrewThatFoughtAndOffersToStrengthenIt) {
    // The arena report is used as loaded and holds a loss, so no winner has to be set here.
    FightResultPage& page = open(fixture("arena"));
    EXPECT_EQ(named(page, "title_fail"), 1);
    EXPECT_EQ(named(page, "fail_1"), 1);
    EXPECT_EQ(named(page, "star"), 0);
    EXPECT_TRUE(shows(page, FightResultPage::FAIL_HEADING));
    EXPECT_EQ(heads(page), 2);
    EXPECT_EQ(named(page, "exp") + named(page, "level") + named(page, "arrow"), 0);
    auto* strength = button(page, "btn_strength");
    // A fatal check, since the pointer is dereferenced on the next line.
    ASSERT_NE(strength, nullptr);
    ASSERT_TRUE(engine::testing::tap(*stage, *strength));
    turns(3);
    EXPECT_EQ(ui->nowPageIndex(), "0102");
}

TEST_F(FightResultPageTest, TheBattleTowerShowsItsAnchorsOnAWinAndTheCrewOnALoss) {
    FightResultPage& won = open(fixture("tower"));
    // The text is matched together with its font tag, because the comparison is made on the raw
    // string.
    EXPECT_TRUE(shows(won, "最终得船锚:<font color='#FF0000'>2×3</font>"));
    EXPECT_EQ(heads(won), 0);
    EXPECT_EQ(named(won, "wei") + named(won, "silver"), 0);
    ui->swapPage("01");
    turns(3);
    auto lost = fixture("tower");
    // The tower fixture is a win as loaded; setting winner to 2 turns the same fight into a loss.
    // A loss shows the two heads that a tower win leaves out, yet neither outcome shows the "wei"
    // and "silver" rewards.
    lost->result.winner = 2;
    FightResultPage& page = open(lost);
    EXPECT_EQ(heads(page), 2);
    EXPECT_NE(button(page, "btn_strength"), nullptr);
    EXPECT_EQ(named(page, "wei") + named(page, "silver"), 0);
}

TEST_F(FightResultPageTest, OkLeadsBackByTypeOrToTheReturnPageTheFeatureSet) {
    struct Case {
        const char* fixture;
        const char* fromPage;
        const char* page;  // "" stays on the result page
    };
    // An empty fromPage lets the kind of fight choose the target. The last two rows repeat quest
    // and tower with "0107" set, and that page then wins over their own "0302" and "0701".
    const Case cases[] = {{"arena", "", "05"},   {"robbery", "", "09"},     {"quest", "", "0302"},
                          {"fbsub", "", "9902"}, {"kuafu", "", "0701"},     {"worldboss", "", "0502"},
                          {"tower", "", "0701"}, {"quest", "0107", "0107"}, {"tower", "0107", "0107"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.fromPage);
        std::vector<bool> towerEnds;
        // The hook captures the vector of this pass by reference, so it is set again on each pass
        // before the page opens.
        data().hooks.onBattleTowerEnd = [&](bool win) { towerEnds.push_back(win); };
        war().fightFromPage = c.fromPage;
        war().jumpRound = 1;
        FightResultPage& page = open(fixture(c.fixture));
        // One delayed pop-up is queued so that the count of 0 after the tap shows that OK has
        // emptied the queue.
        client::ui::components::KLPopUpManager::addDelayPop(std::make_unique<uitest::Probe>());
        ASSERT_TRUE(engine::testing::tap(*stage, *button(page, "btn_ok")));
        turns(3);
        EXPECT_EQ(ui->nowPageIndex(), c.page);
        // OK moves jumpRound from the 1 set above to 4, whatever page it leads to.
        EXPECT_EQ(war().jumpRound, 4);
        EXPECT_EQ(client::ui::components::KLPopUpManager::delayCount(), 0u);
        // The tower hook fires once, and only when the tower chooses the way back itself. With
        // "0107" set it stays silent, as it does for the other kinds of fight.
        EXPECT_EQ(towerEnds.size(), std::string(c.fixture) == "tower" && !*c.fromPage ? 1u : 0u);
        ui->swapPage("01");
        turns(3);
        // The return page served one fight.
        EXPECT_EQ(war().fightFromPage, "");
        client::ui::components::KLPopUpManager::resetForTests();
    }
}

TEST_F(FightResultPageTest, ReplayPlaysTheSameReportAgainAndMaySkipAtOnce) {
    // Starts from 4, the value OK leaves behind, so that the 0 after the tap must come from the
    // replay button.
    war().jumpRound = 4;
    FightResultPage& page = open(fixture("fbsub"));
    ASSERT_TRUE(engine::testing::tap(*stage, *button(page, "btn_replay")));
    EXPECT_EQ(war().jumpRound, 0);
    play(500);
    EXPECT_EQ(ui->nowPageIndex(), "07");
    ASSERT_NE(fightPage(), nullptr);
    // Type 92 is that of the fbsub report, which shows that the fight page got the same report
    // back.
    EXPECT_EQ(fightPage()->report()->type, 92);
    EXPECT_TRUE(fightPage()->skipAllowed());
}

}  // namespace
