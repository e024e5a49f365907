/*
 * Follows a player record through the data centre: initPlayerData loads it, stat pushes patch it
 * in place, and a delayed delivery then puts it into the store that screens read. The fixture
 * gives the hub timers that run on a hand-moved clock, so the tests can stand just before and just
 * after the delivery. It also writes a small level table into a temporary directory. Side effects
 * are read from the pop-up queue, the store's keys, a count of trace lines and a channel SDK that
 * records its calls.
 */
#include "client/game/dataCenter/DataCenter.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../../../engine/app/TempDir.h"
#include "client/common/dat/DatTool.h"

#include "client/croe/GameHandle.h"
#include "client/net/data/player/PlayerData.h"
#include "client/platforms/PlatformConfig.h"
#include "client/platforms/PlatformConstants.h"
#include "client/platforms/Platform_UC.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/UiStage.h"
#include "client/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "client/ui/displays/pop/LevelUpWindow.h"
#include "client/ui/displays/pop/YuanBaoNoticeWindow.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/app/ManualClock.h"
#include "engine/app/Timers.h"
#include "engine/codec/TableFile.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalChannelSdk.h"
#include "support/ScopedSession.h"

namespace {

using client::common::dat::DatTool;
using client::croe::GameHandle;
using client::game::dataCenter::ClientDataType;
using client::game::dataCenter::DataCenter;
using client::net::data::player::PlayerData;
using client::ui::components::KLPopUpManager;
using client::ui::components::VJBaseControl;
using client::ui::displays::pop::ChongZhiConfirmWindow;
using client::ui::displays::pop::LevelUpWindow;
using client::ui::displays::pop::YuanBaoNoticeWindow;
using Json = engine::codec::Json;

class DataCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The level table: rows for levels 1 to 5.
        Json sheet = Json::object();
        // The limit is the level plus one, so a row shows which level it was read for: level 3
        // gives 4, level 5 gives 6. Level 6 has no row.
        for (int level = 1; level <= 5; ++level) sheet[std::to_string(level)] = {{"team_limit", level + 1}};
        // The directory has to exist first: an ofstream does not create it, and would fail without
        // a word. The stream below is a temporary, so the file is closed and complete when its
        // statement ends.
        std::filesystem::create_directories(dir / "dat");
        const auto bytes = engine::codec::encodeTableFile(Json{{"Player", sheet}});
        std::ofstream(dir / "dat" / "Exp.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        DatTool::reset();
        // Answers every relative name with a path in the temporary directory, whether or not such
        // a file exists.
        DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
        // Hub timers wait on the manual clock, so nothing delayed fires until a test calls
        // after().
        hub().setTimerSource([this](int ms, std::function<void()> fire) { return timers.after(ms, std::move(fire)); });
        // The rebate queries, asked for without a server, leave a trace each.
        previousSink = engine::core::Trace::setSink([this](const std::string& line) {
            if (line == "no command client: recharge rebate not sent") ++czylQueries;
        });
    }
    static GameHandle& hub() { return GameHandle::getInstance(); }
    static DataCenter& data() { return hub().data(); }
    // The returned pointer is the object the data centre goes on patching, so tests read the
    // results of a push straight from it. The level is set before the load because the level row
    // is looked up from it.
    std::shared_ptr<PlayerData> loadPlayer(int level) {
        auto player = std::make_shared<PlayerData>();
        player->level = level;
        data().initPlayerData(player);
        return player;
    }
    void push(const char* stats) {
        const Json parsed = Json::parse(stats);
        data().updatePlayerState(&parsed);
    }
    // Moving the clock runs nothing by itself; fireDue() then runs the timers whose time has come.
    void after(int ms) {
        clock.advance(ms);
        timers.fireDue();
    }
    // What has been delivered to the store, as opposed to data().player, which is the live record.
    // The two differ while a delivery is pending.
    std::shared_ptr<PlayerData> storedPlayer() const { return data().getDataByType<PlayerData>("playerData"); }

    // The levels of the queued level-up windows, the one shown next first.
    static std::vector<int> levelUps() {
        // Each level is inserted at the front, which turns the queue's order round: windows met as
        // 2, then 3 come out as {3, 2}. Windows of other kinds are passed over.
        std::vector<int> levels;
        for (const VJBaseControl* window : KLPopUpManager::delayed())
            if (const auto* levelUp = dynamic_cast<const LevelUpWindow*>(window))
                levels.insert(levels.begin(), levelUp->level());
        return levels;
    }

