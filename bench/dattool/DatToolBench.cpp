// Static table lookups: a cached member is read on every layout of a list row, and a large
// sheet is decoded once on first use.
#include <benchmark/benchmark.h>

#include "../common/SmokeRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/Lang.h"
#include "client/common/dat/DatTool.h"
#include "engine/codec/Amf3Encoder.h"
#include "engine/codec/Json.h"
#include "engine/codec/TableFile.h"
#include "engine/codec/Zlib.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using client::common::dat::DatTool;
using engine::codec::Json;

fs::path writeSheet(int rows) {
    Json sheet = Json::object();
    for (int i = 0; i < rows; ++i) {
        sheet[std::to_string(10000001 + i)] = {{"name", "船员" + std::to_string(i)}, {"hp", 300 + i}, {"apt", "B"}};
    }
    Json members = {{"Role", sheet}};
    for (int i = 0; i < rows; ++i) members[std::to_string(22010001 + i)] = {{"aptitude", i % 4}};
    fs::path dir = fs::temp_directory_path() / "tolvane-bench-dat";
    fs::create_directories(dir / "dat");
    auto bytes = engine::codec::encodeTableFile(members);
    std::ofstream(dir / "dat" / "Role.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return dir;
}

void useDir(const fs::path& dir) {
    DatTool::reset();
    DatTool::setFileResolver([dir](const std::string& relative) -> std::optional<fs::path> { return dir / relative; });
}

void BM_CachedMember(benchmark::State& state) {
    useDir(writeSheet(500));
    DatTool::getDatObj("Role", 22010001);
    for (auto _ : state) benchmark::DoNotOptimize(DatTool::getDatObj("Role", 22010001));
}
BENCHMARK(BM_CachedMember);

void BM_FirstDecodeOfASheet(benchmark::State& state) {
    fs::path dir = writeSheet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        useDir(dir);
        benchmark::DoNotOptimize(DatTool::getDatObj("Role", "Role"));
    }
}
BENCHMARK(BM_FirstDecodeOfASheet)->Arg(500)->Arg(5000);

constexpr int DYNAMIC_ROWS = 50000;

// A table file whose one member is a zlib-compressed sheet (or, with `plain`, the sheet
// itself): rows as anonymous dynamic objects, or with sealed traits naming their members once.
fs::path writeSheetFile(bool dynamic, bool plain = false) {
    Json sheet = Json::object();
    Json::object_t::Container& rows = sheet.get_ref<Json::object_t&>();
    rows.reserve(DYNAMIC_ROWS);
    for (int i = 0; i < DYNAMIC_ROWS; ++i) {
        rows.emplace_back(std::to_string(22010001 + i), Json{{"id", 22010001 + i},
                                                             {"name", "装备" + std::to_string(i % 997)},
                                                             {"quality", i % 5},
                                                             {"price", 1.5 * (i % 100)},
                                                             {"attrs", Json::array({i % 13, i % 17})}});
    }
    fs::path dir = fs::temp_directory_path() / "tolvane-bench-dat";
    fs::create_directories(dir);
    fs::path file = dir / (plain ? "EquipPlain.dat" : dynamic ? "Equip.dat" : "EquipSealed.dat");
    Json top = Json::object();
    if (plain) {
        top["Equip"] = std::move(sheet);
    } else {
        top["Equip"] =
            Json::binary(engine::codec::deflate(engine::codec::encodeAmf3(sheet, {.sealedTraits = !dynamic})));
    }
    // A plain sheet's rows are written in the top object's own stream, as the compressed ones are in theirs.
    auto bytes = engine::codec::encodeAmf3(top, {.sealedTraits = plain ? !dynamic : true});
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
}

const fs::path& dynamicSheetFile() {
    static const fs::path path = writeSheetFile(true);
    return path;
}

const fs::path& plainSheetFile() {
    static const fs::path path = writeSheetFile(true, true);
    return path;
}

const fs::path& sealedSheetFile() {
    static const fs::path path = writeSheetFile(false);
    return path;
}

void countRows(benchmark::State& state) {
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * DYNAMIC_ROWS, benchmark::Counter::kIsRate);
}

// The reader as a user runs it: start, read, inflate, decode, print, exit.
void BM_DatToolPrintsDynamicSheet(benchmark::State& state) {
    const std::string command =
        std::string("'") + TOLVANE_DAT_PATH + "' '" + dynamicSheetFile().string() + "' >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("tolvane-dat failed");
    }
    countRows(state);
}
BENCHMARK(BM_DatToolPrintsDynamicSheet)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sheet member of a table file read, inflated and decoded in process.
engine::codec::Amf3Result decodeSheet(const fs::path& file) {
    engine::codec::Amf3Result top = engine::codec::readTableFile(file);
    if (!top.ok()) return top;
    return engine::codec::decodeTableMember(std::move((*top.value)["Equip"]));
}

