// The chance games end to end on a headless stage against the local game world, by taps: a
// captain opens page "04" from the bottom bar, turns to the fortune slot by its icon on the
// header strip, spins, watches the reels stop on the world's payout and sees his gold and the
// payout window; and he plays the dice board from its cell.
#include <gtest/gtest.h>

#include "support/HubRoad.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/huodong/ZhaoCaiRes.h"
#include "client/net/data/huodong/ZhaoCaiResult.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/components/ActivityHeaderList.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "client/ui/displays/qiyu/ZhaoCaiCell.h"
#include "client/ui/displays/qiyu/ZhaoCaiNumber.h"
#include "client/ui/displays/qiyu/ZhaoCaiResultWindow.h"
#include "client/ui/displays/qiyu/tanbao/TanBaoCell.h"
#include "client/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"
#include "client/ui/displays/qiyu/tanbao/TanBaoItemIcon.h"
#include "client/ui/displays/qiyu/tanbao/TanBaoPage.h"
#include "client/net/data/huodong/DieRes.h"
#include "engine/display/TextField.h"
#include "client/ui/kit/HubPages.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::displays::qiyu::QiYuPage;
using client::ui::displays::qiyu::ZhaoCaiCell;
using client::ui::displays::qiyu::ZhaoCaiResultWindow;
using client::ui::displays::qiyu::tanbao::TanBaoCell;
using client::ui::displays::qiyu::tanbao::TanBaoGainwidow;
using client::ui::displays::qiyu::tanbao::TanBaoPage;

// gtest builds a fresh fixture for each test, so both roads start from the same seeded captain and
// neither sees gold spent or rolls made by the other.
class ChanceGamesRoadTest : public e2e::HubRoad {
protected:
    ChanceGamesRoadTest() {
        packArt = true;
        // The gold has to cover the first spin at 10. The slot test works with differences from
        // the balance it reads, so the 500 itself is not relied on there.
        seedPlayer({{"level", 15}, {"yuanbao", 500}});
    }
};

TEST_F(ChanceGamesRoadTest, ACaptainSpinsTheFortuneSlotAndSeesTheReelsStopOnHisPayout) {
    reachHomePastTutorial("slot001");
    ASSERT_TRUE(openFromBottomBar("04"));
    auto* slot = turnTo<ZhaoCaiCell>(ClientDataType::ZHAOCAI_QUERY.text);
    ASSERT_NE(slot, nullptr);
    // Both conditions are needed before going on: the lines below read the drawn texts through
    // pointers with no null check of their own.
    ASSERT_TRUE(framesUntil([&] { return slot->viewDrawn() && slot->spinButton(); }));
    EXPECT_EQ(slot->chancesLine()->text(), "你还有5次机会");
    EXPECT_EQ(slot->priceText()->text(), "10");

    // Read before the tap, because the spin changes the balance; the check near the end is
    // measured from here.
    const int gold = data().player->yuanbao;
    ASSERT_TRUE(tapWhenUp([&] { return slot->spinButton()->isEnabled() ? slot->spinButton() : nullptr; }));
    ASSERT_TRUE(waitFor([&] { return !commands(26, 2).empty(); }));
    EXPECT_FALSE(slot->priceLine()->visible()) << "no price while the spin is out";

    // The reels spin, stop from right to left on the payout's digits, and the window opens.
    ASSERT_TRUE(framesUntil([&] { return slot->spinning(); }));
    // The payout is taken from the data centre once the reels are turning. The null check comes
    // before ybCount is used to work out the expected digits.
    const auto result = data().get(ClientDataType::ZHAOCAI_RESULT);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(framesUntil([&] { return slot->effectPlaying(); })) << "the gold drops once every reel stopped";
    // The expected digits come from the cell's own split of the payout. The loop therefore proves
    // that each reel stops on its digit, not that the split itself is right.
    const auto digits = ZhaoCaiCell::reelDigits(result->ybCount);
    for (int i = 0; i < ZhaoCaiCell::REELS; ++i) {
        EXPECT_FALSE(slot->reel(i)->spinning());
        EXPECT_EQ(slot->reel(i)->count(), digits[std::size_t(i)]) << "reel " << i;
    }
    // The lambda stores the pop-up as it polls, so window points at the open window when the wait
    // ends. Its result is read before the OK button closes it.
    ZhaoCaiResultWindow* window = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (window = popUp<ZhaoCaiResultWindow>()) != nullptr; }));
    const int payout = window->result().ybCount;
    EXPECT_EQ(window->result().cost, 10);
    EXPECT_GE(payout, 10);
    // Waited for, as the balance may follow the window by some frames. With 500 gold, a cost of 10
    // and a payout of 38, the wait ends at 500 - 10 + 38 = 528.
    EXPECT_TRUE(framesUntil([&] { return data().player->yuanbao == gold - 10 + payout; }));
    EXPECT_EQ(slot->chancesLine()->text(), "你还有4次机会");
    EXPECT_TRUE(slot->priceLine()->visible());
    EXPECT_EQ(slot->priceText()->text(), "20") << "the next price";
    EXPECT_TRUE(slot->spinButton()->isEnabled());
    // The pop-up is looked up again in each call instead of using the stored pointer, and the
    // lambda yields null when it is not open.
    ASSERT_TRUE(
        tapWhenUp([&] { return popUp<ZhaoCaiResultWindow>() ? popUp<ZhaoCaiResultWindow>()->okButton() : nullptr; }));
    EXPECT_TRUE(framesUntil([&] { return popUp<ZhaoCaiResultWindow>() == nullptr; }));
}

