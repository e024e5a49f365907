// The game world's store. BM_CommandInAWorldOf: one command that changes its player (the user
// data save) of a player without mail, in a world of 20 or 2,000 players and in one of 8,000
// mails (80 other players' full mailboxes); a command's cost stays flat in the size of the world.
// BM_PlayersAtOnce: 25 to 200 players over loopback, who enter and then, all at once, ping the
// server and then send a mix of game commands (buying, recruiting, strengthening, the secret
// shop, mail, the guild list, friends, the world boss), each as fast as the last is answered;
// reported: the median and the 99th percentile of a command and of a ping in the same run (the
// target: a command's p99 at 200 players of at most 50 ms, or on a busy machine at most twice
// the ping's), and the commands a second, which should not fall as the players rise.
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
            ++ts;
            const devserver::Reply reply =
                world.handle(commandRequest(3, 7, token, {{"guide", std::to_string(ts)}}, ts));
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

std::optional<engine::net::HttpResult> post(engine::net::HttpClient& http, const std::string& url,
                                            const engine::net::Fields& form) {
    std::optional<engine::net::HttpResult> result;
    auto request = http.postForm(url, form, [&](const engine::net::HttpResult& r) { result = r; });
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!result && Clock::now() < deadline) http.waitAndPump(5);
    return result;
}

// The world's own seed with players rich and high enough that every command of the mix keeps
// changing something (no purchase or strengthening refused for want of gold, silver or level).
Json mixSeed() {
    Json world = seed();
    Json& player = world["newPlayer"]["player"];
    player["yuanbao"] = 100000000;
    player["yinbi"] = 1000000000;
    player["level"] = 60;
    world["secretShop"]["goldRefreshes"] = 100000;
    return world;
}

// One command of the mix: its module and action, and its data for the player and the count of
// mix commands he sent before.
struct MixCommand {
    int module;
    int action;
    Json (*data)(const struct Entered& self, int sent);
};

// A player in the world: his token, his id, the uid of a piece of equipment to strengthen, and
// the ids of the others (whom he mails).
struct Entered {
    std::string token;
    int playerId = 0;
    std::string uid;
    const std::vector<int>* others = nullptr;
    int index = 0;
};

Json none(const Entered&, int) { return Json::object(); }

// A message to another player each time, so that no sender reaches the day's bound for one
// receiver.
Json mailTo(const Entered& self, int sent) {
    const std::vector<int>& ids = *self.others;
    const int to = ids[static_cast<std::size_t>(self.index + 1 + sent) % ids.size()];
    return {{"serverid", 1001}, {"playerid", to}, {"content", "明早起航"}};
}

// Buying, recruiting, strengthening, the secret shop's refresh, a message, the guild list, the
// friends and the world boss, as a client sends them.
const std::vector<MixCommand>& mix() {
    static const std::vector<MixCommand> commands = {
        {17, 3,
         [](const Entered&, int) {
             return Json{{"sn", 104}, {"count", 1}};
         }},
        {17, 1,
         [](const Entered&, int) {
             return Json{{"type", 1}};
         }},
        {5, 2,
         [](const Entered& self, int) {
             return Json{{"teamMember", -1}, {"memberPos", 0}, {"uid", self.uid}};
         }},
        {17, 6, none},
        {15, 2, mailTo},
        {34, 3, none},
        {21, 1, none},
        {27, 1, none},
    };
    return commands;
}

// A command's packet of its own module and action in a reply batch, or null.
const Json* packetOf(const Json& batch, int module, int action) {
    if (!batch.is_array()) return nullptr;
    for (const Json& p : batch)
        if (p.is_object() && p.value("mod", 0) == module && p.value("act", 0) == action && p.contains("data"))
            return &p["data"];
    return nullptr;
}

// Logs in with the account's signed login reply and creates its captain; the token stays empty
// when one step failed.
void enter(engine::net::HttpClient& http, const std::string& base, const std::string& signature,
           const std::string& name, Entered& self) {
    const auto login = post(http, base + "/cmd.php?moduleId=2&actId=2",
                            {{"data", Json{{"server_id", 1001}, {"signature", signature}}.dump()}});
    const Json loginBatch = Json::parse(login ? login->body : "", nullptr, false);
    const Json* entered = packetOf(loginBatch, 2, 2);
    if (!entered) return;
    self.playerId = entered->value("player_id", 0);
    const std::string command = base + "/cmd.php?token=" + entered->value("token", "");
    post(http, command + "&moduleId=2&actId=4", {{"data", Json{{"role_id", 10000001}, {"name", name}}.dump()}});
    const auto equips = post(http, command + "&moduleId=5&actId=1", {{"data", "{}"}});
    const Json equipBatch = Json::parse(equips ? equips->body : "", nullptr, false);
    const Json* bag = packetOf(equipBatch, 5, 1);
    if (!bag) return;
    for (const Json& piece : bag->value("equips", Json::array()))
        if (piece.value("itemid", 0) == 22010003) self.uid = piece.value("uid", "");
    if (!self.uid.empty()) self.token = entered->value("token", "");
}

// What each player measured, in milliseconds, and when he finished each phase.
struct Timed {
    std::vector<double> pings;
    std::vector<double> commands;
    Clock::time_point pingsDone;
    Clock::time_point commandsDone;
    bool failed = false;
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double>& times, int percent) {
    std::sort(times.begin(), times.end());
    return times[std::min(times.size() - 1, times.size() * static_cast<std::size_t>(percent) / 100)];
}

