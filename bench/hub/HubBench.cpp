// The push channel's hot paths, per call: a push under a key with five registered screens on
// the page board (store, lookups and five setData calls), and a stat push of ten ids (the
// record patched and its delayed push re-armed). Bytes allocated per call are reported.
// Beside them, the server-kept user data map: a member read and a member set, on a map of
// 16 members and of 4,000, whose times must not grow with the map.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "client/common/dat/DatTool.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/common/DataPersistenceServer.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/TakesKey.h"
#include "../common/AllocationCounter.h"
#include "engine/app/ManualClock.h"
#include "engine/app/Timers.h"
#include "engine/codec/Json.h"
#include "engine/codec/TableFile.h"
#include "support/ScopedSession.h"

namespace {

using client::croe::GameHandle;
using client::ui::data::PageClass;
using Json = engine::codec::Json;

constexpr client::ui::kit::UiKey<Json> PLAYER{"playerData"};

template <int N>
struct Screen : client::ui::components::VJBaseControl, client::ui::kit::TakesKey<PLAYER> {
    std::shared_ptr<Json> last;
    void setData(client::ui::kit::From<PLAYER>, const std::shared_ptr<Json>& value) override { last = value; }
};

template <int N>
void addScreen(client::ui::GameUI& ui, GameHandle& hub) {
    ui.stageView().addChild(std::make_unique<Screen<N>>());
    hub.registerUiWithData("playerData", PageClass::of<Screen<N>>("Screen"));
}

void reportBytes(benchmark::State& state, std::size_t before) {
    state.counters["bytes/call"] =
        benchmark::Counter(double(bench::allocatedBytes.load() - before) / double(state.iterations()));
}

void BM_PushToFiveScreens(benchmark::State& state) {
    testsupport::ScopedSession session;
    auto& hub = GameHandle::getInstance();
    client::ui::GameUI ui;
    ui.initView();
    addScreen<1>(ui, hub);
    addScreen<2>(ui, hub);
    addScreen<3>(ui, hub);
    addScreen<4>(ui, hub);
    addScreen<5>(ui, hub);
    const auto value = std::make_shared<Json>(Json{{"level", 10}});
    const std::size_t before = bench::allocatedBytes.load();
    for (auto _ : state) hub.sendDataToUI(PLAYER, value);
    reportBytes(state, before);
}
BENCHMARK(BM_PushToFiveScreens);

// A level table as the game ships it, so the level stat finds its row.
void useLevelTable() {
    namespace fs = std::filesystem;
    Json sheet = Json::object();
    for (int level = 1; level <= 100; ++level) sheet[std::to_string(level)] = {{"team_limit", 1 + level / 10}};
    const fs::path dir = fs::temp_directory_path() / "tolvane-bench-hub";
    fs::create_directories(dir / "dat");
    const auto bytes = engine::codec::encodeTableFile(Json{{"Player", sheet}});
    std::ofstream(dir / "dat" / "Exp.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    client::common::dat::DatTool::reset();
    client::common::dat::DatTool::setFileResolver(
        [dir](const std::string& relative) -> std::optional<fs::path> { return dir / relative; });
}

void BM_StatPushOfTenIds(benchmark::State& state) {
    testsupport::ScopedSession session;
    useLevelTable();
    engine::app::ManualClock clock;
    engine::app::Timers timers{clock};
    auto& hub = GameHandle::getInstance();
    hub.setTimerSource([&timers](int ms, std::function<void()> fire) { return timers.after(ms, std::move(fire)); });
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->level = 10;
    hub.data().initPlayerData(player);
    const Json stats = Json::parse(
        R"({"1": 40, "2": 900, "3": "name", "4": 120, "5": 3000, "6": 3, "7": 10, "8": 1, "10": 60, "14": 40})");
    const std::size_t before = bench::allocatedBytes.load();
    for (auto _ : state) {
        hub.data().updatePlayerState(&stats);
        timers.fireDue();  // sweeps the timers the debounce cancelled
    }
    reportBytes(state, before);
}
BENCHMARK(BM_StatPushOfTenIds);

// Arg: the members in the map; the key asked for is the last one, which a walk would reach last.
void BM_UserDataReadAndSet(benchmark::State& state) {
    using client::ui::common::DataPersistenceServer;
    testsupport::ScopedSession session;
    const int members = static_cast<int>(state.range(0));
    Json config = Json::object();
    for (int i = 0; i < members; ++i) config["key" + std::to_string(i)] = "v";
    DataPersistenceServer::onInit(std::make_shared<Json>(Json{{"config", std::move(config)}}));
    const std::string last = "key" + std::to_string(members - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DataPersistenceServer::getValueForKey(last));
        benchmark::DoNotOptimize(DataPersistenceServer::setKeyValue(last, "w"));
    }
}
BENCHMARK(BM_UserDataReadAndSet)->Arg(16)->Arg(4000);

}  // namespace

BENCHMARK_MAIN();
