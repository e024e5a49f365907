// A reply of 12,000 item pushes (0.9 MB, just under the request queue's 1 MB cap) to a command
// sent from the home page, in the running client (RunningClient) against the local game world:
// the loop turns from the command's start until the bag holds every pushed item, each turn's
// wall time from one frame to the next. Reported: the longest turn (the one that handles the
// reply), the median turn and the pushes handled per millisecond of the longest one; argument 0
// on the home page, 1 with the bag page open.
#include <benchmark/benchmark.h>

#include "../common/SmokeRun.h"
#include "../common/Spread.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "RunningClient.h"
#include "client/croe/GameHandle.h"
#include "client/game/GameClient.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/AccountProcessor.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/ui/GameUI.h"
#include "devserver/CmdService.h"
#include "support/CommandQueue.h"

namespace {

using bench::RunningClient;
using Clock = std::chrono::steady_clock;
using Json = devserver::CmdService::Json;

constexpr int PUSHES = 12000;
// The first pushed item's id: chests of the development tables, a new bag entry each.
constexpr int FIRST_ITEM = 25000001;

// Item pushes as the world sends them, each a new entry of the bag.
Json pushes() {
    Json batch = Json::array();
    for (int i = 0; i < PUSHES; ++i)
        batch.push_back(devserver::CmdService::packet(
            7, 3, {{"itemid", FIRST_ITEM + i}, {"quantity", 1 + i % 9}, {"uid", "i" + std::to_string(i)}}));
    return batch;
}

std::size_t bagEntries() {
    const auto bag =
        client::croe::GameHandle::getInstance().data().get(client::game::dataCenter::ClientDataType::BAG_DATA);
    return bag ? bag->items.size() : 0;
}

void BM_ItemPushFloodTurn(benchmark::State& state) {
    const bool bagOpen = state.range(0) != 0;
    for (auto _ : state) {
        RunningClient client(true);
        if (!client.ok()) {
            state.SkipWithError(client.error().c_str());
            return;
        }
        auto road = client.roadHome("flood" + std::to_string(::getpid()) + (bagOpen ? "b" : "h"),
                                    [](const std::string&) { return std::vector<RunningClient::Phase>{}; });
        if (bagOpen) {
            road.push_back(RunningClient::until("the bag page", [] {
                client::croe::GameHandle::getInstance().ui()->swapPage("0105");
                return true;
            }));
            road.push_back(RunningClient::dwell("the bag page, settling", 1500));
        }
        // Scripted after the services, so its answer to the random-name request comes first
        // (once the road has had its own name).
        devserver::CmdService script(client.server());
        const Json reply = pushes();
        const std::size_t bytes = reply.dump().size();
        std::vector<double> turns;
        Clock::time_point last;
        road.push_back(RunningClient::until("the command", [&] {
            script.answer(2, 3, reply);
            client::game::GameClient::inst().client()->modAccount().requestRandomName();
            last = Clock::now();
            return true;
        }));
        road.push_back(RunningClient::until("every push handled", [&] {
            const auto now = Clock::now();
            turns.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            return bagEntries() >= PUSHES && testsupport::commandsSettled();
        }));
        if (!client.play(std::move(road))) {
            state.SkipWithError(client.error().c_str());
            return;
        }
        const bench::Spread spread = bench::spreadOf(turns);
        state.counters["longestTurnMs"] = spread.high;
        state.counters["medianTurnMs"] = spread.median;
        state.counters["pushesPerMs"] = spread.high > 0 ? PUSHES / spread.high : 0;
        state.counters["replyBytes"] = double(bytes);
        state.counters["turns"] = double(turns.size());
    }
}
BENCHMARK(BM_ItemPushFloodTurn)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
