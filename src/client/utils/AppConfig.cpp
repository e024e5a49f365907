/*
 * Keeps the build flags and version text as static storage and turns the version into one
 * comparable integer. Each call reads versionNumber afresh, so both forms follow a later change of
 * it.
 */
#include "client/utils/AppConfig.h"

#include <charconv>

#include "client/sorvell/utils/DateUtil.h"

namespace client::utils {

bool AppConfig::isDebug = false;
bool AppConfig::unZipMode = false;
bool AppConfig::isIOS = false;
std::string AppConfig::versionNumber;

std::string AppConfig::getVersion(int type) {
    if (type == 2) return std::to_string(getVersionInt());
    return versionNumber;
}

std::int64_t AppConfig::getVersionInt() { return versionToInt(versionNumber); }

std::int64_t AppConfig::versionToInt(const std::string& version) {
    using sorvell::utils::DateUtil;
    std::string joined;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = version.find('.', start);
        std::string part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Padding keeps the order right: "1.10" gives 001010 and "1.9" gives 001009, where bare
        // digits would compare 110 with 19.
        joined += DateUtil::format("%.3d", {part});
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // A version text that is not dotted digits reads as 0, as does one too long for the integer.
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(joined.data(), joined.data() + joined.size(), value);
    // from_chars reports success when it stops at a stray character, so the end pointer is checked
    // too.
    if (ec != std::errc() || ptr != joined.data() + joined.size()) return 0;
    return value;
}

}  // namespace client::utils
