// The reply listeners of the chance games and the battle activities: which replies trace, the
// key each one lands under, and the replies whose managers come later reaching them through the
// data centre's hooks (a skipped trace while a hook is unset).
#include "../ui/UiFixture.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModBattle.h"
#include "client/game/mod/ModCaiQuan.h"
#include "client/game/mod/ModDie.h"
#include "client/game/mod/ModTea.h"
#include "client/game/mod/ModWorldBoss.h"
#include "client/game/mod/ModXuyuan.h"
#include "client/game/mod/ModZhaoCai.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/battle/BattleGateInfo.h"
#include "client/net/data/battle/BattleNodeBuff.h"
#include "client/net/data/battle/BattleNodePrize.h"
#include "client/net/data/battle/BattleOpenInfo.h"
#include "client/net/data/battle/BattlePaiHang.h"
#include "client/net/data/battle/BattlePaihangPrize.h"
#include "client/net/data/battle/BattleResult.h"
#include "client/net/data/battle/BattleYestodayBuff.h"
#include "client/net/data/huodong/CaiQuanDoResult.h"
#include "client/net/data/huodong/CaiQuanQueryReuslt.h"
#include "client/net/data/huodong/Die.h"
#include "client/net/data/huodong/DieGain.h"
#include "client/net/data/huodong/DieOpenRes.h"
#include "client/net/data/huodong/DieRes.h"
#include "client/net/data/huodong/TeaQueryResult.h"
#include "client/net/data/huodong/XuyuanData.h"
#include "client/net/data/huodong/XuyuanRes.h"
#include "client/net/data/huodong/ZhaoCaiMessege.h"
#include "client/net/data/huodong/ZhaoCaiRes.h"
#include "client/net/data/huodong/ZhaoCaiResult.h"
#include "client/net/data/worldboss/WorldBossActivePaiHang.h"
#include "client/net/data/worldboss/WorldBossAttackInfo.h"
#include "client/net/data/worldboss/WorldBossFightPrize.h"
#include "client/net/data/worldboss/WorldBossOpenInfo.h"
#include "client/net/data/worldboss/WorldBossPaiHang.h"
#include "client/net/data/worldboss/WorldBossPaihangPrize.h"
#include "client/net/data/worldboss/WorldBossPlayerInfo.h"
#include "client/net/data/worldboss/WorldBossSummary.h"
#include "engine/core/Trace.h"

namespace {

using client::game::dataCenter::ClientDataType;
using Json = engine::codec::Json;
namespace huodong = client::net::data::huodong;
namespace worldboss = client::net::data::worldboss;
namespace battle = client::net::data::battle;
namespace mod = client::game::mod;

// Builds a record the way the tests need it: filled through fromObject, with an empty object by
// default. A record type used with the default must therefore accept input in which all its fields
// are missing.
template <class Record>
std::shared_ptr<Record> made(const Json& object = Json::object()) {
    // Shared ownership lets a test hand the record to a listener and keep its own pointer, which
    // it later compares with the stored one.
    auto record = std::make_shared<Record>();
    record->fromObject(object);
    return record;
}

// Collects trace lines for the tests and undoes their changes to shared state. The listeners write
// to the one GameHandle, which outlives a single test, so hooks and the trace sink have to be put
// back after each of them.
class ChanceGameModsTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        // The base goes first, so trace lines written during its setup do not end up in the list.
        UiFixture::SetUp();
        // The sink captures this fixture, so it must not stay installed after the test; the one it
        // replaces is kept for TearDown.
        previous = engine::core::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        // Hooks set by the tests capture local variables by reference. Those are gone when the
        // test body ends, so a hook left in place would reach into dead objects at the next reply.
        // A test that sets another hook has to add it here.
        auto& hooks = hub().data().hooks;
        hooks.xueZhanData = nullptr;
        hooks.caiQuanOnUpdateQueryResult = nullptr;
        hooks.caiQuanOnCaiQuanResult = nullptr;
        hooks.qiyuOnXuyuanResult = nullptr;
        hooks.druskOnPaiHang = nullptr;
        hooks.druskShowFightPrize = nullptr;
        hooks.druskShowPaihangPrize = nullptr;
        hooks.druskShowSummary = nullptr;
        // Restored before the base tears down, so lines traced from there on no longer go to this
        // fixture.
        engine::core::Trace::setSink(previous);
        UiFixture::TearDown();
    }
    static client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }
    template <class Record>
    static bool stored(const client::ui::kit::UiKey<Record>& key, const std::shared_ptr<Record>& record) {
        // Compares pointers, not contents: the data centre must hold the very record that was
        // passed in. Key and record share one type parameter, so pairing a key with a record of
        // another type does not compile.
        return hub().data().get(key) == record;
    }

    // The sink that was active before the test.
    engine::core::Trace::Sink previous;
    // Trace lines in the order they were written. Tests clear it before a step to count that step
    // alone.
    std::vector<std::string> traces;
};

