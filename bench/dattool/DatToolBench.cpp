// Static table lookups: a cached member is read on every layout of a list row, and a large
// sheet is decoded once on first use.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "client/Lang.h"
#include "client/common/dat/DatTool.h"
#include "engine/codec/Json.h"
#include "engine/codec/TableFile.h"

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

void BM_Substitute(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(client::Lang::substitute(client::Lang::RONGHEPOPWINDOW_TIP_4, 3, 40, "船员"));
}
BENCHMARK(BM_Substitute);

}  // namespace

BENCHMARK_MAIN();
