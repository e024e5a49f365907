// The running client, as a player meets it:
// 1. the executable itself, started again and again as a returning player's start (the pack
//    extracted by a first run that is not timed), headless against a development server of the
//    benchmark's own (named by TOLVANE_ENTRANCE_MIRRORS) with --trace-times: each start-up
//    command's time from its start ("http GET ...") to its reply handler ("http done ..."),
//    for the entrance mirror and the version file;
// 2. the client's launcher and loop in this process (RunningClient), headless and in a window:
//    the login road by taps to the home page, a stretch on each animated screen of the road (the
//    lead's choice after its fade-in, and its fade-in apart) and on the logged-in home page with
//    its ship and scenery moving: the screens the display list filled per frame drawn and the
//    loop thread's share of a core; then commands sent from the home page (one every 97 ms, from
//    a timer): each one's time from its start to its reply handler, and those of every command
//    of the road;
// 3. the executable itself on its home page, headless against the benchmark's development server:
//    its process's share of a core once the page has settled (goal: at most 8 %).
#include <benchmark/benchmark.h>

#include "../common/SmokeRun.h"
#include "../common/Spread.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "RunningClient.h"
#include "client/game/GameClient.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "devserver/DevServer.h"
#include "devserver/Services.h"
#include "engine/app/Application.h"
#include "engine/app/TempDir.h"
#include "engine/app/Timers.h"
#include "engine/display/FrameDiff.h"
#include "support/CommandQueue.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using bench::RunningClient;

constexpr int STARTS = 12;
constexpr int SCREEN_MS = 1500;
constexpr int HOME_MS = 3000;
constexpr int COMMAND_EVERY_MS = 97;

// Runs the executable with the arguments, its trace into `traceFile`; true when it exits 0.
bool runClient(std::vector<std::string> arguments, const fs::path& traceFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, traceFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    arguments.insert(arguments.begin(), TOLVANE_CLIENT_PATH);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The time of each command named by `path`, from its "http GET" line to its "http done" line.
std::vector<double> commandTimes(const fs::path& traceFile, const std::string& path) {
    std::ifstream in(traceFile);
    std::vector<double> times;
    double startedAt = -1;
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 3 || line[0] != '[' || line.find(path) == std::string::npos) continue;
        const double at = std::strtod(line.c_str() + 1, nullptr);
        if (line.find("] http GET ") != std::string::npos) startedAt = at;
        if (line.find("] http done ") != std::string::npos && startedAt >= 0) {
            times.push_back(at - startedAt);
            startedAt = -1;
        }
    }
    return times;
}

// Starts the development server with its state in `serverState` and names its entrance mirrors
// to the executables started from here on, headless; false when it cannot start.
bool serveExecutables(devserver::DevServer& server, const TempDir& serverState) {
    devserver::ServiceOptions services;
    services.stateDir = serverState.path();
    devserver::registerServices(server, services);
    if (!server.start()) return false;
    const std::string mirrors = server.url("/mirror1/") + " " + server.url("/mirror2/") + " " + server.url("/mirror3/");
    setenv("TOLVANE_ENTRANCE_MIRRORS", mirrors.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}

void BM_StartUpCommandsOfTheExecutable(benchmark::State& state) {
    devserver::DevServer server(TOLVANE_DEVPACK_DIR);
    TempDir serverState;
    if (!serveExecutables(server, serverState)) {
        state.SkipWithError("the development server did not start");
        return;
    }
    TempDir dir;
    const std::string storage = (dir / "storage").string();
    const fs::path trace = dir / "trace.txt";
    const std::vector<std::string> start = {"--headless", "--trace-times", "--storage-dir", storage, "--run-for"};
    auto args = [&](const char* seconds) {
        auto a = start;
        a.push_back(seconds);
        return a;
    };
    // The first start extracts the pack, then checks the version.
    if (!runClient(args("20"), trace) || commandTimes(trace, "version.json").empty()) {
        state.SkipWithError("the first start did not check the version");
        unsetenv("TOLVANE_ENTRANCE_MIRRORS");
        return;
    }
    std::vector<double> mirror, version;
    const int starts = static_cast<int>(bench::iterations(STARTS));
    for (auto _ : state) {
        for (int i = 0; i < starts; ++i) {
            if (!runClient(args("1"), trace)) {
                state.SkipWithError("the client failed");
                break;
            }
            for (double t : commandTimes(trace, "/mirror1/")) mirror.push_back(t);
            for (double t : commandTimes(trace, "version.json")) version.push_back(t);
        }
    }
    unsetenv("TOLVANE_ENTRANCE_MIRRORS");
    server.stop();
    if (mirror.empty() || version.empty()) {
        state.SkipWithError("a start-up command went unanswered");
        return;
    }
    bench::reportMs(state, "mirror", bench::spreadOf(mirror));
    bench::reportMs(state, "version", bench::spreadOf(version));
    std::vector<double> both = mirror;
    both.insert(both.end(), version.begin(), version.end());
    state.counters["bothMedianMs"] = bench::spreadOf(both).median;
    state.SetLabel(std::to_string(starts) + " starts");
}
BENCHMARK(BM_StartUpCommandsOfTheExecutable)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The user and system time a process has used so far, in seconds; negative when it cannot be read.
double processCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fields after the command's name, which is in parentheses and may hold blanks.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double user = -1, system = -1;
    // utime and stime are the 14th and 15th fields; the state, the 3rd, comes first here.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::strtod(field.c_str(), nullptr);
        if (i == 15) system = std::strtod(field.c_str(), nullptr);
    }
    if (user < 0 || system < 0) return -1;
    return (user + system) / double(sysconf(_SC_CLK_TCK));
}

