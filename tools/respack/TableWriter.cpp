/*
 * Turns a folder of JSON files into the pack's binary tables, one output for each accepted source.
 * writeTables checks the folders first and gives up if either fails; after that each source passes
 * through name check, reading, parsing, shape check, encoding and writing, and a failure at any
 * step records an error and moves on to the next source. The helpers report failure through a
 * return value or an error string, and writeTables alone fills the report.
 */
#include "TableWriter.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/codec/Json.h"
#include "engine/codec/TableFile.h"

namespace respack {

namespace {

namespace fs = std::filesystem;
using engine::codec::Json;

// Table names become file names in the pack: letters, digits and "_" only.
bool isTableName(const std::string& name) {
    // The ranges are spelled out, so the locale has no say. Bytes above 127 match none of them,
    // which refuses names with accented or Chinese letters.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Failure shows only in error, because an empty file also returns an empty string. The caller must
// pass error in empty.
std::string readText(const fs::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return {};
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // The suffix is appended to the whole name, so "A.dat" is first written as "A.dat.part" in the
    // same folder, which keeps the later rename within one directory.
    fs::path partial = path;
    partial += ".part";
    {
        // The inner block ends the stream's life, and so closes the file, before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream in a failed state, so this one test covers
        // opening, writing and flushing. The file is closed before removal because Windows does
        // not delete a file that is still held open by such a stream.
        if (!out.flush()) {
            out.close();
            std::error_code ignored;
            fs::remove(partial, ignored);
            return false;
        }
    }
    // The finished file replaces the old one at once, so a reader never sees half a table.
    std::error_code ec;
    fs::rename(partial, path, ec);
    return !ec;
}

}  // namespace

TableReport writeTables(const fs::path& sourceDir, const fs::path& packRoot) {
    TableReport report;
    std::error_code ec;
    if (!fs::is_directory(sourceDir, ec)) {
        report.errors.push_back(sourceDir.string() + ": no such folder");
        return report;
    }
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(sourceDir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") sources.push_back(entry.path());
    }
    // A directory iterator gives no fixed order; sorting makes the order of work and of the report
    // the same on every run.
    std::sort(sources.begin(), sources.end());

    fs::path datDir = packRoot / "dat";
    // An existing folder is no error here, so repeated runs into the same pack pass.
    fs::create_directories(datDir, ec);
    if (ec) {
        report.errors.push_back(datDir.string() + ": " + ec.message());
        return report;
    }
    for (const fs::path& source : sources) {
        std::string name = source.stem().string();
        std::string where = source.filename().string();
        if (!isTableName(name)) {
            report.errors.push_back(where + ": not a table name");
            continue;
        }
        std::string error;
        std::string text = readText(source, error);
        if (!error.empty()) {
            report.errors.push_back(where + ": " + error);
            continue;
        }
        auto parsed = engine::codec::parseJson(text);
        if (!parsed) {
            report.errors.push_back(where + ": " + parsed.error);
            continue;
        }
        // Valid JSON can also be an array or a bare value, which has no member names to store.
        if (!parsed.value->is_object()) {
            report.errors.push_back(where + ": the table must be a JSON object of members");
            continue;
        }
        if (!writeBytes(datDir / (name + ".dat"), engine::codec::encodeTableFile(*parsed.value, true))) {
            report.errors.push_back(where + ": cannot write " + (datDir / (name + ".dat")).string());
            continue;
        }
        // Reached only after the rename succeeded, so a source ends up either in written or in
        // errors, never in both.
        report.written.push_back(name);
    }
    return report;
}

}  // namespace respack
