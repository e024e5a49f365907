#pragma once

#include <filesystem>

#include "engine/app/AppOptions.h"

namespace engine::app {

enum class Folder {
    App,      // the packaged files: read-only
    Storage,  // the user's files: writable
};

// The two folders the client reads and writes, as absolute paths.
struct Folders {
    std::filesystem::path app;
    std::filesystem::path storage;

    // The folders the options name, else the defaults: for the app folder the `app` folder next
    // to the executable when there is one, else the folder configured at build time; for the
    // storage folder $XDG_DATA_HOME/tolvane, else ~/.local/share/tolvane.
    static Folders fromOptions(const AppOptions& options);
    static std::filesystem::path defaultAppFolder();
    static std::filesystem::path defaultStorageFolder();
};

}  // namespace engine::app
