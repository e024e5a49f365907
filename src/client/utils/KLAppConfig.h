#pragma once

#include <memory>
#include <optional>
#include <string>

namespace client::utils {

// The app folder's "appConfig.json", read once at first use; only its "cid" is used.
class KLAppConfig {
public:
    static KLAppConfig& getInstance();

    // The build's channel code, or none when the file or the key is missing.
    std::optional<std::string> cid();

    static void resetInstance();

private:
    KLAppConfig() = default;
    void load();

    bool _loaded = false;
    std::optional<std::string> _cid;
};

}  // namespace client::utils
