// The arena end to end on a headless stage against the local game world, by taps: a captain of
// level 10 goes from home to the arena by the bottom bar, looks at a shown player's line-up,
// challenges an opponent, watches the fight to its result page, and is back on the arena with
// the score the fight gave.
#include <gtest/gtest.h>

#include <fstream>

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
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/pk/PkListView.h"
#include "client/ui/displays/pk/PkPage.h"
#include "client/ui/displays/pop/ShowTeamPopWindow.h"
#include "client/ui/kit/List.h"
// Last: their namespace client::ui::common would hide client::common in the headers above.
#include "NewPlayerRoad.h"
#include "client/ui/common/DataPersistenceServer.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::components::KLPopUpManager;
using client::ui::displays::pk::PkPage;

class ArenaRoadTest : public e2e::NewPlayerRoad {
protected:
    void SetUp() override {
        packArt = true;
        // The arena opens from level 5.
        std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
        engine::codec::Json seed = engine::codec::Json::parse(in);
        seed["newPlayer"]["player"]["level"] = 10;
        std::ofstream(seedDir.path() / "world.json") << seed.dump();
        services.worldSeed = seedDir.path() / "world.json";
        NewPlayerRoad::SetUp();
        client::ui::GameUI::setBottomBoardFactory(
            [] { return std::make_unique<client::ui::displays::bottom::BottomPage>(); });
    }
    void TearDown() override {
        client::ui::GameUI::setBottomBoardFactory({});
        NewPlayerRoad::TearDown();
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
            auto* cell = list->cellAt(int(i));
            for (int c = 0; cell && c < cell->numChildren(); ++c)
                if (auto* button = dynamic_cast<client::ui::components::KLButton*>(cell->getChildAt(c))) return button;
        }
        return nullptr;
    }
    int score() {
        const auto panel = data().get(ClientDataType::ARENA_PANEL_DATA);
        return panel ? panel->score : -1;
    }
    static engine::display::DisplayObject* named(engine::display::DisplayObject* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->name() == name) return root;
        if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(root))
            for (int i = 0; i < container->numChildren(); ++i)
                if (auto* found = named(container->getChildAt(i), name)) return found;
        return nullptr;
    }

    TempDir seedDir;
};

TEST_F(ArenaRoadTest, FromHomeAChallengeIsFoughtAndTheArenaShowsTheNewScore) {
    startGame();
    registerOnPanel("arena001", "arenapass");
    enter("启航港");
    ASSERT_FALSE(createPlayer(0).empty());
    std::string done = "1";
    for (int i = 1; i < client::ui::displays::guide::GuideManager::STEP_COUNT; ++i) done += ",1";
    client::ui::common::DataPersistenceServer::setKeyValue(client::ui::displays::guide::GuideManager::KEY, done);
    client::ui::displays::guide::GuideManager::getInstance().onUserData();
    client::ui::displays::guide::GuideManager::getInstance().hideGuide();
    waitMs(300);

    auto* board = dynamic_cast<client::ui::displays::bottom::BottomPage*>(ui()->bottomBoard.get());
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(tapOn(board->bottomView()->arenaButton()));
    ASSERT_TRUE(waitFor([&] { return rows() != nullptr; }));
    EXPECT_EQ(ui()->nowPageIndex(), "05");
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
    ASSERT_TRUE(tapOn(named(page<client::ui::displays::fight::FightResultPage>(), "btn_ok")));
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "05"; }));
    // The page asks for the panel again; the new score is the world's win or loss points.
    ASSERT_TRUE(waitFor([&] { return score() != before; }, 10000));
    EXPECT_TRUE(score() == before + 20 || score() == before + 5) << before << " -> " << score();
    ASSERT_TRUE(waitFor([&] { return rows() != nullptr; }));
}

}  // namespace
