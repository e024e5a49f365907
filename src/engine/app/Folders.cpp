/*
 * Settles where the app and storage folders lie: a path given in the options wins, and each folder
 * falls back to its own default separately. Given paths pass through absoluteOf, while the
 * defaults look at the environment, the password database and the disk. Folders are only named
 * here, not created.
 */
#include "engine/app/Folders.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#ifndef TOLVANE_DEFAULT_APP_DIR
#define TOLVANE_DEFAULT_APP_DIR "app"
#endif

namespace engine::app {
namespace fs = std::filesystem;

namespace {

// If the absolute path cannot be worked out, the path stays as given but is still normalised, so
// "a/../b" becomes "b".
fs::path absoluteOf(const fs::path& p) {
    std::error_code ec;
    fs::path a = fs::absolute(p, ec);
    return (ec ? p : a).lexically_normal();
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

}  // namespace

fs::path Folders::defaultAppFolder() {
    if (char* base = SDL_GetBasePath()) {
        fs::path beside = fs::path(base) / "app";
        SDL_free(base);
        std::error_code ec;
        // The error code keeps a missing folder from throwing; it just reads as false.
        if (fs::is_directory(beside, ec)) return beside.lexically_normal();
    }
    return absoluteOf(TOLVANE_DEFAULT_APP_DIR);
}

fs::path Folders::defaultStorageFolder() {
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "tolvane";
    const std::string home = homeFolder();
    if (!home.empty()) return fs::path(home) / ".local" / "share" / "tolvane";
    // The user id keeps two users apart in a temporary folder they may share.
    return fs::temp_directory_path() / ("tolvane-" + std::to_string(getuid()));
}

Folders Folders::fromOptions(const AppOptions& options) {
    Folders folders;
    folders.app = options.appDir.empty() ? defaultAppFolder() : absoluteOf(options.appDir);
    folders.storage = options.storageDir.empty() ? defaultStorageFolder() : absoluteOf(options.storageDir);
    return folders;
}

}  // namespace engine::app
