#pragma once

// The start of every executable: reads the command line, opens the stage, makes the app's
// code modules known, starts the build's launcher and runs the loop.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "client/Main.h"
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

template <class Launcher>
int launch(const char* name, int argc, char** argv) {
    using engine::app::AppOptions;
    auto parsed = AppOptions::parse(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s: %s\n%s", name, parsed.error.c_str(), AppOptions::usage(name).c_str());
        return 2;
    }
    if (parsed.helpRequested) {
        std::fputs(AppOptions::usage(name).c_str(), stdout);
        return 0;
    }
    engine::app::Application application(parsed.options);
    if (!application.ok()) {
        std::fprintf(stderr, "%s: %s\n", name, application.error().c_str());
        return 1;
    }
    client::Main::defineModules(engine::app::ClassRegistry::instance());
    Launcher launcher(application);
    return application.run();
}

}  // namespace app
