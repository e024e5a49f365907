#pragma once

#include <cstdint>
#include <string>

namespace client::utils {

// The build flags and the app's version number.
class AppConfig {
public:
    AppConfig() = delete;

    static bool isDebug;
    static bool unZipMode;
    static bool isIOS;
    // The installed package's version, dotted decimal parts ("1.2.3"); set by the launcher.
    static std::string versionNumber;

    // Type 2: the version as an integer with three digits per dotted part (1.2.3 gives
    // 1002003); any other type: the version text. Stored wide, so four parts cannot overflow.
    static std::string getVersion(int type = 1);
    static std::int64_t getVersionInt();
    static std::int64_t versionToInt(const std::string& version);
};

}  // namespace client::utils
