// The battle activities end to end on a headless stage against the local game world, by taps:
// a captain of level 12 opens "09" from the home page's tool bar, robs the missing piece of a
// skill from a holder on "0401", turns a card of the result, and merges the skill on the
// fragment cell.
#include <gtest/gtest.h>

#include "client/ui/components/ActivityHeaderList.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLLootChipCell.h"
#include "client/ui/displays/fight/FightResultPage.h"
#include "client/ui/displays/fire/FirePage.h"
#include "client/ui/displays/pop/CanJuanSuccessPopWindow2.h"
#include "client/ui/displays/qiyu/CanJuanCell2.h"
#include "client/ui/displays/qiyu/CanjuanOwnerListView.h"
#include "client/ui/kit/HubPages.h"
#include "support/NewPlayerRoad.h"
#include "support/StageSearch.h"

namespace {

using client::ui::displays::fire::FirePage;
using namespace client::ui::displays::qiyu;
using Json = engine::codec::Json;

constexpr int SKILL = 21020001;

class BattleActivitiesRoadTest : public e2e::NewPlayerRoad {
protected:
    BattleActivitiesRoadTest() {
        packArt = true;
        seedPlayer({{"level", 12}, {"yuanqi", 5}});
        changeSeed([](Json& world) {
            world["canjuanRobbery"]["opponentPercent"] = 10;
            world["canjuanRobbery"]["takePercent"] = 100;
            world["newPlayer"]["setting"]["openCJFP"] = true;
            world["skill"]["canjuan"] = Json::array({{{"skill_id", SKILL},
                                                      {"skill_count", 0},
                                                      {"canjuan", Json::array({{{"id", 12120001}, {"count", 1}},
                                                                               {{"id", 12220001}, {"count", 0}},
                                                                               {{"id", 12320001}, {"count", 1}}})}}});
        });
    }
    bool openBattleActivities() { return tapHomeTool("btnJiZhan") && pageIsUp("09"); }
    // The cell of "09" the player turned to by its icon on the header strip.
    template <class Cell>
    Cell* turnTo(client::ui::data::qiyu::ActivityPage kind) {
        auto* fire = page<FirePage>();
        std::size_t at = 0;
        if (!fire || !framesUntil([&] {
                if (!fire->pages() || !fire->pages()->header()) return false;
                const auto entries = FirePage::entries();
                at = entries.size();
                for (std::size_t i = 0; i < entries.size() && at == entries.size(); ++i)
                    if (entries[i].page == kind) at = i;
                return at < entries.size() && fire->pages()->header()->dataProvider().size() == entries.size();
            }))
            return nullptr;
        if (!tapWhenUp([&]() -> engine::display::DisplayObject* {
                auto* row = fire->pages()->header()->row();
                return row ? cellOf(*row, at) : nullptr;
            }))
            return nullptr;
        Cell* shown = nullptr;
        framesUntil([&] { return (shown = dynamic_cast<Cell*>(fire->pages()->current())) != nullptr; });
        return shown;
    }
    // The fight page played to its end; true once `done` holds (the result page's OK tapped).
    bool watchFight(const std::function<bool()>& done) {
        if (!framesUntil([&] { return ui()->nowPageIndex() == "07"; }, 15000)) return false;
        for (int s = 0; s < 240 && !done(); ++s) {
            if (ui()->nowPageIndex() == "0701") {
                waitMs(1500);
                tapOn(testsupport::findOn(page<client::ui::displays::fight::FightResultPage>(), "btn_ok"));
            }
            waitMs(500);
            settle();
        }
        return done();
    }
};

TEST_F(BattleActivitiesRoadTest, ACaptainRobsTheMissingPieceTurnsACardAndMergesTheSkill) {
    reachHomePastTutorial("robber001");
    ASSERT_TRUE(openBattleActivities());
    auto* cell = turnTo<CanJuanCell2>(client::ui::data::qiyu::ActivityPage::CAN_JUAN);
    ASSERT_NE(cell, nullptr);
    const auto block = [&]() -> CanJuanCell2::SuiPianCell* {
        auto* shown = dynamic_cast<CanJuanCell2*>(page<FirePage>()->curentPageView());
        if (!shown) return nullptr;
        for (auto* b : shown->blocks())
            if (b->data().skillId == SKILL) return b;
        return nullptr;
    };
    ASSERT_TRUE(framesUntil([&] { return block() && block()->button(); }));
    EXPECT_EQ(CanJuanCell2::fragmentLine(block()->data()), "2/3");
    EXPECT_FALSE(block()->merges());
    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* { return block() ? block()->button() : nullptr; }));
    ASSERT_TRUE(pageIsUp("0401"));

    auto* holders = page<CanjuanOwnerListView>();
    ASSERT_NE(holders, nullptr);
    ASSERT_TRUE(framesUntil([&] { return holders->list() && holders->list()->size() > 1; }));
    EXPECT_EQ(holders->list()->rows()[0].name, "黑胡子");
    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* {
        auto* row = cellOf(*holders->list(), 0);
        return row ? testsupport::findOn<client::ui::components::KLButton>(*row) : nullptr;
    }));
    ASSERT_TRUE(waitFor([&] { return commands(6, 6).size() == 1; }));
    EXPECT_EQ(commands(6, 6)[0], (Json{{"sid", 1001}, {"pid", 900001}, {"cid", 12220001}}));

    using client::ui::displays::pop::CanJuanSuccessPopWindow2;
    ASSERT_TRUE(watchFight([&] { return popUp<CanJuanSuccessPopWindow2>() != nullptr; }))
        << "the card pick after the fight";
    auto* result = popUp<CanJuanSuccessPopWindow2>();
    ASSERT_TRUE(framesUntil([&] { return result->card(1) && result->okButton(); }));
    EXPECT_TRUE(testsupport::showsText(*result, "黑胡子"));
    EXPECT_FALSE(result->okButton()->isEnabled());
    ASSERT_TRUE(tapOn(result->card(1)->body()));
    ASSERT_TRUE(framesUntil([&] { return result->okButton()->isEnabled() && result->card(1)->ticked(); }));
    ASSERT_TRUE(tapOn(result->okButton()));
    ASSERT_TRUE(pageIsUp("09"));

    ASSERT_TRUE(framesUntil([&] { return block() && block()->merges(); }, 15000)) << "the set is complete";
    EXPECT_EQ(CanJuanCell2::fragmentLine(block()->data()), "3/3");
    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* { return block() ? block()->button() : nullptr; }));
    ASSERT_TRUE(waitFor([&] { return commands(6, 5).size() == 1; }));
    EXPECT_TRUE(framesUntil([&] { return block() && block()->badgeCount() == 1; }, 15000)) << "one copy merged";
}

}  // namespace
