// The reply listeners of the welfare activities: which replies trace, which key each one lands
// under, and which go to the hub's model.
#include "../ui/UiFixture.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModCanBai.h"
#include "client/game/mod/ModChiji.h"
#include "client/game/mod/ModContinuousLogin.h"
#include "client/game/mod/ModCzHuodong.h"
#include "client/game/mod/ModFudi.h"
#include "client/game/mod/ModLTHuodong.h"
#include "client/game/mod/ModLevelPrize.h"
#include "client/game/mod/ModZhidian.h"
#include "client/net/data/huodong/CanBaiQueryResult.h"
#include "client/net/data/huodong/ChiJiRes.h"
#include "client/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "client/net/data/huodong/ContinuousLoginQueryResult.h"
#include "client/net/data/huodong/FudiGainResult.h"
#include "client/net/data/huodong/FudiQueryResult.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/net/data/huodong/ZhidianQueryResult.h"
#include "client/net/data/huodong/cz/ConsumeHuodongGainRes.h"
#include "client/net/data/huodong/cz/ConsumeHuodongQueryRes.h"
#include "client/net/data/huodong/cz/ConsumeRankList.h"
#include "client/net/data/huodong/cz/MonthCardHuodongQueryRes.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/QiYuDataManager.h"
#include "engine/core/Trace.h"

namespace {

using client::game::dataCenter::ClientDataType;
using Json = engine::codec::Json;
namespace huodong = client::net::data::huodong;
namespace mod = client::game::mod;

// Makes a record the way a reply would, by filling a new one from JSON. The default empty object
// leaves the record with whatever fromObject makes of missing members. It returns a shared
// pointer, so a test can later check that the store holds this very object and not just an equal
// one.
template <class Record>
std::shared_ptr<Record> made(const Json& object = Json::object()) {
    auto record = std::make_shared<Record>();
    record->fromObject(object);
    return record;
}

// Catches trace lines in a list for the length of one test. The listeners are made without
// arguments and called directly, with no packet or processor in between, so what they did is read
// from two places: this list and the hub's data store.
class WelfareModsTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The sink is shared by the whole process, so the one it replaces is kept for TearDown.
        // The lambda writes into this fixture's list and must not stay installed longer than the
        // fixture lives.
        previous = engine::core::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        // Put back before the base class tears down, so lines traced from there on no longer go
        // into this test's list.
        engine::core::Trace::setSink(previous);
        UiFixture::TearDown();
    }
    static client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }
    // Searching backwards from position 0 can match only at the very start of a line, so this is a
    // prefix test. "onQueryResult" matches both the bare name and the name followed by the
    // record's text. One matching line is enough.
    bool tracedStarting(const std::string& head) const {
        for (const auto& line : traces)
            if (line.rfind(head, 0) == 0) return true;
        return false;
    }

    engine::core::Trace::Sink previous;
    std::vector<std::string> traces;
};

