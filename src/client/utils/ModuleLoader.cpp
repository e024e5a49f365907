/*
 * Decides from small manifest files whether a unit linked into the executable may be registered.
 * load walks the candidate places in order, reads and parses each manifest, and compares it with
 * the wanted unit and the running build. A missing or refused file moves it to the next place,
 * while a read failure or an unknown unit ends it with an error text.
 */
#include "client/utils/ModuleLoader.h"

#include <fstream>
#include <system_error>

#include "client/utils/AppConfig.h"
#include "client/utils/Constants.h"
#include "engine/app/ClassRegistry.h"
#include "engine/codec/Json.h"
#include "engine/core/Trace.h"

namespace client::utils {

namespace {

struct Manifest {
    std::string unit;
    std::string build;
};

enum class Read { Missing, Failed, Ok };

// A directory of that name, or a path that cannot be examined, counts as Missing, so the search
// goes on.
Read readManifestText(const std::filesystem::path& file, std::string& text) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return Read::Missing;
    auto size = std::filesystem::file_size(file, ec);
    // The size is checked before the buffer is allocated; exactly 65536 bytes still pass.
    if (ec || size > ModuleLoader::MAX_MANIFEST_BYTES) return Read::Failed;
    std::ifstream in(file, std::ios::binary);
    text.assign(static_cast<std::size_t>(size), '\0');
    // A file that ends before the measured size fails here. An empty file reads as Ok and is
    // refused later, when its text does not parse.
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) return Read::Failed;
    return Read::Ok;
}

std::optional<Manifest> parseManifest(const std::string& text) {
    auto parsed = engine::codec::parseJson(text);
    if (!parsed || !parsed.value->is_object()) return std::nullopt;
    const auto& json = *parsed.value;
    auto unit = json.find("unit");
    auto build = json.find("build");
    if (unit == json.end() || build == json.end() || !unit->is_string() || !build->is_string()) return std::nullopt;
    return Manifest{unit->get<std::string>(), build->get<std::string>()};
}

}  // namespace

// Builds are compared as text, so "1.2" and "1.2.0" are different builds.
std::string ModuleLoader::buildId() { return AppConfig::getVersion(); }

std::vector<std::filesystem::path> ModuleLoader::candidates(const std::string& unit, bool appRootFallback) {
    const std::string file = unit + EXTENSION;
    std::vector<std::filesystem::path> places;
    // An unset folder is left out, since joining onto an empty path would search the working
    // directory.
    if (!Constants::storageDir().empty()) places.push_back(Constants::storageDir() / Constants::RESOURCES_PATH / file);
    if (!Constants::appDir().empty()) {
        places.push_back(Constants::appDir() / Constants::RESOURCES_PATH / file);
        if (appRootFallback) places.push_back(Constants::appDir() / file);
    }
    return places;
}

ModuleLoader::Result ModuleLoader::load(const std::string& unit, bool appRootFallback) {
    for (const auto& place : candidates(unit, appRootFallback)) {
        std::string text;
        Read read = readManifestText(place, text);
        if (read == Read::Missing) continue;
        if (read == Read::Failed) return {false, "cannot read " + place.string()};
        std::optional<Manifest> manifest = parseManifest(text);
        if (!manifest || manifest->unit != unit || manifest->build != buildId()) {
            engine::core::Trace::write("module file refused (not " + unit + " of build " + buildId() +
                                       "): " + place.string());
            continue;
        }
        // Ends the search, because a manifest elsewhere would have to name the same unit and fail
        // the same way.
        if (!engine::app::ClassRegistry::instance().loadModule(unit)) {
            return {false, "the build has no module " + unit};
        }
        return {true, {}};
    }
    return {false, "no module file for " + unit};
}

}  // namespace client::utils