// The executable as a player runs it, headless, showing its home page ("01", opened for
// development in place of the login page) against a development server of the benchmark's own,
// on the app's own clock and frame pacing: once the page has shown and settled, the process's
// user and system time over a stretch of wall time, as a share of one core, in several runs
// (the pack extracted by a first run that is not measured).
void BM_HomePageOfTheExecutable(benchmark::State& state) {
    const bool smoke = std::getenv("TOLVANE_BENCH_SMOKE") != nullptr;
    const auto settle = std::chrono::milliseconds(smoke ? 500 : 2000);
    const auto stretch = std::chrono::milliseconds(smoke ? 1000 : 8000);
    devserver::DevServer server(TOLVANE_DEVPACK_DIR);
    TempDir serverState;
    if (!serveExecutables(server, serverState)) {
        state.SkipWithError("the development server did not start");
        return;
    }
    setenv("TOLVANE_DEV_PAGE", "01", 1);
    TempDir dir;
    const std::string storage = (dir / "storage").string();
    const fs::path trace = dir / "trace.txt";
    auto done = [] {
        unsetenv("TOLVANE_ENTRANCE_MIRRORS");
        unsetenv("TOLVANE_DEV_PAGE");
    };
    if (!runClient({"--headless", "--storage-dir", storage, "--run-for", "3"}, trace)) {
        state.SkipWithError("the first start failed");
        done();
        return;
    }
    std::vector<double> shares;
    const int runs = static_cast<int>(bench::iterations(5));
    for (auto _ : state) {
        for (int run = 0; run < runs; ++run) {
            std::vector<std::string> arguments = {TOLVANE_CLIENT_PATH, "--headless", "--storage-dir", storage,
                                                  "--run-for",         "60"};
            std::vector<char*> argv;
            for (std::string& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, trace.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0644);
            pid_t pid = 0;
            const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
            posix_spawn_file_actions_destroy(&actions);
            if (!spawned) {
                state.SkipWithError("the client did not start");
                break;
            }
            // The page shown: its switch completes.
            bool shown = false;
            for (int wait = 0; wait < 400 && !shown; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                std::ifstream in(trace);
                for (std::string line; !shown && std::getline(in, line);)
                    shown = line.find("GameUI: swapComplete 01") != std::string::npos;
            }
            double share = -1;
            if (shown) {
                std::this_thread::sleep_for(settle);
                const double before = processCpuSeconds(pid);
                const auto start = std::chrono::steady_clock::now();
                std::this_thread::sleep_for(stretch);
                const double after = processCpuSeconds(pid);
                const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                if (before >= 0 && after >= before) share = 100.0 * (after - before) / wall;
            }
            kill(pid, SIGTERM);
            int status = 0;
            waitpid(pid, &status, 0);
            if (share < 0) {
                state.SkipWithError(shown ? "the client's time could not be read" : "the home page did not show");
                break;
            }
            shares.push_back(share);
        }
    }
    done();
    server.stop();
    if (shares.empty()) return;
    const auto spread = bench::spreadOf(shares);
    state.counters["homeCorePercent"] = spread.median;
    state.counters["homeCorePercentLow"] = spread.low;
    state.counters["homeCorePercentHigh"] = spread.high;
    state.SetLabel(std::to_string(shares.size()) + " runs");
}
BENCHMARK(BM_HomePageOfTheExecutable)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A short name for a screen of the road, for its counters.
std::string counterName(const std::string& screen) {
    if (screen == "the login page") return "login";
    if (screen == "the server list") return "servers";
    if (screen == "the lead's choice") return "choice";
    if (screen == "the lead's choice, fading in") return "choiceFade";
    return "screen";
}