    void TearDown() override {
        engine::core::Trace::setSink(previousSink);
        // The pop-up queue is reached through a shared instance, so windows left by one test would
        // be counted in the next.
        KLPopUpManager::getInstance().clearDelayPops();
        DatTool::reset();
        // Undoes the channel test's choice of platform, so that later tests do not load their
        // players as a channel build.
        client::platforms::PlatformConstants::platformFlag = 0;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    testsupport::ScopedSession session;
    TempDir dir;
    engine::app::ManualClock clock;
    // Built from the clock, which must therefore stay declared above it.
    engine::app::Timers timers{clock};
    engine::core::Trace::Sink previousSink;
    int czylQueries = 0;
};

// Each row loads a player, pushes one set of stats and checks the record at once, then the
// delivery. Id 4 sets yuanbao, 5 yinbi and 7 the level. Going from 4 to 5 queues one window and
// sends one rebate query, while going from 2 to 3 queues the window only. A push that repeats the
// level does neither.
TEST_F(DataCenterTest, StatPushesPatchThePlayerAndQueueTheLevelUpWhereTheLevelChanges) {
    struct Case {
        const char* name;
        int level;
        const char* stats;
        int yuanbao, yinbi, levelAfter;
        std::vector<int> levelUps;
        int czylQueries;
    };
    const Case cases[] = {
        {"gold and silver", 4, R"({"4": 120, "5": 3000})", 120, 3000, 4, {}, 0},
        {"fractions are cut", 4, R"({"4": 120.9})", 120, 0, 4, {}, 0},
        {"same level", 4, R"({"7": 4})", 0, 0, 4, {}, 0},
        {"up to the query level", 4, R"({"7": 5})", 0, 0, 5, {5}, 1},
        {"up below it", 2, R"({"7": 3})", 0, 0, 3, {3}, 0},
        {"only ignored ids", 4, R"({"9": 77, "13": 5, "x": 1})", 0, 0, 4, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the count and the queue are emptied before each, or one
        // row's level-up would be counted in the next.
        czylQueries = 0;
        KLPopUpManager::getInstance().clearDelayPops();
        const auto player = loadPlayer(c.level);
        push(c.stats);
        EXPECT_EQ(player->yuanbao, c.yuanbao);
        EXPECT_EQ(player->yinbi, c.yinbi);
        EXPECT_EQ(player->level, c.levelAfter);
        EXPECT_EQ(levelUps(), c.levelUps);
        // levelUps() skips other kinds of window, so the whole queue is counted too: a push must
        // not queue anything else.
        EXPECT_EQ(KLPopUpManager::delayCount(), c.levelUps.size());
        EXPECT_EQ(czylQueries, c.czylQueries);
        // The record goes to the screens once, a second after the push, whatever it held.
        EXPECT_NE(storedPlayer(), player);
        // Stops one millisecond short of the delay. In later rows the store still holds the
        // previous row's record, which is why the checks ask for a different pointer and not for
        // null.
        after(999);
        EXPECT_NE(storedPlayer(), player);
        after(1);
        EXPECT_EQ(storedPlayer(), player);
        EXPECT_FALSE(hub().hasPendingDelivery("playerData"));
    }
}

TEST_F(DataCenterTest, TheLevelRowFollowsTheLevelAndIsNoneBeyondTheTable) {
    loadPlayer(3);
    ASSERT_TRUE(data().playerDat);
    EXPECT_EQ(data().playerDat->team_limit, 4);
    push(R"({"7": 5})");
    ASSERT_TRUE(data().playerDat);
    EXPECT_EQ(data().playerDat->team_limit, 6);
    // One level past the last row must drop the row, not leave that of level 5 in place.
    push(R"({"7": 6})");
    EXPECT_FALSE(data().playerDat);
}

// Each push starts the wait again. With pushes at 0 and 600 ms, the first would be due at 1000,
// yet at 1200 nothing is stored; the record arrives at 1600, a full second after the second push,
// and carries its value, 2.
TEST_F(DataCenterTest, ABurstOfStatPushesDeliversTheRecordOnceAfterTheLast) {
    const auto player = loadPlayer(1);
    push(R"({"4": 1})");
    after(600);
    push(R"({"4": 2})");
    after(600);
    EXPECT_FALSE(data().getDataByType("playerData").isStored());
    after(400);
    EXPECT_EQ(storedPlayer(), player);
    EXPECT_EQ(player->yuanbao, 2);
}

// With no player loaded, neither real stats nor a null pointer may start a delivery. The 2000 ms
// are twice the usual wait, so a late one would show.
TEST_F(DataCenterTest, AStatPushBeforeAnyPlayerIsIgnored) {
    push(R"({"4": 120, "7": 9})");
    data().updatePlayerState(nullptr);
    after(2000);
    EXPECT_FALSE(hub().hasPendingDelivery("playerData"));
    EXPECT_FALSE(data().getDataByType("playerData").isStored());
    EXPECT_TRUE(levelUps().empty());
}

TEST_F(DataCenterTest, FirstRechargeAndVipNeedRefreshTheirWindows) {
    const auto player = loadPlayer(3);
    // Reads the store without moving the clock, so what it finds was put there during the push and
    // not by the delayed delivery.
    auto pushed = [](const auto& key) { return hub().data().get(key); };
    push(R"({"10": 60})");
    // The first recharge reaches the cash-shop page at once.
    EXPECT_EQ(pushed(ClientDataType::FIRST_PAY_DATA), player);
    // Empties the key, so that a second notice would be seen. The player stays loaded, and its
    // charge is now 60 instead of 0, so the next push is no first recharge.
    data().clearClintData();
    push(R"({"10": 90})");  // not the first recharge any more
    EXPECT_EQ(pushed(ClientDataType::FIRST_PAY_DATA), nullptr);
    EXPECT_EQ(player->yuanbao_charge, 90);
    EXPECT_EQ(pushed(ClientDataType::VIP_CHANGED_DATA), nullptr);
    push(R"({"14": 500, "8": 2})");
    EXPECT_EQ(pushed(ClientDataType::VIP_CHANGED_DATA), player);
    EXPECT_EQ(player->vip_levelup_need, 500);
    EXPECT_EQ(player->vip, 2);
}

// The offer depends on the earlier recharge: with none, a shortage opens ChongZhiConfirmWindow;
// once yuanbao_charge is 6, it opens YuanBaoNoticeWindow. Each window is removed before the next
// check so that it cannot be taken for a new one.
TEST_F(DataCenterTest, NotEnoughGoldOpensTheOfferThatFitsThePlayer) {
    engine::display::Stage stage(640, 960);
    client::ui::UiStage::set(&stage);
    const auto player = loadPlayer(3);
    player->yuanbao = 19;
    EXPECT_FALSE(data().checkYuanBaoEnough(20));
    EXPECT_NE(KLPopUpManager::getPopUpByClassName<ChongZhiConfirmWindow>(), nullptr);
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<YuanBaoNoticeWindow>(), nullptr);
    KLPopUpManager::removePopUpByClassName<ChongZhiConfirmWindow>();
    player->yuanbao_charge = 6;
    EXPECT_FALSE(data().checkYuanBaoEnough(20));
    EXPECT_NE(KLPopUpManager::getPopUpByClassName<YuanBaoNoticeWindow>(), nullptr);
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<ChongZhiConfirmWindow>(), nullptr);
    KLPopUpManager::removePopUpByClassName<YuanBaoNoticeWindow>();
    // Exactly the price is enough: 19 against 19 passes and opens nothing. The predicate below
    // accepts any window, so null means that none is open.
    EXPECT_TRUE(data().checkYuanBaoEnough(19));
    EXPECT_EQ(KLPopUpManager::findPopUp([](const auto&) { return true; }), nullptr);
    // The pop-ups go before the stage is unset, and the pointer is cleared because the stage is a
    // local that ends with this test.
    KLPopUpManager::resetForTests();
    client::ui::UiStage::set(nullptr);
}