// The dice board: from the hub's dice cell to page "0501", one roll watched to its end, ten
// rolls one after another, the gains window, and back to "04".
TEST_F(ChanceGamesRoadTest, ACaptainRollsTheDiceBoardOnceAndTenTimesAndSeesHisGains) {
    reachHomePastTutorial("dice001");
    ASSERT_TRUE(openFromBottomBar("04"));
    auto* cell = turnTo<TanBaoCell>(ClientDataType::TANBAO_OPEN.text);
    ASSERT_NE(cell, nullptr);
    // The free line may still be null while the cell is being built, so it is tested before its
    // text is read.
    ASSERT_TRUE(framesUntil([&] { return cell->freeLine() && cell->freeLine()->text() == TanBaoCell::freeText(3); }))
        << "the cell asks for the open state and shows today's free rolls";
    ASSERT_TRUE(tapWhenUp([&] { return cell->boardButton(); }));
    TanBaoPage* board = nullptr;
    // The assignment runs first and && stops on null, so drawn() is asked only of a page that
    // exists.
    ASSERT_TRUE(framesUntil([&] { return (board = page<TanBaoPage>()) != nullptr && board->drawn(); }));
    EXPECT_TRUE(ui()->topBoard() && !ui()->topBoard()->visible()) << "the top board with its marquee is hidden";
    ASSERT_TRUE(framesUntil([&] { return !commands(30, 2).empty() && board->freeText()->text() == "3"; }))
        << "the board's state is asked for after the switch";
    ASSERT_TRUE(board->square(0)->itemInfo());
    // A square's place on the board and the index of its item are different numbers: place 0 holds
    // the item with index 19.
    EXPECT_EQ(board->square(0)->itemInfo()->index, 19);

    ASSERT_TRUE(tapWhenUp([&] { return board->onceButton()->isEnabled() ? board->onceButton() : nullptr; }));
    // The wait ends when the roll counts as played, not when the reply arrives, because the piece
    // still has to walk. The squares walked are read straight afterwards.
    ASSERT_TRUE(framesUntil([&] { return board->rollsPlayed() == 1; }, 20000));
    const auto rolled = data().get(ClientDataType::TANBAO_DIE);
    ASSERT_NE(rolled, nullptr);
    // Calling back() on an empty vector is undefined, so an empty walk has to end the test here.
    ASSERT_FALSE(board->walked().empty());
    EXPECT_EQ(board->walked().back(), rolled->pos) << "the piece walked to the world's square";
    EXPECT_FALSE(board->rolling());

    const int before = board->rollsPlayed();
    ASSERT_TRUE(tapWhenUp([&] { return board->tenButton()->isEnabled() ? board->tenButton() : nullptr; }));
    // Ten rolls need both flags down: looping() covers the series and rolling() the single roll,
    // so a pause between two rolls does not end the wait.
    ASSERT_TRUE(framesUntil([&] { return !board->looping() && !board->rolling(); }, 120000));
    // The list still holds the first roll's command, hence 1 + 10 = 11. The ten button thus sends
    // the ordinary roll command ten times, not one command for ten.
    EXPECT_EQ(commands(30, 3).size(), 11U) << "one roll, then ten";
    // The counter runs on across both buttons: before is 1 here, so at least 11 rolls must have
    // been played.
    EXPECT_GE(board->rollsPlayed(), before + 10);

    ASSERT_TRUE(tapWhenUp([&] { return board->gainsButton(); }));
    TanBaoGainwidow* gains = nullptr;
    ASSERT_TRUE(framesUntil([&] { return (gains = popUp<TanBaoGainwidow>()) != nullptr; }));
    gains->closeWindow();
    ASSERT_TRUE(framesUntil([&] { return popUp<TanBaoGainwidow>() == nullptr; }));
    // The gains window has to be gone before this tap. Leaving the board must undo what opening it
    // did, so the hub page and the top board are both checked.
    ASSERT_TRUE(tapWhenUp([&] { return board->quitButton(); }));
    EXPECT_TRUE(framesUntil([&] { return page<QiYuPage>() != nullptr; }));
    EXPECT_TRUE(ui()->topBoard()->visible()) << "and shown again over the hub";
}

}  // namespace
