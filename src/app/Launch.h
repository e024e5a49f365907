#pragma once

// The start of every executable: reads the command line, opens the stage, makes the app's
// code modules known, starts the build's launcher and runs the loop.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "client/Main.h"
#include "client/fight/FightFilePlayer.h"
#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/app/ClassRegistry.h"

namespace app {

// The mirror base addresses of a build setting, separated by blanks.
inline std::vector<std::string> splitMirrors(const std::string& text) {
    std::vector<std::string> mirrors;
    std::istringstream in(text);
    for (std::string mirror; in >> mirror;) mirrors.push_back(mirror);
    return mirrors;
}

// The entrance mirrors a run tries: the build's, unless TOLVANE_ENTRANCE_MIRRORS names others
// (a deployment's servers, or a local server on a port of its own).
inline std::vector<std::string> entranceMirrors(const std::string& built) {
    const char* chosen = std::getenv("TOLVANE_ENTRANCE_MIRRORS");
    return splitMirrors(chosen && *chosen ? chosen : built);
}

// The development switch "--fight FILE" (or "--fight=FILE"), taken off the arguments (without
// the program name); empty
// when it is not given. A "--fight" without a file is left for the parser to refuse.
inline std::string takeFightFile(std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].rfind("--fight=", 0) == 0) {
            std::string file = args[i].substr(8);
            args.erase(args.begin() + std::ptrdiff_t(i));
            return file;
        }
        if (args[i] == "--fight" && i + 1 < args.size()) {
            std::string file = args[i + 1];
            args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i + 2));
            return file;
        }
    }
    return {};
}

inline std::string usageOf(const char* name) {
    return engine::app::AppOptions::usage(name) +
           "  --fight FILE         (development) play the fight report in FILE once the game is up\n";
}

template <class Launcher>
int launch(const char* name, int argc, char** argv) {
    using engine::app::AppOptions;
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::string fightFile = takeFightFile(args);
    auto parsed = AppOptions::parse(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s: %s\n%s", name, parsed.error.c_str(), usageOf(name).c_str());
        return 2;
    }
    if (parsed.helpRequested) {
        std::fputs(usageOf(name).c_str(), stdout);
        return 0;
    }
    engine::app::Application application(parsed.options);
    if (!application.ok()) {
        std::fprintf(stderr, "%s: %s\n", name, application.error().c_str());
        return 1;
    }
    client::Main::defineModules(engine::app::ClassRegistry::instance());
    Launcher launcher(application);
    std::unique_ptr<client::fight::FightFilePlayer> fight;
    engine::core::Connection fightPump;
    if (!fightFile.empty()) {
        fight = std::make_unique<client::fight::FightFilePlayer>(fightFile);
        fightPump = application.addPump([&fight] { fight->poll(); });
    }
    return application.run();
}

}  // namespace app
