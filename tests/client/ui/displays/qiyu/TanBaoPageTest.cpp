// The dice board page: the die's path and face per roll, the silver text, and the roll chain on
// the stage's clock, driven by pushed replies (no command client: the requests only trace).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/Die.h"
#include "client/net/data/huodong/DieGain.h"
#include "client/net/data/huodong/DieRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/TanBaoManager.h"
#include "client/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"
#include "client/ui/displays/qiyu/tanbao/TanBaoItemIcon.h"
#include "client/ui/displays/qiyu/tanbao/TanBaoPage.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "support/RoadFixture.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::displays::qiyu::tanbao::TanBaoPage;
using Json = engine::codec::Json;
namespace huodong = client::net::data::huodong;

TEST(TanBaoPageRules, ThePathAndTheDieFaceFollowTheRoll) {
    struct Case {
        int oldPos, pos;
        std::vector<int> path;
        int face;
    };
    // A path holds both its ends and wraps from 19 to 0. The face is the number of steps, one less
    // than the path's length: 17 to 0 visits four squares and shows 3. Ten steps, from 10 to 0,
    // still show 6, the highest face. Equal positions mean no move, not a full lap.
    const Case cases[] = {
        {17, 0, {17, 18, 19, 0}, 3},      {10, 0, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0}, 6},
        {4, 9, {4, 5, 6, 7, 8, 9}, 5},    {0, 0, {0}, 0},
        {0, 6, {0, 1, 2, 3, 4, 5, 6}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.oldPos) + " to " + std::to_string(c.pos));
        EXPECT_EQ(TanBaoPage::pathOf(c.oldPos, c.pos), c.path);
        EXPECT_EQ(TanBaoPage::faceOf(c.oldPos, c.pos), c.face);
    }
}

TEST(TanBaoPageRules, SilverOverAMillionShowsInTenThousands) {
    // The limit itself keeps its digits; one more switches to units of 10000 with the remainder
    // dropped, so 1000001 becomes 100.
    EXPECT_EQ(TanBaoPage::silverText(1000000), "1000000");
    EXPECT_EQ(TanBaoPage::silverText(1000001), "100万");
    EXPECT_EQ(TanBaoPage::silverText(1500000), "150万");
    EXPECT_EQ(TanBaoPage::silverText(0), "0");
}

// Squares 0 to 4 run right along the top, 120 apart, 5 to 9 go down the right side, 10 to 14 run
// left along the bottom and 15 to 19 climb back. Square 10 lies 130 below square 9, ten more than
// a normal step.
TEST(TanBaoPageRules, TheRingRunsClockwiseWithTheBottomRowLower) {
    EXPECT_EQ(TanBaoPage::squareBox(0).x, 0);
    EXPECT_EQ(TanBaoPage::squareBox(4).x, 480);
    EXPECT_EQ(TanBaoPage::squareBox(9).y, 600);
    EXPECT_EQ(TanBaoPage::squareBox(10).x, 480);
    EXPECT_EQ(TanBaoPage::squareBox(10).y, 730);
    EXPECT_EQ(TanBaoPage::squareBox(14).x, 0);
    EXPECT_EQ(TanBaoPage::squareBox(19).y, 120);
}

