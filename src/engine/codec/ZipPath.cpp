/*
 * Turns a zip entry name into a relative path with plain slashes, or refuses it with a reason.
 * checkZipEntryName screens the raw characters, rules out absolute forms, then rebuilds the path
 * part by part. Names are judged by the same rules on any platform.
 */
#include "engine/codec/ZipPath.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine::codec {
namespace {

// Names that open a device instead of a file on some systems, with any extension.
bool isDeviceName(std::string_view part) {
    // Cut at the first dot, so "con.tar.gz" is judged as "CON"; COM1 to COM9 match below, but
    // "COM10" does not.
    std::string_view stem = part.substr(0, part.find('.'));
    std::string upper;
    for (char c : stem) upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    while (!upper.empty() && (upper.back() == ' ')) upper.pop_back();
    static constexpr std::array<std::string_view, 4> fixed = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(fixed.begin(), fixed.end(), upper) != fixed.end()) return true;
    if (upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
        upper[3] <= '9') {
        return true;
    }
    return upper == "CONIN$" || upper == "CONOUT$";
}

ZipPathResult refuse(std::string_view name, const char* why) {
    ZipPathResult result;
    result.error = "zip: entry \"" + std::string(name) + "\": " + why;
    return result;
}

}  // namespace

ZipPathResult checkZipEntryName(std::string_view name) {
    if (name.empty()) return refuse(name, "empty name");
    std::string path(name);
    for (char& c : path) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return refuse(name, "control character in the name");
        // Done before splitting, so that "a\..\b" is caught by the ".." test; error texts still
        // quote the name as given.
        if (c == '\\') c = '/';
    }
    if (path.front() == '/') return refuse(name, "absolute name");
    // Also refuses "C:file", which has no slash after the drive letter.
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') {
        return refuse(name, "absolute name");
    }
    std::string relative;
    std::size_t start = 0;
    // Empty and "." parts drop out: "a//b/./c/" becomes "a/b/c". At the last part end is
    // path.size(), so start moves past it and the loop stops.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string_view part(path.data() + start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") return refuse(name, "\"..\" in the name");
        if (isDeviceName(part)) return refuse(name, "device name");
        if (!relative.empty()) relative.push_back('/');
        relative.append(part);
    }
    // Names such as "." or "./" leave nothing to create.
    if (relative.empty()) return refuse(name, "no file name");
    ZipPathResult result;
    result.relative = std::move(relative);
    return result;
}

}  // namespace engine::codec
