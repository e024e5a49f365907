#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace client::utils {

// Loads a code module of the app into the class registry. The modules are linked into the
// executable; a module file is only a manifest, {"unit": NAME, "build": ID}, naming the unit
// and the build it belongs to. Loading registers the unit's linked-in classes when the
// manifest names the expected unit and the running build; nothing in a file is ever run.
class ModuleLoader {
public:
    static constexpr const char* EXTENSION = ".module";
    // Bigger files are not manifests.
    static constexpr std::size_t MAX_MANIFEST_BYTES = 64 * 1024;

    struct Result {
        bool ok = false;
        std::string error;
    };

    ModuleLoader() = delete;

    // The running build's id: the app's version.
    static std::string buildId();
    // Where the module file of the unit is looked for, in order: "andResources/" in the storage
    // folder, then in the app folder, and with `appRootFallback` the app folder's root.
    static std::vector<std::filesystem::path> candidates(const std::string& unit, bool appRootFallback);
    // Loads the unit from the first file found in that order. A manifest for another unit or
    // another build is refused, and the next place is looked at, so a stale copy left in the
    // storage folder by an older version never hides the packaged one. A file that cannot
    // be read ends the load.
    static Result load(const std::string& unit, bool appRootFallback);
};

}  // namespace client::utils