// Runs through five listeners with one table. Each row sends a reply and looks it up under the key
// it should land in, then the loop checks what was traced.
TEST_F(ChanceGameModsTest, EachKeyReplyLandsUnderItsKeyTracedAsItsRowSays) {
    mod::ModDie die;
    mod::ModZhaoCai slot;
    mod::ModXuyuan prayer;
    mod::ModTea fishing;
    mod::ModWorldBoss boss;
    struct Case {
        const char* what;
        // Does both halves of a row: it passes the record to the listener and reports whether the
        // key now holds it.
        std::function<bool()> replyLands;
        const char* trace;  // null: no trace at all
    };
    // The records are made before the table because its lambdas capture them by reference and need
    // the same pointer for sending and for comparing.
    const auto open = made<huodong::DieOpenRes>({{"free", 3}});
    const auto board = made<huodong::Die>();
    const auto rolled = made<huodong::DieRes>();
    const auto gains = made<huodong::DieGain>();
    const auto fortune = made<huodong::ZhaoCaiRes>();
    const auto spun = made<huodong::ZhaoCaiResult>();
    const auto line = made<huodong::ZhaoCaiMessege>();
    const auto prayers = made<huodong::XuyuanData>();
    const auto tea = made<huodong::TeaQueryResult>();
    // Has the same type and the same empty contents as the fishing state, but is a separate
    // object. Both land under one key, so only comparing pointers shows that the bait reply
    // replaced the earlier record.
    const auto bait = made<huodong::TeaQueryResult>();
    const auto trip = made<huodong::TeaQueryResult>();
    const auto coupons = made<huodong::TeaQueryResult>();
    const auto bossState = made<worldboss::WorldBossOpenInfo>();
    const auto entered = made<worldboss::WorldBossPlayerInfo>();
    const auto attack = made<worldboss::WorldBossAttackInfo>();
    const auto live = made<worldboss::WorldBossActivePaiHang>();
    // Rows run in order on the same data centre, so a later row may overwrite a key of an earlier
    // one. Each checks its key right after its own reply, which keeps the rows independent.
    const Case cases[] = {
        {"dice cell",
         [&] {
             die.onOpenResult(open);
             return stored(ClientDataType::TANBAO_OPEN, open);
         },
         "onOpenResult"},
        {"board",
         [&] {
             die.onQueryResult(board);
             return stored(ClientDataType::TANBAO_REQUEST, board);
         },
         "onQueryResult"},
        {"roll",
         [&] {
             die.onDieResult(rolled);
             return stored(ClientDataType::TANBAO_DIE, rolled);
         },
         "onDieResult"},
        {"gains",
         [&] {
             die.onGainResult(gains);
             return stored(ClientDataType::TANBAO_GAIN, gains);
         },
         "onGainResult"},
        {"slot state",
         [&] {
             slot.onQueryResult(fortune);
             return stored(ClientDataType::ZHAOCAI_QUERY, fortune);
         },
         nullptr},
        {"spin",
         [&] {
             slot.onZhaoCaiResult(spun);
             return stored(ClientDataType::ZHAOCAI_RESULT, spun);
         },
         nullptr},
        {"message",
         [&] {
             slot.onZhaoCaiMessege(line);
             return stored(ClientDataType::ZHAOCAI_MSG, line);
         },
         nullptr},
        {"prayer state",
         [&] {
             prayer.onQueryResult(prayers);
             return stored(ClientDataType::XU_YUAN_DATA, prayers);
         },
         "onQueryResult"},
        {"fishing state",
         [&] {
             fishing.onQueryTea(tea);
             return stored(ClientDataType::KAOROU_DIANCAN_RES, tea);
         },
         "onQueryTea"},
        {"bait: the state's key",
         [&] {
             fishing.onRequestChooseTeaBag(bait);
             return stored(ClientDataType::KAOROU_DIANCAN_RES, bait);
         },
         "onRequestChooseTeaBag"},
        {"trip",
         [&] {
             fishing.onRequestDrink(trip);
             return stored(ClientDataType::KAOROU_KAICHI_RES, trip);
         },
         "onRequestDrink"},
        {"exchange",
         [&] {
             fishing.onRequestExchange(coupons);
             return stored(ClientDataType::KAOROU_DUIHUAN_RES, coupons);
         },
         "onRequestExchange"},
        {"boss state",
         [&] {
             boss.onOpenResult(bossState);
             return stored(ClientDataType::DRUSKLAIXI_OPEN, bossState);
         },
         "onOpenResult"},
        {"boss fight",
         [&] {
             boss.onEnterFight(entered);
             return stored(ClientDataType::DRUSKLAIXI_ENTERFIGHT, entered);
         },
         "onEnterFight"},
        {"an attack",
         [&] {
             boss.onPlayerFight(attack);
             return stored(ClientDataType::DRUSKLAIXI_PLAYERINFO, attack);
         },
         "onPlayerFight"},
        {"live ranking",
         [&] {
             boss.onActivePaiHang(live);
             return stored(ClientDataType::DRUSKLAIXI_ACTIVEPAIHANG, live);
         },
         "onActivePaiHang"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the count of one line would include the traces of earlier rows.
        traces.clear();
        // The reply is sent inside this call, so it has to come before the trace checks.
        EXPECT_TRUE(c.replyLands());
        if (c.trace) {
            // Stops the test on a wrong count, since the next line reads the first entry.
            ASSERT_EQ(traces.size(), 1U);
            // A search backwards from position 0 can match only at the start, so this tests a
            // prefix. The text after the method name is left open.
            EXPECT_EQ(traces[0].rfind(c.trace, 0), 0U) << traces[0];
        } else {
            // The message is built only on failure, when the list has an entry, so front() is not
            // called on an empty list.
            EXPECT_TRUE(traces.empty()) << traces.front();
        }
    }
}

// The slot state must hold a local time. The server's initTime of 5 is far below the current clock
// in milliseconds, so the check fails if that value survives.
TEST_F(ChanceGameModsTest, TheSlotStateCarriesItsArrivalTimeWhateverTheServerSent) {
    auto state = std::make_shared<huodong::ZhaoCaiRes>();
    // Read before the record is filled, so the check holds whether the time is set while parsing
    // or when the listener gets the reply.
    const auto before = client::net::data::ArrivalClock::nowMs();
    state->fromObject({{"left", 2}, {"initTime", 5}});
    // A temporary listener is enough, because the record is kept by the data centre and not by the
    // listener.
    mod::ModZhaoCai().onQueryResult(state);
    // At least, not equal: the clock may move on between the two readings.
    EXPECT_GE(hub().data().get(ClientDataType::ZHAOCAI_QUERY)->initTime, before);
}

// Each row runs twice, first with its hook unset and then with it set, which covers both ways a
// listener can go.
TEST_F(ChanceGameModsTest, RepliesOfLaterManagersGoThroughTheirHooksOrAreSkipped) {
    mod::ModCaiQuan stakes;
    mod::ModXuyuan prayer;
    mod::ModWorldBoss boss;
    auto& hooks = hub().data().hooks;
    // Filled by the hooks, which hold it by reference.
    std::vector<std::string> calls;
    struct Case {
        const char* what;
        // Sets the row's hook. The lambdas take auto, so one form fits hooks with different record
        // types.
        std::function<void()> connect;
        std::function<void()> reply;
        // The whole expected line, compared in full and not as a prefix.
        const char* skipped;
    };
    const Case cases[] = {
        {"stakes offers", [&] { hooks.caiQuanOnUpdateQueryResult = [&](auto) { calls.push_back("offers"); }; },
         [&] { stakes.onQueryResult(made<huodong::CaiQuanQueryReuslt>()); },
         "onQueryResult: no stakes game manager yet, skipped"},
        {"stakes outcome", [&] { hooks.caiQuanOnCaiQuanResult = [&](auto) { calls.push_back("outcome"); }; },
         [&] { stakes.onDoResult(made<huodong::CaiQuanDoResult>()); },
         "onDoResult: no stakes game manager yet, skipped"},
        {"prayer outcome", [&] { hooks.qiyuOnXuyuanResult = [&](auto) { calls.push_back("prayed"); }; },
         [&] { prayer.onXuyuanResult(made<huodong::XuyuanRes>()); }, "onXuyuanResult: no prayer yet, skipped"},
        {"boss ranking", [&] { hooks.druskOnPaiHang = [&](auto) { calls.push_back("ranking"); }; },
         [&] { boss.onPaiHang(made<worldboss::WorldBossPaiHang>()); }, "onPaiHang: no world-boss manager yet, skipped"},
        {"attack prize", [&] { hooks.druskShowFightPrize = [&](auto) { calls.push_back("fight prize"); }; },
         [&] { boss.onShowFightPrize(made<worldboss::WorldBossFightPrize>()); },
         "onShowFightPrize: no world-boss manager yet, skipped"},
        {"ranking prize", [&] { hooks.druskShowPaihangPrize = [&](auto) { calls.push_back("ranking prize"); }; },
         [&] { boss.onShowPaihangPrize(made<worldboss::WorldBossPaihangPrize>()); },
         "onShowPaihangPrize: no world-boss manager yet, skipped"},
        {"summary", [&] { hooks.druskShowSummary = [&](auto) { calls.push_back("summary"); }; },
         [&] { boss.onShowSummary(made<worldboss::WorldBossSummary>()); },
         "onShowSummary: no world-boss manager yet, skipped"},
    };
    // The composed game sets the stakes game's, the prayer's and the world boss's hooks; unset,
    // their replies are skipped as the others are.
    hooks.caiQuanOnUpdateQueryResult = nullptr;
    hooks.caiQuanOnCaiQuanResult = nullptr;
    hooks.qiyuOnXuyuanResult = nullptr;
    hooks.druskOnPaiHang = nullptr;
    hooks.druskShowFightPrize = nullptr;
    hooks.druskShowPaihangPrize = nullptr;
    hooks.druskShowSummary = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        traces.clear();
        c.reply();
        // Guards the access to the second entry. Two lines also mean that the record is traced
        // even when nobody takes it.
        ASSERT_EQ(traces.size(), 2U) << "the record's trace, then the skip";
        EXPECT_EQ(traces[1], c.skipped);
        // Hooks of earlier rows stay connected. Starting from an empty list, a count of one shows
        // that this reply reached a single hook and did not also set off another.
        calls.clear();
        // Comes after the skip check, which needs the hook unset. The same reply is then sent
        // again with a new record.
        c.connect();
        c.reply();
        EXPECT_EQ(calls.size(), 1U);
    }
}

