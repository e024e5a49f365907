// The development server under load, on loopback: 200 clients at once for 60 s (the
// argument of the benchmark, in seconds), each registering its own account and then logging
// in, fetching the server list and recording its server in turn. Afterwards a server started
// again on the same state folder must know every account. Reported: requests per second,
// failed requests, the slowest login, and the accounts kept and lost after the restart.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "devserver/AccountStore.h"
#include "devserver/DevServer.h"
#include "devserver/Services.h"
#include "engine/core/Trace.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResult.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr int CLIENTS = 200;
// A reply slower than this counts as failed: no request may wait on the server forever.
constexpr auto REPLY_LIMIT = std::chrono::seconds(60);

struct Totals {
    std::atomic<long> requests{0};
    std::atomic<long> failures{0};
    std::atomic<long> slowestLoginMs{0};
};

// One request, waited for; false when it failed or did not answer `expected`. The reply's
// body goes to `body` when asked for.
bool post(engine::net::HttpClient& http, const std::string& url, const engine::net::Fields& form,
          const std::string& expected, Totals& totals, std::string* body = nullptr) {
    std::optional<engine::net::HttpResult> result;
    auto request = http.postForm(url, form, [&](const engine::net::HttpResult& r) { result = r; });
    const auto deadline = Clock::now() + REPLY_LIMIT;
    while (!result && Clock::now() < deadline) http.waitAndPump(5);
    ++totals.requests;
    const bool ok = result && result->ok() && result->status == 200 &&
                    (expected.empty() ? !result->body.empty() : result->body == expected);
    if (!ok) ++totals.failures;
    if (ok && body) *body = result->body;
    return ok;
}

void client(const std::string& base, int id, Clock::time_point end, Totals& totals) {
    engine::net::HttpClient http;
    const std::string name = "load" + std::to_string(id);
    const engine::net::Fields account = {
        {"account_name", name}, {"account_pass", "pw-" + name}, {"channel", "0"}, {"mobile", ""}};
    if (!post(http, base + "/account/reg.php", account, "0", totals)) return;
    for (int turn = 0; Clock::now() < end; ++turn) {
        const auto start = Clock::now();
        std::string reply;
        post(http, base + "/account/auth.php", {{"param1", name}, {"param2", "pw-" + name}, {"param3", "0"}}, {},
             totals, &reply);
        const long ms = long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
        long seen = totals.slowestLoginMs.load();
        while (ms > seen && !totals.slowestLoginMs.compare_exchange_weak(seen, ms)) {}
        // The server lists and records by the open id its login reply names, as the client does.
        const Json signedIn = Json::parse(reply, nullptr, false);
        const std::string openId = signedIn.is_object() ? signedIn.value("openid", "") : "";
        post(http, base + "/account/server_status2.php", {{"openid", openId}}, {}, totals);
        post(http, base + "/account/recent_login.php", {{"openid", openId}, {"server_id", std::to_string(turn % 5)}},
             "1", totals);
    }
}

void BM_TwoHundredClients(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("tolvane-load-bench-" + std::to_string(::getpid()));
    for (auto _ : state) {
        fs::remove_all(dir);
        Totals totals;
        const auto started = Clock::now();
        {
            devserver::DevServer server;
            devserver::registerServices(server, {.stateDir = dir});
            if (!server.start()) {
                state.SkipWithError("the development server did not start");
                return;
            }
            // The smoke run only proves the benchmark still runs: two seconds of load.
            const long seconds = std::getenv("TOLVANE_BENCH_SMOKE") ? 2 : long(state.range(0));
            const auto end = started + std::chrono::seconds(seconds);
            std::vector<std::thread> clients;
            for (int id = 0; id < CLIENTS; ++id)
                clients.emplace_back(client, server.baseUrl(), id, end, std::ref(totals));
            for (auto& t : clients) t.join();
        }
        const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
        // Started again on the same folder: every account is there with its password.
        devserver::AccountStore again(dir);
        long kept = 0;
        for (int id = 0; id < CLIENTS; ++id) {
            devserver::AccountStore::Result why{};
            const std::string name = "load" + std::to_string(id);
            if (again.authenticate(name, "pw-" + name, why)) ++kept;
        }
        state.counters["requestsPerSecond"] = double(totals.requests) / elapsed;
        state.counters["failedRequests"] = double(totals.failures);
        state.counters["slowestLoginMs"] = double(totals.slowestLoginMs);
        state.counters["accountsKept"] = double(kept);
        state.counters["accountsLost"] = double(CLIENTS - kept);
        if (totals.failures > 0 || kept != CLIENTS) state.SkipWithError("requests failed or accounts were lost");
    }
    fs::remove_all(dir);
}

BENCHMARK(BM_TwoHundredClients)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    engine::core::Trace::setEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
