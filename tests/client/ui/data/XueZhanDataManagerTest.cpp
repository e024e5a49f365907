// The blood battle's manager: each reply's UI key, the ranking prize held until the blood-battle
// cell is current, the end of a fight's result page, the composed hooks, and the ranking's
// board and rank words.
#include "client/ui/data/XueZhanDataManager.h"

#include "../UiFixture.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/battle/BattleGateInfo.h"
#include "client/net/data/battle/BattleNodeBuff.h"
#include "client/net/data/battle/BattleNodePrize.h"
#include "client/net/data/battle/BattleOpenInfo.h"
#include "client/net/data/battle/BattlePaiHang.h"
#include "client/net/data/battle/BattlePaihangPrize.h"
#include "client/net/data/battle/BattleResult.h"
#include "client/net/data/battle/BattleYestodayBuff.h"
#include "support/UnsentRequests.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::data::XueZhanDataManager;
namespace battle = client::net::data::battle;

// The record comes in a shared pointer so that a later EXPECT_EQ compares identity: it holds for
// the very object handed in, and an equal copy would fail.
template <class Record>
std::shared_ptr<Record> made() {
    return std::make_shared<Record>();
}

class XueZhanDataManagerTest : public uitest::UiFixture {
protected:
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    static XueZhanDataManager& xueZhan() { return client::ui::data::xueZhanData(); }
};

// Each reply goes in through the listener hook and is read back from the data center under its own
// key. The five records are separate objects compared by pointer, so a reply stored under
// another's key fails.
TEST_F(XueZhanDataManagerTest, EachStepOfARunGoesOutUnderItsKeyThroughTheComposedListenerHook) {
    auto* listener = data().hooks.xueZhanData();
    ASSERT_EQ(listener, &xueZhan()) << "the blood battle's listener hook is its manager";
    const auto open = made<battle::BattleOpenInfo>();
    const auto gate = made<battle::BattleGateInfo>();
    const auto yesterday = made<battle::BattleYestodayBuff>();
    const auto buff = made<battle::BattleNodeBuff>();
    const auto prize = made<battle::BattleNodePrize>();
    listener->onOpenResult(open);
    listener->onShowGate(gate);
    listener->onShowYestodayBuff(yesterday);
    listener->onShowNodeBuff(buff);
    listener->onShowNodePrize(prize);
    EXPECT_EQ(data().get(ClientDataType::XUE_ZHAN_INDEX), open);
    EXPECT_EQ(data().get(ClientDataType::XUE_ZHAN_GATE_INFO), gate);
    EXPECT_EQ(data().get(ClientDataType::XUE_ZHAN_YESTERDAY_BUFFER), yesterday);
    EXPECT_EQ(data().get(ClientDataType::XUE_ZHAN_NODE_BUFFER), buff);
    EXPECT_EQ(data().get(ClientDataType::XUE_ZHAN_NODE_PRIZE), prize);
    // Null records and rankings with no window open change nothing.
    listener->onOpenResult(nullptr);
    listener->onPaiHang(made<battle::BattlePaiHang>());
    // The null reply has neither cleared nor replaced the index: the record stored before it is
    // still the one returned.
    EXPECT_EQ(data().get(ClientDataType::XUE_ZHAN_INDEX), open);
    EXPECT_FALSE(xueZhan().rankWindowOpen());
}

TEST_F(XueZhanDataManagerTest, TheRankingPrizeWaitsForTheBloodBattleCellAndShowsOnceTheLaterOneWinning) {
    bool cellCurrent = false;
    // The lambda holds cellCurrent by reference, so setting the variable later changes the hook's
    // answer without installing it again.
    xueZhan().hooks.bloodBattleCellCurrent = [&] { return cellCurrent; };
    auto first = made<battle::BattlePaihangPrize>();
    first->rank = 3;
    auto second = made<battle::BattlePaihangPrize>();
    second->rank = 1;
    xueZhan().onShowPaihangPrize(first);
    xueZhan().onShowPaihangPrize(second);
    EXPECT_TRUE(xueZhan().prizeHeld()) << "another cell is current: held";
    // The hook still answers false here, so it is this call, not a change of cell, that releases
    // the prize.
    xueZhan().showPaiHangRizeWindow();
    EXPECT_FALSE(xueZhan().prizeHeld()) << "shown once, then forgotten";
    // With nothing held the call is allowed and leaves the state as it was.
    xueZhan().showPaiHangRizeWindow();
    EXPECT_FALSE(xueZhan().prizeHeld());

    cellCurrent = true;
    xueZhan().onShowPaihangPrize(first);
    EXPECT_FALSE(xueZhan().prizeHeld()) << "the blood-battle cell is current: shown at once";
    EXPECT_FALSE(xueZhan().paihangPrizeClaimPending());
}

