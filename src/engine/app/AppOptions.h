#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine::app {

// What the executable's command line sets. Empty folders mean "the default folder".
struct AppOptions {
    bool headless = false;
    // Every trace line starts with the milliseconds since the start (for timing a run).
    bool traceTimes = false;
    std::optional<double> runForSeconds;
    std::string screenshotPath;
    std::string appDir;
    std::string storageDir;
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;

    static constexpr int DEFAULT_WIDTH = 640;
    static constexpr int DEFAULT_HEIGHT = 960;
    static constexpr int MAX_SIDE = 8192;

    struct Parsed;
    // Arguments without the program name; both "--name value" and "--name=value" are accepted.
    static Parsed parse(const std::vector<std::string>& args);
    static Parsed parse(int argc, char** argv);
    static std::string usage(const std::string& program = "tolvane");
};

struct AppOptions::Parsed {
    AppOptions options;
    std::string error;  // empty when the command line was understood
    bool helpRequested = false;
    bool ok() const { return error.empty(); }
};

}  // namespace engine::app
