// The client's first frame headless against the smallest SDL program's, both processes timed in
// turn in one run, from start to exit and from start to the line each writes once its first frame
// is presented: the client plays one loop turn (--run-for 0), which draws and presents the
// start-up screen's first frame; the floor opens SDL, presents one frame and exits. Reported: the
// medians and ranges of both, and their ratios.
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
#include <string_view>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int RUNS = 15;

constexpr std::string_view FIRST_FRAME_LINE = "first frame presented";

struct Timed {
    double wholeMs = -1;       // start to exit; -1 when the program failed
    double firstFrameMs = -1;  // start to the line its first present writes; -1 without it
};

// Runs a program headless, its output to /dev/null and its error output (the client's trace) read
// here: the times to its first-frame line and to its exit.
Timed timedRun(std::vector<std::string> arguments) {
    Timed timed;
    int errors[2];
    if (pipe(errors) != 0) return timed;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, errors[0]);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const auto start = Clock::now();
    auto sinceStart = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(errors[1]);
    std::string seen;
    char buffer[4096];
    for (ssize_t n; spawned && (n = read(errors[0], buffer, sizeof buffer)) > 0;) {
        seen.append(buffer, std::size_t(n));
        if (timed.firstFrameMs < 0 && seen.find(FIRST_FRAME_LINE) != std::string::npos)
            timed.firstFrameMs = sinceStart();
        // Only the tail can still hold the start of the line.
        if (seen.size() > 2 * FIRST_FRAME_LINE.size()) seen.erase(0, seen.size() - FIRST_FRAME_LINE.size());
    }
    close(errors[0]);
    int status = 0;
    const bool ok = spawned && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ok) timed.wholeMs = sinceStart();
    return timed;
}

void BM_FirstFrameAgainstTheSmallestSdlProgram(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path storage = fs::temp_directory_path() / "tolvane-bench-startup";
    const int runs = static_cast<int>(bench::iterations(RUNS));
    std::vector<double> client, floor, clientShown, floorShown;
    for (auto _ : state) {
        for (int i = 0; i < runs; ++i) {
            // A fresh storage folder each time: a first start, as a new player's.
            fs::remove_all(storage);
            fs::create_directories(storage);
            const Timed c =
                timedRun({TOLVANE_CLIENT_PATH, "--headless", "--run-for", "0", "--storage-dir", storage.string()});
            const Timed f = timedRun({FIRST_FRAME_FLOOR_PATH});
            if (c.wholeMs < 0 || f.wholeMs < 0) {
                state.SkipWithError(c.wholeMs < 0 ? "the client failed" : "the floor program failed");
                return;
            }
            if (c.firstFrameMs < 0 || f.firstFrameMs < 0) {
                state.SkipWithError("a program did not say that its first frame was presented");
                return;
            }
            client.push_back(c.wholeMs);
            floor.push_back(f.wholeMs);
            clientShown.push_back(c.firstFrameMs);
            floorShown.push_back(f.firstFrameMs);
        }
    }
    fs::remove_all(storage);
    // Start to exit, as the figure always was, and start to the first frame presented: work that
    // goes on beside the first frame (a library loading on a thread) is waited for at exit only.
    const bench::Spread a = bench::spreadOf(client), b = bench::spreadOf(floor);
    const bench::Spread shownA = bench::spreadOf(clientShown), shownB = bench::spreadOf(floorShown);
    bench::reportMs(state, "client", a);
    bench::reportMs(state, "floor", b);
    bench::reportMs(state, "clientShown", shownA);
    bench::reportMs(state, "floorShown", shownB);
    state.counters["clientOverFloor"] = b.median > 0 ? a.median / b.median : 0;
    state.counters["shownOverFloor"] = shownB.median > 0 ? shownA.median / shownB.median : 0;
    state.SetLabel(std::to_string(runs) + " runs each");
}
BENCHMARK(BM_FirstFrameAgainstTheSmallestSdlProgram)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