// One player's road: enters, waits for the others, sends his pings, waits again and sends his
// mix of commands, each as soon as the last is answered (all at once, so the pings and the
// commands meet the same number of players in flight).
void play(const std::string& base, const std::string& signature, Entered& self, int rounds, std::latch& entered,
          std::latch& idsKnown, std::latch& pinged, Timed& out) {
    engine::net::HttpClient http;
    enter(http, base, signature, "w" + std::to_string(self.index), self);
    entered.arrive_and_wait();
    idsKnown.wait();
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        const auto pong = post(http, base + "/ping", {});
        if (!pong || !pong->ok() || pong->body != "pong") out.failed = true;
        out.pings.push_back(msSince(start));
    }
    out.pingsDone = Clock::now();
    pinged.arrive_and_wait();
    const std::string command = base + "/cmd.php?token=" + self.token;
    const std::vector<MixCommand>& commands = mix();
    for (int i = 0; i < rounds && !self.token.empty(); ++i) {
        const MixCommand& c = commands[static_cast<std::size_t>(self.index + i) % commands.size()];
        const std::string url = command + "&moduleId=" + std::to_string(c.module) +
                                "&actId=" + std::to_string(c.action) + "&ts=" + std::to_string(i + 1);
        const auto start = Clock::now();
        const auto reply = post(http, url, {{"data", c.data(self, i / int(commands.size())).dump()}});
        out.commands.push_back(msSince(start));
        const Json batch = Json::parse(reply && reply->ok() ? reply->body : "", nullptr, false);
        if (!batch.is_array() || batch.empty()) out.failed = true;
    }
    if (self.token.empty()) out.failed = true;
    out.commandsDone = Clock::now();
}

// The world under `players` players at once over loopback, in one run: first every player pings
// the server (a route that touches no world) `rounds` times, then sends `rounds` commands of the
// mix. Reported: the median and the 99th percentile of a command and of a ping, the one's p99
// over the other's, and the commands (and pings) a second.
void BM_PlayersAtOnce(benchmark::State& state) {
    const int players = int(state.range(0));
    const int rounds = std::getenv("TOLVANE_BENCH_SMOKE") ? 10 : 40;
    const fs::path dir = freshFolder("world-load-bench");
    auto signer = std::make_shared<const devserver::LoginSigner>();
    for (auto _ : state) {
        std::vector<Entered> entered(static_cast<std::size_t>(players));
        std::vector<Timed> timed(static_cast<std::size_t>(players));
        std::vector<int> ids;
        Clock::time_point pingsStart, commandsStart;
        {
            fs::remove_all(dir);
            auto world = std::make_shared<GameWorld>(mixSeed(), signer, dir);
            devserver::world::registerWorldFeatures(*world);
            devserver::DevServer server;
            devserver::world::registerGameWorld(server, world);
            server.setText("/ping", "pong");
            if (!server.start()) {
                state.SkipWithError("the development server did not start");
                return;
            }
            std::latch allIn(players + 1), idsKnown(1), pinged(players + 1);
            std::vector<std::thread> threads;
            for (int i = 0; i < players; ++i) {
                entered[static_cast<std::size_t>(i)].index = i;
                entered[static_cast<std::size_t>(i)].others = &ids;
                threads.emplace_back([&, i] {
                    play(server.baseUrl(), signer->signedReply("w" + std::to_string(i)).dump(),
                         entered[static_cast<std::size_t>(i)], rounds, allIn, idsKnown, pinged,
                         timed[static_cast<std::size_t>(i)]);
                });
            }
            allIn.arrive_and_wait();
            for (const Entered& e : entered) ids.push_back(e.playerId);
            pingsStart = Clock::now();
            idsKnown.count_down();
            pinged.arrive_and_wait();
            commandsStart = Clock::now();
            for (auto& t : threads) t.join();
        }
        std::vector<double> pings, commands;
        Clock::time_point pingsDone = pingsStart, commandsDone = commandsStart;
        for (const Timed& t : timed) {
            if (t.failed) {
                state.SkipWithError("a player's commands failed");
                return;
            }
            pings.insert(pings.end(), t.pings.begin(), t.pings.end());
            commands.insert(commands.end(), t.commands.begin(), t.commands.end());
            pingsDone = std::max(pingsDone, t.pingsDone);
            commandsDone = std::max(commandsDone, t.commandsDone);
        }
        const double commandP99 = percentile(commands, 99), pingP99 = percentile(pings, 99);
        state.counters["commandP50Ms"] = percentile(commands, 50);
        state.counters["commandP99Ms"] = commandP99;
        state.counters["pingP50Ms"] = percentile(pings, 50);
        state.counters["pingP99Ms"] = pingP99;
        state.counters["p99OverPing"] = commandP99 / pingP99;
        state.counters["commandsPerSecond"] =
            double(commands.size()) / std::chrono::duration<double>(commandsDone - commandsStart).count();
        state.counters["pingsPerSecond"] =
            double(pings.size()) / std::chrono::duration<double>(pingsDone - pingsStart).count();
    }
    fs::remove_all(dir);
}

// The smoke run (which reports the figures) measures 50 and 200 players; a full run, the
// throughput's course over 25 to 200.
void playerCounts(benchmark::internal::Benchmark* b) {
    for (const int players :
         std::getenv("TOLVANE_BENCH_SMOKE") ? std::vector<int>{50, 200} : std::vector<int>{25, 50, 100, 200})
        b->Arg(players);
}

BENCHMARK(BM_PlayersAtOnce)->Apply(playerCounts)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    engine::core::Trace::setEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
