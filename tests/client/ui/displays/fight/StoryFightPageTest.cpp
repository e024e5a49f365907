/*
 * Plays the scripts of StoryFightPage in simulated time and checks what the rows and the speech
 * bubble show. The fixture writes the art into its own directory and lends BattleRes its file
 * reader, open puts a page on the stage, and play moves the clock while logging each new bubble
 * text with its time. The tests step play until a round, a fall or the end is reached, under a
 * limit on the steps, and then read the page.
 */
#include <cmath>

#include "../../UiFixture.h"
#include "EffectArt.h"
#include "SkillArt.h"
#include "client/skills/Battle.h"
#include "client/skills/battle/BattleRes.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/KLWindowType.h"
#include "client/ui/data/PageTable.h"
#include "client/ui/displays/fight/FightRoleCell.h"
#include "client/ui/displays/fight/FightSpeekText.h"
#include "client/ui/displays/fight/StoryFightPage.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"

namespace {

using client::ui::displays::fight::FightRoleCell;
using client::ui::displays::fight::StoryFightPage;
using engine::codec::Json;

class StoryFightPageTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const auto pack = dir / "app" / "andResources";
        ASSERT_TRUE(respack::writeEffectArt(pack, "/no/such/font.ttf").ok());
        ASSERT_TRUE(respack::writeSkillArt(pack, "/no/such/font.ttf").ok());
        writeAtlas("ui_fight", {"fight_cell_bg", "fight_fail", "talk_bg"});
        writeAtlas("ui_game_start_bg", {"bg"});
        // The reader is held statically by BattleRes and its lambda captures this fixture, so
        // TearDown has to replace it before the fixture goes; a later read would otherwise call
        // into a dead object.
        client::skills::battle::BattleRes::setFileReader(
            [this](const std::filesystem::path& file, const std::string&,
                   client::skills::battle::BattleRes::BytesCallback done) { return reader(file, std::move(done)); });
    }
    void TearDown() override {
        client::skills::battle::BattleRes::setFileReader({});
        UiFixture::TearDown();
    }
    // Simulated time: the 100 ms ticker and six frames per tick.
    void play(double seconds) {
        // The count is cut to whole tenths: play(1.5) runs 15 steps, and anything under 0.1 s runs
        // none.
        for (int t = 0; t < int(seconds * 10); ++t) {
            ticks(1);
            turns(6);
            now += 0.1;
            if (page) {
                auto* bubble = page->bubble();
                const std::string text = bubble && bubble->visible() ? bubble->text() : "";
                // Only a change of text is logged, so a line that stays up for 20 steps gives one
                // entry, stamped at the end of the step that first saw it. A hidden bubble reads
                // as empty and is skipped, which means the same text shown twice in a row counts
                // once.
                if (!text.empty() && (lines.empty() || lines.back().second != text)) lines.emplace_back(now, text);
            }
        }
    }
    StoryFightPage* open(int id) {
        page = &stage->addChild(std::make_unique<StoryFightPage>());
        page->setData("", Json{{"id", id}});
        return page;
    }
    // Not owned: the stage holds the page. It is null until open, which play allows for.
    StoryFightPage* page = nullptr;
    double now = 0;
    std::vector<std::pair<double, std::string>> lines;
};

TEST_F(StoryFightPageTest, ThePageIsRegisteredFullScreen) {
    bool found = false;
    // The loop goes on past a match, so each row registered for this type has to be full screen.
    for (const auto& row : client::ui::data::PageTable::rows())
        if (row.uiType == client::ui::data::KLUiType::FIGHT_START_STORY) {
            found = true;
            EXPECT_EQ(row.entry.type, client::ui::data::KLWindowType::FULL_SCREEN);
        }
    EXPECT_TRUE(found);
}

