// The client's first frame headless against the smallest SDL program's, both whole processes
// timed start to exit in turn in one run: the client plays one loop turn (--run-for 0), which
// draws and presents the start-up screen's first frame; the floor opens SDL, presents one frame
// and exits. Reported: the medians and ranges of both, and their ratio.
#include <benchmark/benchmark.h>

#include "../common/SmokeRun.h"
#include "../common/Spread.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int RUNS = 15;

// Runs a program headless, its output to /dev/null; the wall time in ms, or -1 when it failed.
double timedRun(std::vector<std::string> arguments) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    const bool ok = spawned && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return ok ? ms : -1;
}

void BM_FirstFrameAgainstTheSmallestSdlProgram(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path storage = fs::temp_directory_path() / "tolvane-bench-startup";
    const int runs = static_cast<int>(bench::iterations(RUNS));
    std::vector<double> client, floor;
    for (auto _ : state) {
        for (int i = 0; i < runs; ++i) {
            // A fresh storage folder each time: a first start, as a new player's.
            fs::remove_all(storage);
            fs::create_directories(storage);
            const double c =
                timedRun({TOLVANE_CLIENT_PATH, "--headless", "--run-for", "0", "--storage-dir", storage.string()});
            const double f = timedRun({FIRST_FRAME_FLOOR_PATH});
            if (c < 0 || f < 0) {
                state.SkipWithError(c < 0 ? "the client failed" : "the floor program failed");
                return;
            }
            client.push_back(c);
            floor.push_back(f);
        }
    }
    fs::remove_all(storage);
    const bench::Spread a = bench::spreadOf(client), b = bench::spreadOf(floor);
    bench::reportMs(state, "client", a);
    bench::reportMs(state, "floor", b);
    state.counters["clientOverFloor"] = b.median > 0 ? a.median / b.median : 0;
    state.SetLabel(std::to_string(runs) + " runs each");
}
BENCHMARK(BM_FirstFrameAgainstTheSmallestSdlProgram)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