// teamRes stands for any stored entry. Clearing removes it from the store, but data().player is
// held apart and must still be the same object.
TEST_F(DataCenterTest, ClearingTheStoreKeepsThePlayer) {
    const auto player = loadPlayer(3);
    data().saveClintData("teamRes", std::make_shared<Json>(Json::array()));
    data().clearClintData();
    EXPECT_FALSE(data().getDataByType("teamRes").isStored());
    EXPECT_EQ(data().player, player);
}

}  // namespace

namespace {

TEST_F(DataCenterTest, AChannelBuildReportsTheLoadedPlayersRoleToTheChannel) {
    using client::platforms::PlatformConstants;
    auto sdk = std::make_shared<engine::sdk::LocalChannelSdk>();
    // The platform and its services are set before the load, because initPlayerData is the call
    // that makes the report.
    PlatformConstants::platformFlag = PlatformConstants::PLATFORM_UC;
    client::platforms::Platform_UC::settings = {1234, 5678, "http://pay.example/"};
    client::platforms::PlatformConfig::setChannelServices(sdk, std::make_shared<engine::sdk::LocalAnalytics>());
    auto player = std::make_shared<PlayerData>();
    player->name = "Anne";
    player->level = 24;
    data().initPlayerData(player);

    const engine::sdk::RecordedCall* submit = nullptr;
    // Goes through every recorded call and keeps the last submission, since the SDK may have
    // recorded other calls as well.
    for (const auto& call : sdk->calls())
        if (call.name == "submitExtendData") submit = &call;
    ASSERT_NE(submit, nullptr);
    EXPECT_EQ(submit->args["kind"], "loginGameRole");
    // The role travels as JSON text inside the arguments, so it needs a parse of its own. The
    // level in it is a string, "24", not a number.
    const Json role = Json::parse(submit->args["data"].get<std::string>());
    EXPECT_EQ(role["roleName"], "Anne");
    EXPECT_EQ(role["roleLevel"], "24");
}

}  // namespace