TEST_F(StoryFightPageTest, TheOneRoundScriptPlaysFromItsLinesToItsEnd) {
    open(1);
    play(1.5);
    ASSERT_TRUE(page->atlasLoadComplete());
    ASSERT_EQ(page->rowCount(0), 1);
    FightRoleCell* row = page->row(0, 0);
    ASSERT_NE(row, nullptr);
    // The icons have slid in.
    EXPECT_EQ(row->movePro(), 1000);
    play(120);
    EXPECT_TRUE(page->finished());
    // Four lines, 2 s apart, then the banners and the round.
    const auto talk = client::ui::displays::fight::StoryFightScript::getTalkById(1)[0];
    // Fatal on a mismatch, because the next loop indexes both lists by the size of talk.
    ASSERT_EQ(lines.size(), talk.size());
    for (std::size_t i = 0; i < talk.size(); ++i) EXPECT_EQ(lines[i].second, talk[i].content);
    // A stamp can be up to one 0.1 s step late, so a 2 s gap may read as 1.9 or 2.1; 0.15 covers
    // that.
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_NEAR(lines[i].first - lines[i - 1].first, 2.0, 0.15);
    EXPECT_FALSE(page->bubble()->visible());
    EXPECT_EQ(row->curhp(1), 1680);
    EXPECT_EQ(row->curhp(2), 2610);
    EXPECT_FALSE(row->defeated(1));
    EXPECT_FALSE(row->defeated(2));
    page->dispose();
}

TEST_F(StoryFightPageTest, TheThreeRoundScriptMarksTheFallenAndEndsWithTheContest) {
    open(0);
    play(1.5);
    ASSERT_EQ(page->rowCount(0), 3);
    // The third row has nobody on team 1's side; only its right icon slides.
    EXPECT_EQ(page->row(0, 2)->head(1), nullptr);
    EXPECT_NE(page->row(0, 2)->head(2), nullptr);
    // At most 600 steps of 0.5 s, or 300 simulated seconds; a page that never gets there fails the
    // next assertion instead of hanging the run.
    for (int i = 0; i < 600 && page->currentRound() < 1; ++i) play(0.5);
    ASSERT_EQ(page->currentRound(), 1);
    // Round 1's first action leaves D and E at 0, the next C; the row of C and D shows both marks.
    FightRoleCell* cd = page->row(1, 1);
    FightRoleCell* e = page->row(1, 2);
    ASSERT_TRUE(cd && e);
    // Steps of a single tick stop right after E falls, while C still stands. A coarser step could
    // run past C's fall too and break the check on team 1 below.
    for (int i = 0; i < 3000 && !e->defeated(2); ++i) play(0.1);
    EXPECT_TRUE(cd->defeated(2));
    EXPECT_FALSE(cd->defeated(1));
    for (int i = 0; i < 3000 && !cd->defeated(1); ++i) play(0.1);
    EXPECT_TRUE(cd->defeated(1));
    EXPECT_TRUE(cd->defeated(2));
    EXPECT_EQ(page->row(1, 0)->curhp(1), 20);
    for (int i = 0; i < 600 && page->currentRound() < 2; ++i) play(0.5);
    ASSERT_EQ(page->currentRound(), 2);
    for (int i = 0; i < 600 && !page->finished(); ++i) play(0.5);
    EXPECT_TRUE(page->finished());
    EXPECT_EQ(page->rowCount(2), 1);
    page->dispose();
}

// On a stage smaller than the design a fallen side's mark is drawn at the layout scale and
// measured so: centred down its row, and 45 design pixels from the middle on its side.
TEST_F(StoryFightPageTest, TheDefeatMarksStandBySidesAtTheLayoutScale) {
    // The sizes and the ratio are set before open so that the page is built at the 0.75 scale.
    client::utils::Constants::StageWidth = 480;
    client::utils::Constants::StageHeight = 720;
    client::utils::Constants::refreshRatioScreen();
    open(0);
    for (int i = 0; i < 600 && page->currentRound() < 1; ++i) play(0.5);
    ASSERT_EQ(page->currentRound(), 1);
    FightRoleCell* cd = page->row(1, 1);
    ASSERT_NE(cd, nullptr);
    for (int i = 0; i < 3000 && !(cd->defeated(1) && cd->defeated(2)); ++i) play(0.1);
    for (int team : {1, 2}) {
        SCOPED_TRACE(team);
        auto* mark = cd->failMark(team);
        ASSERT_NE(mark, nullptr);
        const auto box = mark->boundsIn(cd);
        EXPECT_FLOAT_EQ(box.height, 3);  // the 4 px picture at three quarters
        EXPECT_FLOAT_EQ(box.y, std::floor((cd->rowHeight() - box.height) / 2));
        // The row's middle is 240 on this 480 wide stage and the offset is 45 * 0.75 = 33.75, so
        // team 1's mark ends at 206.25 and team 2's begins at 273.75.
        if (team == 1)
            EXPECT_FLOAT_EQ(box.right(), 240 - 45 * 0.75f);
        else
            EXPECT_FLOAT_EQ(box.x, 240 + 45 * 0.75f);
    }
    page->dispose();
}

}  // namespace
