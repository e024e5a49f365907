// A command's round trip against the local game world on 127.0.0.1, both sides in one run:
// 1. the HTTP layer alone: post, then wait on its sockets and pump until the reply is handled,
//    a command a frame (and, for reference, back to back);
// 2. the running loop: a headless Application on the system clock, its waiter and pump wired
//    to the HTTP client as the client's Main wires them; each command is sent from a frame, and
//    its round trip ends when its reply callback runs.
// Reported: the median, lowest and highest round trip of each side, and the ratio of medians.
#include <benchmark/benchmark.h>

#include "../common/SmokeRun.h"
#include "../common/Spread.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/Services.h"
#include "engine/app/Application.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Trace.h"
#include "engine/net/HttpClient.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int COMMANDS = 200;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A command the world answers without a login: the expired-login hint.
engine::net::HttpRequest postCommand(engine::net::HttpClient& http, const std::string& url,
                                     engine::net::HttpClient::ResultCallback done) {
    return http.postForm(url, {{"data", "{}"}}, std::move(done));
}

// Paced, commands go out one a frame, as in the loop, so both sides meet the same idle gaps
// (a sleeping server thread, cold caches); unpaced, back to back.
std::vector<double> httpAlone(const std::string& url, int commands, bool paced) {
    engine::net::HttpClient http;
    std::vector<double> times;
    for (int i = 0; i < commands; ++i) {
        if (paced && i > 0) std::this_thread::sleep_for(std::chrono::microseconds(16667));
        bool done = false;
        const auto start = Clock::now();
        auto request = postCommand(http, url, [&](const engine::net::HttpResult&) { done = true; });
        const auto deadline = start + std::chrono::seconds(5);
        while (!done && Clock::now() < deadline) http.waitAndPump(10);
        if (!done) return {};
        times.push_back(msSince(start));
    }
    return times;
}

std::vector<double> inTheLoop(const std::string& url, int commands) {
    engine::app::AppOptions options;
    options.headless = true;
    options.runForSeconds = 30;  // a server that stops answering ends the run
    engine::app::Application app(options);
    if (!app.ok()) return {};
    engine::net::HttpClient http;
    engine::core::Subscriptions wiring;
    wiring += app.setWaiter([&http](int maxMs) { http.wait(maxMs); });
    wiring += app.addPump([&http] { http.pump(); });

    std::vector<double> times;
    engine::net::HttpRequest request;
    bool inFlight = false;
    Clock::time_point sentAt;
    wiring += app.frame.connect([&](double) {
        if (inFlight) return;
        if (static_cast<int>(times.size()) >= commands) {
            app.quit();
            return;
        }
        inFlight = true;
        sentAt = Clock::now();
        request = postCommand(http, url, [&](const engine::net::HttpResult&) {
            times.push_back(msSince(sentAt));
            inFlight = false;
        });
    });
    app.run();
    if (static_cast<int>(times.size()) < commands) return {};
    return times;
}

void BM_CommandRoundTripInTheLoopAgainstHttpAlone(benchmark::State& state) {
    devserver::DevServer server;
    devserver::registerServices(server);
    if (!server.start()) {
        state.SkipWithError("the development server did not start");
        return;
    }
    const std::string url = server.url("/cmd.php?moduleId=2&actId=1");
    const int commands = static_cast<int>(bench::iterations(COMMANDS));
    bench::Spread alone, backToBack, loop;
    for (auto _ : state) {
        const auto a = httpAlone(url, commands, true);
        const auto b = inTheLoop(url, commands);
        const auto c = httpAlone(url, commands, false);
        if (a.empty() || b.empty() || c.empty()) {
            state.SkipWithError("a command went unanswered");
            break;
        }
        alone = bench::spreadOf(a);
        loop = bench::spreadOf(b);
        backToBack = bench::spreadOf(c);
    }
    server.stop();
    bench::reportMs(state, "alone", alone);
    state.counters["backToBackMedianMs"] = backToBack.median;
    bench::reportMs(state, "loop", loop);
    state.counters["loopOverAlone"] = alone.median > 0 ? loop.median / alone.median : 0;
    state.SetLabel(std::to_string(commands) + " commands each side");
}

BENCHMARK(BM_CommandRoundTripInTheLoopAgainstHttpAlone)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::core::Trace::setEnabled(false);  // every request is traced
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
