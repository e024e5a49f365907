// The client's executable: reads the command line, opens the stage and runs the loop.
#include <cstdio>

#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"

namespace {

constexpr int EXIT_USAGE = 2;
constexpr int EXIT_FAILURE_TO_START = 1;

}  // namespace

int main(int argc, char** argv) {
    using engine::app::AppOptions;
    auto parsed = AppOptions::parse(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "tolvane: %s\n%s", parsed.error.c_str(), AppOptions::usage().c_str());
        return EXIT_USAGE;
    }
    if (parsed.helpRequested) {
        std::fputs(AppOptions::usage().c_str(), stdout);
        return 0;
    }
    engine::app::Application app(parsed.options);
    if (!app.ok()) {
        std::fprintf(stderr, "tolvane: %s\n", app.error().c_str());
        return EXIT_FAILURE_TO_START;
    }
    return app.run();
}