class TanBaoPageTest : public testsupport::RoadFixture {
protected:
    // Set in the constructor so that the flag already holds when RoadFixture::SetUp runs.
    TanBaoPageTest() { packArt = true; }
    void SetUp() override {
        RoadFixture::SetUp();
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // fixture is destroyed. It goes in before the game starts, so that no roll request is
        // missed.
        previous = engine::core::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->level = 20;
        player->yuanbao = 500;
        player->yinbi = 1500000;
        store().initPlayerData(player);
        startGame();
        ui()->swapPage(client::ui::data::KLUiType::TANBAO_PAGE);
        // Waiting until the page is drawn also guarantees that the board pointer taken next is not
        // null.
        ASSERT_TRUE(framesUntil([] { return page<TanBaoPage>() && page<TanBaoPage>()->drawn(); }));
        board = page<TanBaoPage>();
    }
    void TearDown() override {
        engine::core::Trace::setSink(previous);
        RoadFixture::TearDown();
    }
    static client::game::dataCenter::DataCenter& store() { return client::croe::GameHandle::getInstance().data(); }
    // Goes through the game handle, the way a reply reaches the UI, instead of calling the page
    // directly.
    static void push(const Json& state) {
        auto record = std::make_shared<huodong::Die>();
        record->fromObject(state);
        client::croe::GameHandle::getInstance().sendDataToUI(ClientDataType::TANBAO_REQUEST, record);
    }
    // The board's state: the piece on `pos`, square i showing prize key i.
    static void pushState(int pos, int free) {
        Json choices = Json::array();
        for (int i = 0; i < TanBaoPage::SQUARES; ++i) choices.push_back(i);
        push(Json::object({{"free", free}, {"pos", pos}, {"choices", choices}}));
    }
    // Delivers the reply alone; a test has to send the request first, by requestRoll or the
    // ten-roll loop.
    static void roll(int oldPos, int pos, int free, const std::string& msg = "银币x20000") {
        auto record = std::make_shared<huodong::DieRes>();
        record->fromObject(Json::object({{"free", free}, {"pos", pos}, {"oldPos", oldPos}, {"msg", msg}}));
        client::croe::GameHandle::getInstance().sendDataToUI(ClientDataType::TANBAO_DIE, record);
    }
    // With no command client each request that gets through leaves one trace line, so counting
    // those lines counts the rolls. A refused request leaves none.
    int rollsSent() const {
        int sent = 0;
        for (const auto& line : traces)
            if (line.find("dice roll not sent") != std::string::npos) ++sent;
        return sent;
    }
    // Frames of the manual clock (no network: nothing is sent) until `n` rolls have reached
    // their completion, at most a minute of stage time.
    bool played(int n) {
        // 3600 steps of a sixtieth of a second make the minute. The clock moves first, then the
        // timers it made due fire, then the stage takes its turn.
        for (int frame = 0; frame < 3600; ++frame) {
            if (board->rollsPlayed() >= n) return true;
            clock.advance(1000.0 / 60);
            timers.fireDue();
            turn();
        }
        // Checked once more, since the roll may finish in the very last frame. The count covers
        // the whole life of the board, not just this call.
        return board->rollsPlayed() >= n;
    }

    engine::core::Trace::Sink previous;
    std::vector<std::string> traces;
    TanBaoPage* board = nullptr;
};

TEST_F(TanBaoPageTest, TheStateFillsTheSquaresWithSquareZeroShowingTheLastPrize) {
    pushState(4, 3);
    turns(40);
    ASSERT_NE(board->square(0), nullptr);
    ASSERT_TRUE(board->square(0)->itemInfo());
    // The keys pushed run from 0 to 19, so square 0 shows key 19, the last, while square 7 shows
    // its own key.
    EXPECT_EQ(board->square(0)->itemInfo()->index, 19);
    ASSERT_TRUE(board->square(7)->itemInfo());
    EXPECT_EQ(board->square(7)->itemInfo()->index, 7);
    EXPECT_EQ(board->freeText()->text(), "3");
    EXPECT_EQ(board->silverLabel()->text(), "150万");
    const auto corner = board->squareCorner(4);
    EXPECT_FLOAT_EQ(board->piece()->x(), corner.x + 3) << "the piece glides onto its square";
    EXPECT_FLOAT_EQ(board->piece()->y(), corner.y);
}

