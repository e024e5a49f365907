#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::codec {

struct ZipPathResult {
    // The entry's path relative to the extraction root, '/'-separated, without "." parts
    // and without a trailing '/'.
    std::optional<std::string> relative;
    std::string error;

    bool ok() const { return relative.has_value(); }
};

// Checks an entry name before anything is written for it: absolute names, drive
// letters, ".." parts, control characters and device names are refused. Backslashes
// count as separators, as archivers on some systems write them.
ZipPathResult checkZipEntryName(std::string_view name);

}  // namespace engine::codec
