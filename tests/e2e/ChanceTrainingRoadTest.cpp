// The hub's stakes game and treasure land end to end on a headless stage against the local game
// world, by taps: a captain of level 16 opens page "04" from the bottom bar and turns to a cell
// by its icon on the header strip. He stakes silver on the first row, throws rock, watches the
// hands and sees what he won or lost; he digs once in the first tier, watches the pick stop on
// the world's square and sees the prize.
#include <gtest/gtest.h>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/huodong/CaiQuanDoResult.h"
#include "client/net/data/huodong/FudiGainResult.h"
#include "client/ui/components/ActivityHeaderList.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/CaiQuanDataManager.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanCell.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanItem.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanPopWindow.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanResultWindow.h"
#include "client/ui/displays/qiyu/langhuanfudi/LangHunFuDiCell.h"
#include "client/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"
#include "client/ui/kit/HubPages.h"
#include "support/NewPlayerRoad.h"
#include "support/StageSearch.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::displays::qiyu::QiYuPage;
using namespace client::ui::displays::qiyu::caiquan;
using client::ui::displays::qiyu::langhuanfudi::LangHunFuDiCell;
using client::ui::displays::qiyu::langhuanfudi::PrizePopWindow;

class ChanceTrainingRoadTest : public e2e::NewPlayerRoad {
protected:
    ChanceTrainingRoadTest() {
        packArt = true;
        seedPlayer({{"level", 16}, {"yinbi", 50000}});
    }
    // Turns "04" to the first cell of a kind by a tap on its icon of the header strip.
    template <class Cell>
    Cell* turnTo(std::string_view type) {
        auto* hub = page<QiYuPage>();
        if (!hub || !settle()) return nullptr;
        std::size_t at = 0;
        if (!framesUntil([&] {
                if (hub->pageRequested() || !hub->pages() || !hub->pages()->header()) return false;
                const auto entries = QiYuPage::entries();
                at = entries.size();
                for (std::size_t i = 0; i < entries.size() && at == entries.size(); ++i)
                    if (entries[i].type == type) at = i;
                return at < entries.size() && hub->pages()->header()->dataProvider().size() == entries.size();
            }))
            return nullptr;
        if (!tapWhenUp([&]() -> engine::display::DisplayObject* {
                auto* row = hub->pages()->header()->row();
                return row ? cellOf(*row, at) : nullptr;
            }))
            return nullptr;
        Cell* shown = nullptr;
        framesUntil([&] { return (shown = dynamic_cast<Cell*>(hub->pages()->current())) != nullptr; });
        return shown;
    }
};

TEST_F(ChanceTrainingRoadTest, ACaptainStakesSilverThrowsRockAndSeesWhatTheHostGaveOrTook) {
    reachHomePastTutorial("stakes001");
    ASSERT_TRUE(openFromBottomBar("04"));
    auto* cell = turnTo<CaiQuanCell>(ClientDataType::CAI_QUAN_DATA.text);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(framesUntil([&] { return cell->rows().size() == 3 && cell->rows()[0]->pair(); }));
    EXPECT_FALSE(cell->rows()[2]->pair()) << "the VIP 4 row stays empty below VIP 4";
    const auto pair = *cell->rows()[0]->pair();
    EXPECT_EQ(pair.fromId, 1) << "the world's offers stake silver on the first row";

    ASSERT_TRUE(tapWhenUp([&] { return cell->rows()[0]->playButton(); }));
    CaiQuanPopWindow* throwWindow = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (throwWindow = popUp<CaiQuanPopWindow>()) != nullptr; }));
    ASSERT_TRUE(
        tapWhenUp([&] { return popUp<CaiQuanPopWindow>() ? popUp<CaiQuanPopWindow>()->rockButton() : nullptr; }));
    ASSERT_TRUE(waitFor([&] { return !commands(29, 2).empty(); }));
    EXPECT_EQ(commands(29, 2)[0], (engine::codec::Json{{"itemPos", 0}, {"uid", ""}})) << "the throw is never sent";
    EXPECT_TRUE(framesUntil([&] { return popUp<CaiQuanPopWindow>() == nullptr; }));

    CaiQuanResultWindow* result = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (result = popUp<CaiQuanResultWindow>()) != nullptr; }));
    ASSERT_TRUE(framesUntil([&] { return !result->caption().empty(); })) << "the window builds once its atlas is in";
    const auto outcome = data().get(ClientDataType::CAI_QUAN_RESULT);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(result->win(), outcome->rand > 0);
    EXPECT_EQ(result->caption(), outcome->rand > 0 ? CaiQuanItem::caption(pair.toId, outcome->rand * pair.toCount)
                                                   : CaiQuanItem::caption(pair.fromId, pair.fromCount));
    EXPECT_TRUE(testsupport::showsText(
        *result, outcome->rand > 0 ? CaiQuanResultWindow::WIN_SPEECH : CaiQuanResultWindow::LOSS_SPEECH));
}

TEST_F(ChanceTrainingRoadTest, ACaptainDigsOnceInTheFirstTierAndSeesThePrizeTheWorldDrew) {
    reachHomePastTutorial("digger001");
    ASSERT_TRUE(openFromBottomBar("04"));
    auto* cell = turnTo<LangHunFuDiCell>(ClientDataType::LANGHUANFUDI_QUERY.text);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(framesUntil([&] { return cell->view() && cell->squares() > 0 && cell->digButton(); }));
    EXPECT_EQ(cell->tier(), 1);
    EXPECT_EQ(cell->infoText()->text(), "今日剩：5次 活动结束时间：7天");
    const int silver = data().player->yinbi;

    ASSERT_TRUE(tapWhenUp([&] { return cell->digButton(); }));
    ASSERT_TRUE(waitFor([&] { return !commands(20, 2).empty(); }));
    EXPECT_EQ(commands(20, 2)[0], (engine::codec::Json{{"fudiId", 1}}));
    ASSERT_TRUE(framesUntil([&] { return cell->picking(); }));
    const auto gain = data().get(ClientDataType::LANGHUANFUDI_RESULT);
    ASSERT_NE(gain, nullptr);
    PrizePopWindow* prize = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (prize = popUp<PrizePopWindow>()) != nullptr && !prize->line().empty(); }));
    EXPECT_EQ(cell->lit(), gain->position) << "the pick stops on the world's square";
    EXPECT_EQ(cell->infoText()->text(), "今日剩：4次 活动结束时间：7天");
    ASSERT_EQ(prize->items().size(), 1U);
    EXPECT_EQ(prize->items()[0].type, gain->type);
    EXPECT_EQ(prize->items()[0].count, cell->view()->items[std::size_t(gain->position)].quantity);
    EXPECT_TRUE(testsupport::showsText(*prize, prize->line()));
    EXPECT_TRUE(framesUntil([&] { return data().player->yinbi < silver || gain->type == 3; }))
        << "the dig costs its silver";
    EXPECT_TRUE(cell->digButton()->isEnabled());
}

}  // namespace
