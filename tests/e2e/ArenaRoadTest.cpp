// The arena end to end on a headless stage against the local game world, by taps: a captain of
// level 10 goes from home to the arena by the bottom bar, looks at a shown player's line-up,
// challenges an opponent, watches the fight to its result page, and is back on the arena with
// the score the fight gave.
#include <gtest/gtest.h>

#include "client/fight/FightTimeline.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/ArenaListRow.h"
#include "client/ui/displays/bottom/BottomPage.h"
#include "client/ui/displays/bottom/BottomView.h"
#include "client/ui/displays/bottom/BtnBottomMenuItem.h"
#include "client/ui/displays/fight/FightResultPage.h"
#include "client/ui/displays/pk/PkListView.h"
#include "client/ui/displays/pk/PkPage.h"
#include "client/ui/displays/pop/ShowTeamPopWindow.h"
#include "client/ui/kit/List.h"
#include "support/NewPlayerRoad.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::components::KLPopUpManager;
using client::ui::displays::pk::PkPage;

class ArenaRoadTest : public e2e::NewPlayerRoad {
protected:
    ArenaRoadTest() {
        packArt = true;
        // The arena opens from level 5.
        seedPlayer({{"level", 10}});
    }
    client::ui::kit::List<client::ui::data::ArenaListRow>* rows() {
        auto* arena = page<PkPage>();
        auto* list = arena && arena->listView() ? arena->listView()->list() : nullptr;
        return list && list->size() > 0 ? list : nullptr;
    }
    // The button of the first row of a kind, scrolled into view.
    client::ui::components::KLButton* buttonOf(const std::string& type) {
        auto* list = rows();
        for (std::size_t i = 0; list && i < list->rows().size(); ++i) {
            if (list->rows()[i].type != type) continue;
            list->scrollToDisplayIndex(int(i));
            engine::testing::validateAll(*stage);
            waitMs(300);
            if (auto* cell = list->cellAt(int(i))) return testsupport::findOn<client::ui::components::KLButton>(*cell);
        }
        return nullptr;
    }
    int score() {
        const auto panel = data().get(ClientDataType::ARENA_PANEL_DATA);
        return panel ? panel->score : -1;
    }
};

TEST_F(ArenaRoadTest, FromHomeAChallengeIsFoughtAndTheArenaShowsTheNewScore) {
    reachHomePastTutorial("arena001");
    ASSERT_TRUE(openFromBottomBar("05"));
    ASSERT_TRUE(waitFor([&] { return rows() != nullptr; }));
    const int before = score();
    ASSERT_GE(before, 0);

    // A shown player's line-up opens read-only over the arena.
    if (auto* show = buttonOf("show")) {
        ASSERT_TRUE(tapOn(show));
        ASSERT_TRUE(waitFor([] { return client::ui::displays::pop::ShowTeamPopWindow::open() != nullptr; }));
        waitMs(600);
        EXPECT_FALSE(client::ui::displays::pop::ShowTeamPopWindow::open()->memberPages().empty());
        client::ui::displays::pop::ShowTeamPopWindow::open()->closeWindow();
        waitMs(300);
    }

    // A challenge: the fight plays to its result page, whose OK leads back to the arena.
    client::fight::FightTimeline timeline;
    auto* attack = buttonOf("attack");
    ASSERT_NE(attack, nullptr);
    ASSERT_TRUE(tapOn(attack));
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "07"; }));
    EXPECT_EQ(commands(13, 3).size(), 1u);
    for (int s = 0; s < 120 && ui()->nowPageIndex() != "0701"; ++s) {
        waitMs(500);
        settle();
    }
    ASSERT_EQ(ui()->nowPageIndex(), "0701");
    waitMs(1500);
    ASSERT_TRUE(tapOn(testsupport::findOn(page<client::ui::displays::fight::FightResultPage>(), "btn_ok")));
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "05"; }));
    // The page asks for the panel again; the new score is the world's win or loss points.
    ASSERT_TRUE(waitFor([&] { return score() != before; }, 10000));
    EXPECT_TRUE(score() == before + 20 || score() == before + 5) << before << " -> " << score();
    ASSERT_TRUE(waitFor([&] { return rows() != nullptr; }));
}

}  // namespace
