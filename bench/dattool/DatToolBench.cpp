// Static table lookups: a cached member is read on every layout of a list row, and a large
// sheet is decoded once on first use.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "client/Lang.h"
#include "client/common/dat/DatTool.h"
#include "engine/codec/Amf3Encoder.h"
#include "engine/codec/Json.h"
#include "engine/codec/TableFile.h"
#include "engine/codec/Zlib.h"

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

// A table file whose one member is a zlib-compressed sheet of anonymous dynamic objects.
const fs::path& dynamicSheetFile() {
    static const fs::path path = [] {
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
        auto packed = engine::codec::deflate(engine::codec::encodeAmf3(sheet, {.sealedTraits = false}));
        Json top = {{"Equip", Json::binary(std::move(packed))}};
        fs::path dir = fs::temp_directory_path() / "tolvane-bench-dat";
        fs::create_directories(dir);
        fs::path file = dir / "Equip.dat";
        auto bytes = engine::codec::encodeAmf3(top);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }();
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

// The same file read and decoded in process, the tree freed and nothing printed: the floor
// the whole run compares against.
void BM_BareDecodeOfDynamicSheet(benchmark::State& state) {
    const fs::path& file = dynamicSheetFile();
    for (auto _ : state) {
        engine::codec::Amf3Result top = engine::codec::readTableFile(file);
        if (!top.ok()) {
            state.SkipWithError(top.error.c_str());
            break;
        }
        engine::codec::Amf3Result sheet = engine::codec::decodeTableMember(std::move((*top.value)["Equip"]));
        if (!sheet.ok()) state.SkipWithError(sheet.error.c_str());
        benchmark::DoNotOptimize(sheet);
    }
    countRows(state);
}
BENCHMARK(BM_BareDecodeOfDynamicSheet)->Unit(benchmark::kMillisecond);

void BM_Substitute(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(client::Lang::substitute(client::Lang::RONGHEPOPWINDOW_TIP_4, 3, 40, "船员"));
}
BENCHMARK(BM_Substitute);

}  // namespace

BENCHMARK_MAIN();