TEST_F(TanBaoPageTest, ARollWalksEachSquareAndTakesThePrize) {
    pushState(4, 3);
    turns(40);
    ASSERT_TRUE(board->requestRoll());
    EXPECT_EQ(rollsSent(), 1);
    EXPECT_TRUE(board->rolling());
    // The request is out but not yet answered, and that is enough for quit to be refused.
    board->quit();
    EXPECT_TRUE(noticed(TanBaoPage::BUSY)) << "quit is refused mid-chain";
    roll(4, 9, 2, "银币x50000");
    ASSERT_TRUE(played(1));
    EXPECT_EQ(board->walked(), (std::vector<int>{4, 5, 6, 7, 8, 9})) << "six tweens: settling on 4, then 5 to 9";
    EXPECT_EQ(board->dieFace(), "shaizi_5");
    EXPECT_TRUE(noticed("恭喜你获得银币x50000"));
    // Both the stored prize and its picture must go; the square itself stays on the board.
    EXPECT_FALSE(board->square(9)->itemInfo()) << "the landing square loses its prize";
    EXPECT_EQ(board->square(9)->getCell(), nullptr);
    EXPECT_EQ(board->freeText()->text(), "2");
}

TEST_F(TanBaoPageTest, AClosedLapAsksForTheBoardAndTheNextRollWaitsForIt) {
    pushState(17, 3);
    turns(40);
    ASSERT_TRUE(board->requestRoll());
    // Landing on 0 closes the lap. The board then holds back further rolls until a state arrives,
    // which the push below supplies.
    roll(17, 0, 2);
    ASSERT_TRUE(played(1));
    EXPECT_EQ(board->walked(), (std::vector<int>{17, 18, 19, 0}));
    EXPECT_EQ(board->dieFace(), "shaizi_3");
    EXPECT_TRUE(board->awaitingState());
    EXPECT_TRUE(notices.empty()) << "a closed lap shows no notice";
    EXPECT_FALSE(board->requestRoll()) << "no roll before the new lap's state";
    EXPECT_EQ(rollsSent(), 1);
    pushState(0, 2);
    turns(2);
    EXPECT_FALSE(board->awaitingState());
    EXPECT_TRUE(board->requestRoll());
    EXPECT_EQ(rollsSent(), 2);
}

TEST_F(TanBaoPageTest, TenRollsGoOneAfterAnotherAndStopAfterTheTenth) {
    pushState(0, 20);
    // Twenty free rolls cover the ten, and starting on 0 the piece ends on 10, so no lap closes
    // and no wait for a new state interrupts the loop.
    turns(40);
    board->autoRequestTen();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // The first request comes from autoRequestTen, each later one from the completion of the
        // roll before, so i + 1 are out before reply i is given.
        ASSERT_EQ(rollsSent(), i + 1) << "each roll goes out only after the last one's completion";
        ASSERT_TRUE(board->looping());
        roll(i, i + 1, 19 - i, "元宝x20");
        ASSERT_TRUE(played(i + 1));
    }
    EXPECT_EQ(rollsSent(), 10);
    EXPECT_FALSE(board->looping());
    // The counter is back at ten, ready for another run, rather than left at zero.
    EXPECT_EQ(board->autoLeft(), 10);
    EXPECT_FALSE(board->rolling());
}

// No request precedes the reply: its arrival alone opens the window. The tally is kept in order,
// with its zero entry.
TEST_F(TanBaoPageTest, TheGainsReplyStoresTheTallyAndOpensTheWindow) {
    auto gains = std::make_shared<huodong::DieGain>();
    gains->fromObject(Json::object({{"gains", Json::array({1, 2, 0})}}));
    client::croe::GameHandle::getInstance().sendDataToUI(ClientDataType::TANBAO_GAIN, gains);
    ASSERT_TRUE(framesUntil([] { return popUp<client::ui::displays::qiyu::tanbao::TanBaoGainwidow>() != nullptr; }));
    ASSERT_TRUE(client::ui::data::tanbaoData().gains);
    EXPECT_EQ(*client::ui::data::tanbaoData().gains, (std::vector<int>{1, 2, 0}));
}

}  // namespace