// Runs the rows in order against one store that is not cleared between them. Where two rows share
// a key, landed therefore compares pointers: a plain null check would already be met by the record
// of the earlier row.
TEST_F(WelfareModsTest, EachReplyTracesAsItsTableSaysAndLandsUnderItsKey) {
    mod::ModChiji chiji;
    mod::ModFudi fudi;
    mod::ModCzHuodong cz;
    mod::ModLevelPrize levelPrize;
    mod::ModCanBai canBai;
    mod::ModZhidian zhidian;
    struct Case {
        const char* what;
        std::function<void()> reply;
        const char* trace;  // null: no trace at all
        std::function<bool()> landed;
    };
    // Two separate objects for the one meal key. After the first row the key must hold query,
    // after the second eaten, which shows that the later reply replaces the earlier.
    const auto query = made<huodong::ChiJiRes>({{"eat", 0}});
    const auto eaten = made<huodong::ChiJiRes>({{"eat", 1}});
    // Both month card records are filled from the same empty object, so only their addresses tell
    // them apart.
    const auto card = made<huodong::cz::MonthCardHuodongQueryRes>();
    const auto bought = made<huodong::cz::MonthCardHuodongQueryRes>();
    // Each row holds two callables that run later in the loop, so landed looks at the store after
    // its reply. In the rows that trace only, landed is true when the key is still empty.
    const Case cases[] = {
        {"meal query", [&] { chiji.onQueryResult(query); }, "onQueryResult",
         [&] { return hub().data().get(ClientDataType::LA_MIAN_DATA) == query; }},
        {"meal eaten: the same key, the last one stays", [&] { chiji.onEatResult(eaten); }, "onEatResult",
         [&] { return hub().data().get(ClientDataType::LA_MIAN_DATA) == eaten; }},
        {"treasure land", [&] { fudi.onQueryResult(made<huodong::FudiQueryResult>()); }, "onQueryResult",
         [] { return hub().data().get(ClientDataType::LANGHUANFUDI_QUERY) != nullptr; }},
        {"treasure dug", [&] { fudi.onGainResult(made<huodong::FudiGainResult>()); }, "onGainResult",
         [] { return hub().data().get(ClientDataType::LANGHUANFUDI_RESULT) != nullptr; }},
        {"month card query", [&] { cz.onQueryMonthCardHuodongRes(card); }, "onQueryMonthCardHuodongRes",
         [&] { return hub().data().get(ClientDataType::MONTH_CARD_QUERY) == card; }},
        {"month card bought answers under the query's key", [&] { cz.onQueryMonthCardHuodongRes(bought); },
         "onQueryMonthCardHuodongRes", [&] { return hub().data().get(ClientDataType::MONTH_CARD_QUERY) == bought; }},
        {"spending ranks trace only", [&] { cz.onQueryConsumeRankListRes(made<huodong::cz::ConsumeRankList>()); },
         "onQueryConsumeRankListRes", [] { return hub().data().get(ClientDataType::CONSUME_REBATE_QUERY) == nullptr; }},
        {"rank prize traces only", [&] { cz.onGainConsumeRankPrizeRes(made<huodong::cz::ConsumeHuodongGainRes>()); },
         "onGainConsumeRankPrizeRes", [] { return hub().data().get(ClientDataType::CONSUME_REBATE_GAIN) == nullptr; }},
        {"level prizes go through the hub's model",
         [&] {
             levelPrize.onQueryResult(made<huodong::LevelPrizeQueryRes>({{"levels", Json::array({3})}}));
         },
         "onQueryResult", [] { return hub().data().get(ClientDataType::LEVEL_PRIZE_DATA) != nullptr; }},
        {"maintenance through the model", [&] { canBai.onQueryResult(made<huodong::CanBaiQueryResult>()); },
         "onQueryResult", [] { return hub().data().get(ClientDataType::CANBAI_QUERY_RESULT) != nullptr; }},
        {"guidance through the model, stamped", [&] { zhidian.onQueryResult(made<huodong::ZhidianQueryResult>()); },
         "onQueryResult", [] { return hub().data().get(ClientDataType::ZHIDIAN_DATA) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Several rows expect the same head, "onQueryResult". Without this, a line left by an
        // earlier row would pass for the trace of the current one.
        traces.clear();
        c.reply();
        // The failure text shows the first line that was traced. The empty case is tested first
        // because front() on an empty vector is undefined.
        EXPECT_TRUE(tracedStarting(c.trace)) << (traces.empty() ? "no trace" : traces.front());
        EXPECT_TRUE(c.landed());
    }
}

TEST_F(WelfareModsTest, ALoginStreakClaimShowsItsPrizesBeforeTheCellsHearOfItAndNeitherTraces) {
    mod::ModContinuousLogin streak;
    // Two default results are enough here: the list is expected to be stored whole, as the size
    // check below shows.
    streak.onQueryResult(std::vector<huodong::ContinuousLoginQueryResult>(2));
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0], "onQueryResult") << "the name alone";
    EXPECT_EQ(hub().data().get(ClientDataType::CONTINUOUS_LANDING_RESULT)->size(), 2u);

    traces.clear();
    // The prizes are put in place before the claim reply comes in, as that reply is a default-made
    // result into which the test puts no prize.
    client::ui::data::qiyuData().loginGains = {{.index = 1, .type = "yuanBao", .id = 0, .count = 20}};
    streak.onGainResult(std::vector<huodong::ContinuousLoginPrizeResult>(1));
    EXPECT_TRUE(client::ui::components::Loading::isLoading()) << "the prizes of the tapped day are being shown";
    EXPECT_EQ(hub().data().get(ClientDataType::CONTINUOUS_PRIZE_RESULT)->size(), 1u);
    EXPECT_FALSE(tracedStarting("onGainResult")) << "a claim writes no trace";
}

// The listener gets two plain numbers, while the store takes objects, so they must arrive as one
// JSON object with named members.
TEST_F(WelfareModsTest, TheTimedActivitiesCountIsWrappedIntoAnObject) {
    mod::ModLTHuodong timed;
    // A count of 0 is used on purpose: it must still be stored as {"num": 0, "open": 1} and not be
    // taken for nothing to report.
    timed.handleLTGainNum(0, 1);
    const auto count = hub().data().get(ClientDataType::REWARD_ITEMS_UPDATE);
    ASSERT_TRUE(count);
    // Compares by content, so member names and values both count, and an extra member would fail.
    // The inner parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces.
    EXPECT_EQ(*count, (Json{{"num", 0}, {"open", 1}}));
    EXPECT_TRUE(traces.empty());
}

}  // namespace
