/*
 * Makes hidden temporary names beside a target and recognises them later by their form alone,
 * whichever process made them.
 */
#include "engine/core/TemporaryName.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <string>

namespace engine::core {
namespace {

constexpr std::string_view MARK = ".tmp";

bool allDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    // Atomic, so threads asking at once get different numbers. The first name for dir/save.dat in
    // process 812 is dir/.save.dat.tmp812-1.
    static std::atomic<unsigned> counter{0};
    return target.parent_path() / ("." + target.filename().string() + std::string(MARK) + std::to_string(getpid()) +
                                   "-" + std::to_string(++counter));
}

bool isTemporaryName(std::string_view fileName) {
    if (fileName.size() < 2 || fileName.front() != '.') return false;
    const auto mark = fileName.rfind(MARK);
    // The last mark counts, as the target's own name may contain one; a position below 2 leaves no
    // name after the leading dot.
    if (mark == std::string_view::npos || mark < 2) return false;
    const std::string_view numbers = fileName.substr(mark + MARK.size());
    const auto dash = numbers.find('-');
    return dash != std::string_view::npos && allDigits(numbers.substr(0, dash)) && allDigits(numbers.substr(dash + 1));
}

}  // namespace engine::core
