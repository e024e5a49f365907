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
#include "engine/app/ManualClock.h"
#include "engine/app/Timers.h"
#include "engine/codec/TableFile.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalChannelSdk.h"
#include "support/ScopedSession.h"

namespace {

using client::common::dat::DatTool;
using client::croe::GameHandle;
using client::game::dataCenter::DataCenter;
using client::net::data::player::PlayerData;
using client::ui::components::KLPopUpManager;
using client::ui::components::VJBaseControl;
using Json = engine::codec::Json;

class DataCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The level table: rows for levels 1 to 5.
        Json sheet = Json::object();
        for (int level = 1; level <= 5; ++level) sheet[std::to_string(level)] = {{"team_limit", level + 1}};
        std::filesystem::create_directories(dir / "dat");
        const auto bytes = engine::codec::encodeTableFile(Json{{"Player", sheet}});
        std::ofstream(dir / "dat" / "Exp.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        DatTool::reset();
        DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
        hub().setTimerSource([this](int ms, std::function<void()> fire) { return timers.after(ms, std::move(fire)); });
        data().hooks.createLevelUpWindow = [this](int level) {
            levelUps.push_back(level);
            return std::make_unique<VJBaseControl>();
        };
        data().hooks.requestOpenCZYLWindow = [this](bool) { ++czylQueries; };
    }
    static GameHandle& hub() { return GameHandle::getInstance(); }
    static DataCenter& data() { return hub().data(); }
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
    void after(int ms) {
        clock.advance(ms);
        timers.fireDue();
    }
    std::shared_ptr<PlayerData> storedPlayer() const { return data().getDataByType<PlayerData>("playerData"); }

    void TearDown() override {
        DatTool::reset();
        client::platforms::PlatformConstants::platformFlag = 0;
    }

    testsupport::ScopedSession session;
    TempDir dir;
    engine::app::ManualClock clock;
    engine::app::Timers timers{clock};
    std::vector<int> levelUps;
    int czylQueries = 0;
};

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
        levelUps.clear();
        czylQueries = 0;
        KLPopUpManager::getInstance().clearDelayPops();
        const auto player = loadPlayer(c.level);
        push(c.stats);
        EXPECT_EQ(player->yuanbao, c.yuanbao);
        EXPECT_EQ(player->yinbi, c.yinbi);
        EXPECT_EQ(player->level, c.levelAfter);
        EXPECT_EQ(levelUps, c.levelUps);
        EXPECT_EQ(KLPopUpManager::delayCount(), c.levelUps.size());
        EXPECT_EQ(czylQueries, c.czylQueries);
        // The record goes to the screens once, a second after the push, whatever it held.
        EXPECT_NE(storedPlayer(), player);
        after(999);
        EXPECT_NE(storedPlayer(), player);
        after(1);
        EXPECT_EQ(storedPlayer(), player);
        EXPECT_FALSE(hub().hasPendingDelivery("playerData"));
    }
}

TEST_F(DataCenterTest, TheLevelRowFollowsTheLevelAndIsNoneBeyondTheTable) {
    loadPlayer(3);
    ASSERT_NE(data().playerDat, nullptr);
    EXPECT_EQ((*data().playerDat)["team_limit"], 4);
    push(R"({"7": 5})");
    ASSERT_NE(data().playerDat, nullptr);
    EXPECT_EQ((*data().playerDat)["team_limit"], 6);
    push(R"({"7": 6})");
    EXPECT_EQ(data().playerDat, nullptr);
}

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

TEST_F(DataCenterTest, AStatPushBeforeAnyPlayerIsIgnored) {
    push(R"({"4": 120, "7": 9})");
    data().updatePlayerState(nullptr);
    after(2000);
    EXPECT_FALSE(hub().hasPendingDelivery("playerData"));
    EXPECT_FALSE(data().getDataByType("playerData").isStored());
    EXPECT_TRUE(levelUps.empty());
}

TEST_F(DataCenterTest, FirstRechargeAndVipNeedRefreshTheirWindows) {
    int firstPay = 0, chongZhi = 0;
    data().hooks.refreshFirstPay = [&] { ++firstPay; };
    data().hooks.refreshChongZhiWindow = [&] { ++chongZhi; };
    const auto player = loadPlayer(3);
    push(R"({"10": 60})");
    push(R"({"10": 90})");  // not the first recharge any more
    EXPECT_EQ(firstPay, 1);
    EXPECT_EQ(player->yuanbao_charge, 90);
    push(R"({"14": 500, "8": 2})");
    EXPECT_EQ(chongZhi, 1);
    EXPECT_EQ(player->vip_levelup_need, 500);
    EXPECT_EQ(player->vip, 2);
}

TEST_F(DataCenterTest, NotEnoughGoldOpensTheOfferThatFitsThePlayer) {
    int offers = 0, notices = 0;
    data().hooks.createChongZhiConfirmWindow = [&] {
        ++offers;
        return std::make_unique<VJBaseControl>();
    };
    data().hooks.createYuanBaoNoticeWindow = [&] {
        ++notices;
        return std::make_unique<VJBaseControl>();
    };
    const auto player = loadPlayer(3);
    player->yuanbao = 19;
    EXPECT_FALSE(data().checkYuanBaoEnough(20));
    EXPECT_EQ(offers, 1);
    player->yuanbao_charge = 6;
    EXPECT_FALSE(data().checkYuanBaoEnough(20));
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(data().checkYuanBaoEnough(19));
    EXPECT_EQ(offers + notices, 2);
}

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
    PlatformConstants::platformFlag = PlatformConstants::PLATFORM_UC;
    client::platforms::Platform_UC::settings = {1234, 5678, "http://pay.example/"};
    client::platforms::PlatformConfig::setChannelServices(sdk, std::make_shared<engine::sdk::LocalAnalytics>());
    auto player = std::make_shared<PlayerData>();
    player->name = "Anne";
    player->level = 24;
    data().initPlayerData(player);

    const engine::sdk::RecordedCall* submit = nullptr;
    for (const auto& call : sdk->calls())
        if (call.name == "submitExtendData") submit = &call;
    ASSERT_NE(submit, nullptr);
    EXPECT_EQ(submit->args["kind"], "loginGameRole");
    const Json role = Json::parse(submit->args["data"].get<std::string>());
    EXPECT_EQ(role["roleName"], "Anne");
    EXPECT_EQ(role["roleLevel"], "24");
}

}  // namespace
