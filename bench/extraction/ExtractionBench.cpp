// First-start extraction of a resource pack of 3,400 small files, timed in turn in one run
// against the same archive read by libzip alone (inflating every entry, writing nothing) and
// extracted by `unzip -q`, each into a folder that does not exist yet.
#include <benchmark/benchmark.h>

#include "../common/SmokeRun.h"
#include <zip.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/codec/ZipExtractor.h"
#include "engine/codec/ZipTestArchive.h"

// Handed to posix_spawnp so that unzip runs with this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int FILES = 3400;
constexpr int FOLDERS = 40;

// Small text and binary-ish files spread over nested folders, a few directly under the root.
fs::path makeArchive(const fs::path& dir) {
    std::vector<engine::codec::testing::TestEntry> entries;
    entries.reserve(FILES);
    for (int i = 0; i < FILES; ++i) {
        // Every fiftieth file, 68 of the 3,400, goes under the root. The others go two folders
        // deep: i = 123 gives res/part3/d0/f123.dat, since 123 % 40 is 3 and 123 % 3 is 0.
        std::string name = i % 50 == 0 ? "top" + std::to_string(i) + ".json"
                                       : "res/part" + std::to_string(i % FOLDERS) + "/d" + std::to_string(i % 3) +
                                             "/f" + std::to_string(i) + ".dat";
        std::string content;
        // Between 40 and 119 repeats, so sizes vary yet stay under 1,600 bytes. The number in the
        // text depends on i, so neighbouring files differ.
        for (int k = 0; k < 40 + i % 80; ++k) content += "entry " + std::to_string(i * 31 + k) + ";";
        entries.push_back({std::move(name), std::move(content)});
    }
    const fs::path archive = dir / "pack.zip";
    // An empty path stands for failure; the benchmark tests for it before timing anything.
    if (!engine::codec::testing::writeTestZip(archive, entries)) return {};
    return archive;
}

bool extractWithOurs(const fs::path& archive, const fs::path& root) {
    engine::codec::ZipExtractor extractor(archive, root);
    // Steps until the status is no longer WORKING, so a failure ends the loop as well as success;
    // the last line tells the two apart.
    while (extractor.step(std::size_t{1} << 30) == engine::codec::ZipExtractor::Status::WORKING) {}
    return extractor.status() == engine::codec::ZipExtractor::Status::DONE;
}

// The caller owns the buffer and passes the same one each time, so its allocation stays out of the
// timing. It must not be empty, or zip_fread would have no room and nothing would be inflated.
bool readWithLibzip(const fs::path& archive, std::vector<char>& buffer) {
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (!zip) return false;
    bool ok = true;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count && ok; ++i) {
        zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        if (!file) {
            ok = false;
            break;
        }
        while (zip_fread(file, buffer.data(), buffer.size()) > 0) {}
        zip_fclose(file);
    }
    // Reached after a failed open of an entry too, since the break leaves only the loop.
    // Discarding frees the handle without writing to the archive.
    zip_discard(zip);
    return ok;
}

bool extractWithUnzip(const fs::path& archive, const fs::path& root) {
    std::string program = "unzip";
    std::string quiet = "-q";
    std::string archiveText = archive.string();
    std::string into = "-d";
    std::string rootText = root.string();
    // argv wants mutable char pointers, hence the named strings above, which must outlive the
    // spawn call. The null ends the list.
    char* argv[] = {program.data(), quiet.data(), archiveText.data(), into.data(), rootText.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "unzip", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    // Waiting here keeps the child's whole run inside the caller's timing and reaps it. A signal
    // or a nonzero exit code counts as failure.
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double millis(Clock::duration d, benchmark::State& state) {
    return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
}

void BM_ExtractionAgainstLibzipAndUnzip(benchmark::State& state) {
    // The process id keeps simultaneous runs out of each other's folders.
    const fs::path dir = fs::temp_directory_path() / ("tolvane-bench-extract-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path archive = makeArchive(dir);
    if (archive.empty()) {
        state.SkipWithError("cannot write the archive");
        return;
    }
    std::vector<char> buffer(64 * 1024);
    Clock::duration ours{};
    Clock::duration libzip{};
    Clock::duration unzip{};
    bool unzipRuns = true;
    for (auto _ : state) {
        // Each clock reading ends one contestant and starts the next, so the three sums share no
        // time.
        const auto start = Clock::now();
        if (!extractWithOurs(archive, dir / "ours")) state.SkipWithError("extraction failed");
        const auto afterOurs = Clock::now();
        if (!readWithLibzip(archive, buffer)) state.SkipWithError("libzip read failed");
        const auto afterLibzip = Clock::now();
        // After one failure unzip is not tried again, and its counters are left out while the
        // other two are still reported.
        if (unzipRuns && !extractWithUnzip(archive, dir / "unzip")) unzipRuns = false;
        const auto afterUnzip = Clock::now();
        ours += afterOurs - start;
        libzip += afterLibzip - afterOurs;
        unzip += afterUnzip - afterLibzip;
        // Deleted after the last clock reading: the cleanup enters none of the sums, and the next
        // iteration again extracts into missing folders.
        fs::remove_all(dir / "ours");
        fs::remove_all(dir / "unzip");
    }
    fs::remove_all(dir);
    state.counters["extract_ms"] = millis(ours, state);
    state.counters["libzip_read_ms"] = millis(libzip, state);
    // A ratio above 1 means the extractor took longer: 30 ms against 20 ms gives 1.5.
    state.counters["vs_libzip_read"] = millis(ours, state) / millis(libzip, state);
    if (unzipRuns) {
        state.counters["unzip_ms"] = millis(unzip, state);
        state.counters["vs_unzip"] = millis(ours, state) / millis(unzip, state);
    }
}
BENCHMARK(BM_ExtractionAgainstLibzipAndUnzip)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(10));

}  // namespace

BENCHMARK_MAIN();