TEST_F(XueZhanDataManagerTest, LeavingAFightsResultMarksTheBattleAndAsksForTheNextStep) {
    // A win and a loss must take the same path: mark set, one step request, mark taken.
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        testsupport::UnsentRequests sent;
        // Cleared by hand so that the true read below can come from onBattleTowerEnd() alone.
        xueZhan().inBattle = false;
        data().hooks.onBattleTowerEnd(won);
        EXPECT_TRUE(xueZhan().inBattle);
        // The whole list is compared, so a second request or one of another kind fails too. The
        // recorder is new in each round, which keeps the won round's request out of the lost
        // one's.
        EXPECT_EQ(sent.all(), std::vector<std::string>{"blood battle step"});
        EXPECT_TRUE(data().hooks.takeXueZhanInBattle()) << "the page coming back takes the mark";
        EXPECT_FALSE(xueZhan().inBattle);
        // Taking reads and clears in one call: the first gives true, the second false, so one
        // fight is answered for once.
        EXPECT_FALSE(data().hooks.takeXueZhanInBattle());
    }
}

// No page came back from the cache before the answer (the page was built anew, or was disposed
// meanwhile): the answer itself takes the mark, so a later return from the cache asks for its
// own state instead of waiting under the busy overlay for an answer that came long ago.
TEST_F(XueZhanDataManagerTest, TheOpenAnswerTakesTheMarkOfALeftFight) {
    for (const bool decoded : {true, false}) {
        SCOPED_TRACE(decoded ? "an index" : "nothing decoded");
        testsupport::UnsentRequests sent;
        data().hooks.onBattleTowerEnd(false);
        // The mark has to be there first, or the false below would prove nothing.
        ASSERT_TRUE(xueZhan().inBattle);
        // A null index leaves the stored one alone but still takes the mark, so clearing it must
        // not depend on a decoded record.
        data().hooks.xueZhanData()->onOpenResult(decoded ? made<battle::BattleOpenInfo>() : nullptr);
        EXPECT_FALSE(xueZhan().inBattle);
        EXPECT_FALSE(data().hooks.takeXueZhanInBattle());
    }
}

TEST_F(XueZhanDataManagerTest, BoardsAreClampedToTheFourLineUpSizesAndRanksPastTwentyAreWords) {
    // Sizes below 5 give 5 and those above 8 give 8, with the values between kept: 0 becomes 5, 7
    // stays 7, 12 becomes 8.
    const std::vector<std::pair<int, int>> boards = {{0, 5}, {4, 5}, {5, 5}, {7, 7}, {8, 8}, {9, 8}, {12, 8}};
    for (const auto& [size, board] : boards) EXPECT_EQ(XueZhanDataManager::boardOf(size), board) << size;
    // The caller supplies the words, which replace the number from rank 21 on; rank 1 ignores them
    // and gives its number.
    EXPECT_EQ(XueZhanDataManager::rankText(20, "20开外"), "20");
    EXPECT_EQ(XueZhanDataManager::rankText(21, "20开外"), "20开外");
    EXPECT_EQ(XueZhanDataManager::rankText(1, "未进榜"), "1");

    testsupport::UnsentRequests sent;
    xueZhan().requestShowPaihang(11);
    xueZhan().requestGainPaihangPrize();
    EXPECT_EQ(sent.all(), (std::vector<std::string>{"blood battle ranking", "blood battle ranking prize"}));
    EXPECT_FALSE(xueZhan().paihangPrizeClaimPending()) << "a claim not sent waits for no answer";
}

}  // namespace