// The same file read and decoded in process, the tree freed and nothing printed: the floor
// the whole run compares against.
void BM_BareDecodeOfDynamicSheet(benchmark::State& state) {
    const fs::path& file = dynamicSheetFile();
    for (auto _ : state) {
        engine::codec::Amf3Result sheet = decodeSheet(file);
        if (!sheet.ok()) state.SkipWithError(sheet.error.c_str());
        benchmark::DoNotOptimize(sheet);
    }
    countRows(state);
}
BENCHMARK(BM_BareDecodeOfDynamicSheet)->Unit(benchmark::kMillisecond);

// Runs a program (found on the PATH when it names no folder), its output to /dev/null. Spawned
// rather than forked through the shell, so the figure does not include copying this process's
// large heap.
bool runQuietly(std::vector<std::string> arguments) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const bool spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool runDatTool(const fs::path& file) { return runQuietly({TOLVANE_DAT_PATH, file.string()}); }

// The reader against a table reader written apart from it, in JavaScript, run by Node on the
// same file, each printing the whole file as indented JSON; timed in turn in one run, on the
// sheet as a compressed member (argument 0) and as a plain one (1).
// "times_faster" is how many runs of the reader take as long as one of the other.
void BM_DatToolAgainstReferenceDecoder(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const fs::path& file = state.range(0) == 0 ? dynamicSheetFile() : plainSheetFile();
    if (!runQuietly({"node", REFERENCE_DECODER_PATH, file.string()})) {
        state.SkipWithError("node cannot run the reference decoder (is nodejs installed?)");
        return;
    }
    Clock::duration tool{};
    Clock::duration reference{};
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!runDatTool(file)) state.SkipWithError("tolvane-dat failed");
        const auto middle = Clock::now();
        if (!runQuietly({"node", REFERENCE_DECODER_PATH, file.string()})) state.SkipWithError("node failed");
        tool += middle - start;
        reference += Clock::now() - middle;
    }
    const auto perRun = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["tool_ms"] = perRun(tool);
    state.counters["reference_ms"] = perRun(reference);
    state.counters["times_faster"] = perRun(reference) / perRun(tool);
}
BENCHMARK(BM_DatToolAgainstReferenceDecoder)
    ->ArgName("plain")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(bench::iterations(10));

// In one run, for the same 50,000 rows as dynamic and as sealed objects: rows decoded a second
// in process, the time freeing the decoded tree takes (which the reader skips by ending the
// process), and the whole reader process start to exit.
void BM_DatToolSealedAgainstDynamic(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const fs::path* files[] = {&dynamicSheetFile(), &sealedSheetFile()};
    Clock::duration decode[2]{};
    Clock::duration release[2]{};
    Clock::duration process[2]{};
    for (auto _ : state) {
        for (int kind = 0; kind < 2; ++kind) {
            const auto start = Clock::now();
            auto sheet = std::make_unique<engine::codec::Amf3Result>(decodeSheet(*files[kind]));
            const auto decoded = Clock::now();
            if (!sheet->ok()) state.SkipWithError(sheet->error.c_str());
            sheet.reset();
            const auto freed = Clock::now();
            if (!runDatTool(*files[kind])) state.SkipWithError("tolvane-dat failed");
            decode[kind] += decoded - start;
            release[kind] += freed - decoded;
            process[kind] += Clock::now() - freed;
        }
    }
    const auto perRun = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
    };
    const char* names[] = {"dynamic", "sealed"};
    for (int kind = 0; kind < 2; ++kind) {
        const std::string name = names[kind];
        state.counters[name + "_Mrows/s"] = DYNAMIC_ROWS / perRun(decode[kind]) / 1000;
        state.counters[name + "_free_ms"] = perRun(release[kind]);
        state.counters[name + "_tool_ms"] = perRun(process[kind]);
    }
    state.counters["dynamic_vs_sealed"] = perRun(decode[0]) / perRun(decode[1]);
}
BENCHMARK(BM_DatToolSealedAgainstDynamic)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(bench::iterations(10));

void BM_Substitute(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(client::Lang::substitute(client::Lang::RONGHEPOPWINDOW_TIP_4, 3, 40, "船员"));
}
BENCHMARK(BM_Substitute);

}  // namespace

BENCHMARK_MAIN();
