/*
 * Turns a staged folder into a zip pack with a list of its contents. writePack() checks the
 * folder, has writeVersionFile() record the size and MD5 of each resource file, and only then
 * calls zipTree(), so that the fresh version.json is packed with the rest. Both steps walk the
 * disk through sortedTree(), and a failed step puts its reason in the caller's error string and
 * stops the run.
 */
#include "PackWriter.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/codec/Md5.h"

namespace respack {

namespace fs = std::filesystem;

namespace {

// The directory iterator gives no fixed order, so sorting keeps the list and the archive in the
// same order from run to run. A folder sorts before its contents, since a path that is a prefix of
// another compares as less.
std::vector<fs::path> sortedTree(const fs::path& root) {
    std::vector<fs::path> all;
    for (const auto& entry : fs::recursive_directory_iterator(root)) all.push_back(fs::relative(entry.path(), root));
    std::sort(all.begin(), all.end());
    return all;
}

bool writeVersionFile(const fs::path& stageDir, std::string& error) {
    // An explicit array, so that a tree without files is written as [] and not as null.
    engine::codec::Json files = engine::codec::Json::array();
    const fs::path resources = stageDir / "andResources";
    for (const fs::path& rel : sortedTree(resources)) {
        const fs::path file = resources / rel;
        if (!fs::is_regular_file(file)) continue;
        auto md5 = engine::codec::md5HexOfFile(file);
        if (!md5.ok()) {
            error = "cannot read " + file.string();
            return false;
        }
        // Paths are relative to andResources with forward slashes: the file listed as "ui/a.xml"
        // is the zip entry "andResources/ui/a.xml".
        files.push_back({{"path", rel.generic_string()}, {"size", fs::file_size(file)}, {"md5", *md5.hex}});
    }
    engine::codec::Json version = {{"flag", "dev"}, {"version", files}};
    std::ofstream out(stageDir / "version.json", std::ios::trunc);
    out << version.dump(1) << '\n';
    if (!out) {
        error = "cannot write " + (stageDir / "version.json").string();
        return false;
    }
    return true;
}

// The archive grows under the name ARCHIVE plus ".partial" and is renamed only when complete, so
// an earlier archive stays in place until then.
bool zipTree(const fs::path& stageDir, const fs::path& archive, std::string& error) {
    fs::path partial = archive;
    partial += ".partial";
    fs::remove(partial);
    int code = 0;
    zip_t* zip = zip_open(partial.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        error = "cannot create " + partial.string();
        return false;
    }
    bool ok = true;
    for (const fs::path& rel : sortedTree(stageDir)) {
        const fs::path full = stageDir / rel;
        const std::string name = rel.generic_string();
        if (fs::is_directory(full)) {
            ok = zip_dir_add(zip, name.c_str(), ZIP_FL_ENC_UTF_8) >= 0;
        } else {
            // libzip reads the file only in zip_close, so the staged files must stay unchanged
            // until that call. A successful zip_file_add takes over the source; after a failed one
            // it is still ours to free.
            zip_source_t* source = zip_source_file(zip, full.c_str(), 0, -1);
            ok = source && zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) >= 0;
            if (!ok && source) zip_source_free(source);
        }
        if (!ok) {
            error = "cannot add " + name + ": " + zip_strerror(zip);
            break;
        }
    }
    if (!ok) {
        zip_discard(zip);
        fs::remove(partial);
        return false;
    }
    // A failed zip_close leaves the handle open: its message has to be read first, and zip_discard
    // then frees it.
    if (zip_close(zip) != 0) {
        error = "cannot write " + partial.string() + ": " + zip_strerror(zip);
        zip_discard(zip);
        fs::remove(partial);
        return false;
    }
    std::error_code ec;
    fs::rename(partial, archive, ec);
    if (ec) {
        error = "cannot move the archive into place: " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

// ARCHIVE should lie outside STAGE_DIR, as the walk takes in everything there, including an
// archive from an earlier run.
bool writePack(const fs::path& stageDir, const fs::path& archive, std::string& error) {
    if (!fs::is_directory(stageDir / "andResources")) {
        error = (stageDir / "andResources").string() + " is not a folder";
        return false;
    }
    if (!writeVersionFile(stageDir, error)) return false;
    std::error_code ec;
    fs::create_directories(archive.parent_path(), ec);
    return zipTree(stageDir, archive, error);
}

}  // namespace respack
