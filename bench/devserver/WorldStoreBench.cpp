// The game world's store. BM_CommandInAWorldOf: one command that changes its player (the user
// data save) of a player without mail, in a world of 20 or 2,000 players and in one of 8,000
// mails (80 other players' full mailboxes); a command's cost stays flat in the size of the world.
// BM_TwoHundredPlayersAtOnce: 200 players over loopback, who enter and then, all at once, send
// 15 such commands each as fast as they are answered; reported: the median and the 99th
// percentile of a command's time (the target is a p99 of at most 100 ms), and the commands per
// second.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <latch>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/LoginSigner.h"
#include "devserver/RecordedRequest.h"
#include "devserver/Services.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/WorldFeatures.h"
#include "engine/core/Trace.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResult.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;
using devserver::world::GameWorld;

Json seed() {
    std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
    return Json::parse(in, nullptr, false);
}

fs::path freshFolder(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("tolvane-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
}

devserver::RecordedRequest commandRequest(int module, int action, const std::string& token, const Json& data, long ts) {
    devserver::RecordedRequest r;
    r.method = "POST";
    r.path = "/cmd.php";
    r.query = {{"moduleId", std::to_string(module)},
               {"actId", std::to_string(action)},
               {"token", token},
               {"ts", std::to_string(ts)}};
    r.form = {{"data", data.dump()}};
    return r;
}

// A created player of server 1001: his token.
std::string enter(GameWorld& world, const devserver::LoginSigner& signer, const std::string& openId, long& ts) {
    const Json login =
        Json::parse(world
                        .handle(commandRequest(
                            2, 2, "", {{"server_id", 1001}, {"signature", signer.signedReply(openId).dump()}}, ++ts))
                        .body);
    const std::string token = login[0]["data"].value("token", "");
    world.handle(commandRequest(2, 4, token, {{"role_id", 10000001}, {"name", "p" + openId}, {"invid", ""}}, ++ts));
    return token;
}

void BM_CommandInAWorldOf(benchmark::State& state) {
    const int players = int(state.range(0)), mails = int(state.range(1));
    const fs::path dir = freshFolder("world-store-bench");
    auto signer = std::make_shared<const devserver::LoginSigner>();
    {
        GameWorld world(seed(), signer, dir);
        devserver::world::registerWorldFeatures(world);
        long ts = 0;
        std::string token;
        // The first player sends the command; the others hold the world's mails.
        for (int i = 0; i < players; ++i) {
            const std::string openId = "b" + std::to_string(i);
            const std::string entered = enter(world, *signer, openId, ts);
            if (i == 0) {
                token = entered;
                continue;
            }
            world.withAccountPlayer(openId, [&](GameWorld&, devserver::world::Player& player) {
                for (int m = 0; m < mails; ++m)
                    player.mails.push_back({{"id", m}, {"title", "来信"}, {"content", std::string(200, 'x')}});
            });
        }
        for (auto _ : state) {
            const devserver::Reply reply =
                world.handle(commandRequest(3, 7, token, {{"guide", std::to_string(ts)}}, ++ts));
            benchmark::DoNotOptimize(reply.body);
        }
    }
    state.counters["players"] = players;
    state.counters["mails"] = double(players - 1) * mails;
    fs::remove_all(dir);
}

BENCHMARK(BM_CommandInAWorldOf)
    ->Args({20, 0})
    ->Args({2000, 0})
    ->Args({81, 100})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

constexpr int PLAYERS = 200;
constexpr int COMMANDS = 15;

std::optional<engine::net::HttpResult> post(engine::net::HttpClient& http, const std::string& url,
                                            const engine::net::Fields& form) {
    std::optional<engine::net::HttpResult> result;
    auto request = http.postForm(url, form, [&](const engine::net::HttpResult& r) { result = r; });
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!result && Clock::now() < deadline) http.waitAndPump(5);
    return result;
}

// One player's road: registers, logs in, creates his captain, waits for the others to be in and
// sends his commands; the time each command took, in milliseconds (none when one failed).
std::vector<double> player(const std::string& base, int id, std::latch& allIn) {
    engine::net::HttpClient http;
    const std::string name = "w" + std::to_string(id);
    post(http, base + "/account/reg.php", {{"account_name", name}, {"account_pass", "pw"}});
    const auto signature = post(http, base + "/account/auth.php", {{"param1", name}, {"param2", "pw"}});
    const auto login =
        post(http, base + "/cmd.php?moduleId=2&actId=2",
             {{"data", Json{{"server_id", 1001}, {"signature", signature ? signature->body : ""}}.dump()}});
    const Json batch = Json::parse(login ? login->body : "", nullptr, false);
    const std::string token = batch.is_array() && !batch.empty() ? batch[0]["data"].value("token", "") : "";
    const std::string command = base + "/cmd.php?token=" + token;
    if (!token.empty())
        post(http, command + "&moduleId=2&actId=4", {{"data", Json{{"role_id", 10000001}, {"name", name}}.dump()}});
    allIn.arrive_and_wait();
    if (token.empty()) return {};
    std::vector<double> times;
    for (int i = 0; i < COMMANDS; ++i) {
        const auto start = Clock::now();
        const auto reply = post(http, command + "&moduleId=3&actId=7&ts=" + std::to_string(i),
                                {{"data", Json{{"guide", std::to_string(i)}}.dump()}});
        if (!reply || !reply->ok()) return {};
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return times;
}

void BM_TwoHundredPlayersAtOnce(benchmark::State& state) {
    const fs::path dir = freshFolder("world-load-bench");
    for (auto _ : state) {
        std::vector<double> times;
        std::mutex mutex;
        int failed = 0;
        const auto started = Clock::now();
        {
            devserver::DevServer server;
            devserver::registerServices(server, {.stateDir = dir});
            if (!server.start()) {
                state.SkipWithError("the development server did not start");
                return;
            }
            std::latch allIn(PLAYERS);
            std::vector<std::thread> players;
            for (int id = 0; id < PLAYERS; ++id)
                players.emplace_back([&, id] {
                    std::vector<double> own = player(server.baseUrl(), id, allIn);
                    std::lock_guard lock(mutex);
                    if (own.empty()) ++failed;
                    times.insert(times.end(), own.begin(), own.end());
                });
            for (auto& t : players) t.join();
        }
        const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
        if (failed > 0 || times.empty()) {
            state.SkipWithError("a player's commands failed");
            break;
        }
        std::sort(times.begin(), times.end());
        state.counters["medianMs"] = times[times.size() / 2];
        state.counters["p99Ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
        state.counters["commandsPerSecond"] = double(times.size()) / elapsed;
    }
    fs::remove_all(dir);
}

BENCHMARK(BM_TwoHundredPlayersAtOnce)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    engine::core::Trace::setEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
