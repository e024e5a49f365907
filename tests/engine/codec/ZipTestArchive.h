/*
 * Adds entries one after another as a folder, file or link, then lets libzip write the archive
 * when it is closed. Names go in as given, with no check or clean-up, and any failure is reported
 * as false.
 */
#pragma once

// Builds zip archives for tests with libzip, including entries no honest archiver
// writes: "../" names, absolute names, links.

#include <zip.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::codec::testing {

// A name ending in a slash makes a folder, and its content is then ignored. For a link the content
// is the target path.
struct TestEntry {
    std::string name;
    std::string content;
    bool link = false;
    bool store = false;  // no compression
};

inline bool writeTestZip(const std::filesystem::path& path, const std::vector<TestEntry>& entries) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return false;
    for (const TestEntry& e : entries) {
        zip_int64_t index = -1;
        if (!e.name.empty() && e.name.back() == '/') {
            index = zip_dir_add(archive, e.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // libzip reads the data lazily: hand it a copy it owns and frees.
            zip_source_t* source = nullptr;
            if (e.content.empty()) {
                source = zip_source_buffer(archive, nullptr, 0, 0);
            } else {
                void* copy = std::malloc(e.content.size());
                std::memcpy(copy, e.content.data(), e.content.size());
                source = zip_source_buffer(archive, copy, e.content.size(), 1);
            }
            // With the overwrite flag a repeated name replaces the earlier entry, so this helper
            // cannot produce duplicates.
            index = zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            // A successful add passes the source to the archive; only after a failed one is it
            // still ours to free.
            if (index < 0) zip_source_free(source);
        }
        if (index < 0) {
            zip_discard(archive);
            return false;
        }
        if (e.store) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        if (e.link) {
            // The upper 16 bits hold the Unix mode: a link with 0777 is 0xA1FF, stored as
            // 0xA1FF0000.
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    // The data is read, compressed and written here, so errors from those steps first show in this
    // result.
    return zip_close(archive) == 0;
}

}  // namespace engine::codec::testing