// Stands in for the blood-battle manager. Each method ignores its record and adds a label of its
// own, so the list shows which methods were called and in what order.
struct RecordingBloodBattle : client::net::client::listeners::IBattleListener {
    std::vector<std::string> calls;
    void onOpenResult(std::shared_ptr<battle::BattleOpenInfo>) override { calls.push_back("open"); }
    void onShowGate(std::shared_ptr<battle::BattleGateInfo>) override { calls.push_back("gate"); }
    void onBattleFail(std::shared_ptr<battle::BattleResult>) override { calls.push_back("fail"); }
    void onShowYestodayBuff(std::shared_ptr<battle::BattleYestodayBuff>) override { calls.push_back("yesterday"); }
    void onShowNodeBuff(std::shared_ptr<battle::BattleNodeBuff>) override { calls.push_back("buff"); }
    void onPaiHang(std::shared_ptr<battle::BattlePaiHang>) override { calls.push_back("ranking"); }
    void onShowNodePrize(std::shared_ptr<battle::BattleNodePrize>) override { calls.push_back("node prize"); }
    void onShowPaihangPrize(std::shared_ptr<battle::BattlePaihangPrize>) override { calls.push_back("rank prize"); }
};

// Here one hook serves all eight replies: it returns a manager, and the listener calls the method
// on it that has the same name as its own. The games above use a separate hook for each reply.
TEST_F(ChanceGameModsTest, BloodBattleRepliesReachItsManagerByNameTraced) {
    mod::ModBattle listener;
    // The composition sets the hook; unset, the row is skipped.
    hub().data().hooks.xueZhanData = nullptr;
    listener.onOpenResult(made<battle::BattleOpenInfo>());
    // The record's trace comes first and the skip line second; the count is asserted because the
    // next line reads index 1.
    ASSERT_EQ(traces.size(), 2U);
    EXPECT_EQ(traces[1], "onOpenResult: no blood-battle manager yet, skipped");

    RecordingBloodBattle manager;
    // The hook hands out a plain pointer to a local object and owns nothing. TearDown clears it
    // before another test can ask for the manager.
    hub().data().hooks.xueZhanData = [&manager] { return &manager; };
    // Drops the two lines of the skipped reply, so that the final count covers the eight calls
    // below.
    traces.clear();
    listener.onOpenResult(made<battle::BattleOpenInfo>());
    listener.onShowGate(made<battle::BattleGateInfo>());
    listener.onBattleFail(made<battle::BattleResult>());
    listener.onShowYestodayBuff(made<battle::BattleYestodayBuff>());
    listener.onShowNodeBuff(made<battle::BattleNodeBuff>());
    listener.onPaiHang(made<battle::BattlePaiHang>());
    listener.onShowNodePrize(made<battle::BattleNodePrize>());
    listener.onShowPaihangPrize(made<battle::BattlePaihangPrize>());
    // Comparing the whole list catches a reply that is lost, sent twice or passed to the wrong
    // method.
    EXPECT_EQ(manager.calls, (std::vector<std::string>{"open", "gate", "fail", "yesterday", "buff", "ranking",
                                                       "node prize", "rank prize"}));
    // Eight replies give eight lines, so none of them added a skip line now that a manager is
    // there.
    EXPECT_EQ(traces.size(), 8U) << "each traces its record";
}

}  // namespace