void reportMeter(benchmark::State& state, const std::string& name, const bench::LoopMeter& m) {
    state.counters[name + "Screens"] = m.screensPerFrame();
    state.counters[name + "CorePercent"] = m.corePercent();
    state.counters[name + "Frames"] = m.frames;
}

void clientRoadAndHome(benchmark::State& state, bool headless) {
    const int screenMs = std::getenv("TOLVANE_BENCH_SMOKE") ? 300 : SCREEN_MS;
    const int homeMs = std::getenv("TOLVANE_BENCH_SMOKE") ? 500 : HOME_MS;
    for (auto _ : state) {
        RunningClient client(headless);
        if (!client.ok()) {
            state.SkipWithError(client.error().c_str());
            return;
        }
        std::map<std::string, bench::LoopMeter> meters;
        auto measured = [&](const std::string& name, int ms) {
            return std::vector<RunningClient::Phase>{
                RunningClient::until(name + ": meter", [&client] { return client.startMeter(), true; }),
                RunningClient::dwell(name, ms),
                RunningClient::until(name + ": read", [&, name] { return meters[name] = client.stopMeter(), true; })};
        };
        auto road = client.roadHome("bench" + std::to_string(::getpid()),
                                    [&](const std::string& screen) { return measured(counterName(screen), screenMs); });
        std::vector<double> roadCommands;
        road.push_back(RunningClient::until("the road's commands", [&] {
            roadCommands = client.takeCommandTimes();
            return true;
        }));
        road.push_back(RunningClient::dwell("home, its animations going", 500));
        for (auto& p : measured("home", homeMs)) road.push_back(std::move(p));
        // Commands from the home page while it animates.
        engine::core::Connection sending;
        road.push_back(RunningClient::until("commands", [&] {
            sending = client.app().timers().every(COMMAND_EVERY_MS, [] {
                client::game::GameClient::inst().client()->modPlayer().requestUserDataQuery();
            });
            return true;
        }));
        for (auto& p : measured("commanding", homeMs)) road.push_back(std::move(p));
        road.push_back(RunningClient::until("the last reply", [&] {
            sending.disconnect();
            return testsupport::commandsSettled();
        }));
        if (!client.play(std::move(road))) {
            state.SkipWithError(client.error().c_str());
            return;
        }
        const std::vector<double> homeCommands = client.takeCommandTimes();
        for (const auto& [name, meter] : meters) reportMeter(state, name, meter);
        bench::reportMs(state, "homeCommand", bench::spreadOf(homeCommands));
        bench::reportMs(state, "roadCommand", bench::spreadOf(roadCommands));
        state.counters["homeCommands"] = double(homeCommands.size());
    }
}

// Argument 0: the frames do not look at what the pictures hold (as before opaque pieces were
// seen: nothing under them is left out), 1: they do, as the client draws; headless and in a
// window of the video driver in use.
void BM_ClientRoadAndHomeHeadless(benchmark::State& state) {
    engine::display::FrameDiff::setSeesPictures(state.range(0) != 0);
    clientRoadAndHome(state, true);
    engine::display::FrameDiff::setSeesPictures(true);
}
void BM_ClientRoadAndHomeInWindow(benchmark::State& state) {
    engine::display::FrameDiff::setSeesPictures(state.range(0) != 0);
    clientRoadAndHome(state, false);
    engine::display::FrameDiff::setSeesPictures(true);
}
BENCHMARK(BM_ClientRoadAndHomeHeadless)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClientRoadAndHomeInWindow)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
