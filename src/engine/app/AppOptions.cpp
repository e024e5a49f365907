/*
 * Turns the command line into AppOptions in one pass from left to right. Plain flags are handled
 * in parse itself; options with a value are found in a table, whose setters check and store the
 * text. The first argument that cannot be used ends the pass with the error set, and a repeated
 * option overwrites the earlier value. A new option with a value needs a table entry and a line in
 * usage().
 */
#include "engine/app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace engine::app {
namespace {

// Takes the whole text or nothing: "2.5" gives 2.5, while "2.5s", "-1" and an empty text give
// nullopt. strtod also reads "inf" and "nan", which the finite test turns away.
std::optional<double> parseSeconds(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

std::optional<int> parseSide(const std::string& text) {
    int v = 0;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), last, v);
    // "640" passes. "640px" leaves characters unread, "9000" is above MAX_SIDE, and a number too
    // large for an int comes back as an error code.
    if (ec != std::errc{} || ptr != last || v < 1 || v > AppOptions::MAX_SIDE) return std::nullopt;
    return v;
}

// Each option that takes a value: how to store it; false when the value is not acceptable.
using Setter = std::function<bool(AppOptions&, const std::string&)>;
struct ValueOption {
    std::string_view name;
    // Completes the error text "--width needs ...", so it is worded to follow "needs".
    std::string_view expects;
    Setter set;
};

const ValueOption* findValueOption(std::string_view name) {
    // The table is static, so the pointer handed out stays valid after the return.
    static const ValueOption options[] = {
        {"--run-for", "a number of seconds (0 or more)",
         [](AppOptions& o, const std::string& v) { return (o.runForSeconds = parseSeconds(v)).has_value(); }},
        {"--screenshot", "a file name",
         [](AppOptions& o, const std::string& v) { return !(o.screenshotPath = v).empty(); }},
        {"--app-dir", "a folder", [](AppOptions& o, const std::string& v) { return !(o.appDir = v).empty(); }},
        {"--storage-dir", "a folder", [](AppOptions& o, const std::string& v) { return !(o.storageDir = v).empty(); }},
        {"--width", "a width in pixels (1 to 8192)",
         [](AppOptions& o, const std::string& v) {
             auto side = parseSide(v);
             // A refused value leaves the former width in place.
             if (side) o.width = *side;
             return side.has_value();
         }},
        {"--height", "a height in pixels (1 to 8192)",
         [](AppOptions& o, const std::string& v) {
             auto side = parseSide(v);
             if (side) o.height = *side;
             return side.has_value();
         }},
    };
    for (const auto& o : options)
        if (o.name == name) return &o;
    return nullptr;
}

}  // namespace

AppOptions::Parsed AppOptions::parse(const std::vector<std::string>& args) {
    Parsed parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            parsed.options.headless = true;
            continue;
        }
        if (arg == "--trace-times") {
            parsed.options.traceTimes = true;
            continue;
        }
        // Help does not end the pass, so a bad option after it still sets the error.
        if (arg == "--help" || arg == "-h") {
            parsed.helpRequested = true;
            continue;
        }
        // Without an '=' eq is npos and substr takes the whole argument: "--width=800" and
        // "--width" both give the name "--width".
        const auto eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        const ValueOption* option = arg.starts_with("--") ? findValueOption(name) : nullptr;
        if (!option) {
            parsed.error = "unknown option: " + arg;
            return parsed;
        }
        std::string value;
        // An '=' settles the value even when nothing follows it: "--app-dir=" hands the setter an
        // empty text, which it refuses. This form can also pass a value that begins with "--".
        if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            // A following option means the value was left out: "--screenshot --headless"
            // must not write a file named "--headless" from a run with a window.
            value = args[++i];
        } else {
            parsed.error = name + " needs " + std::string(option->expects);
            return parsed;
        }
        if (!option->set(parsed.options, value)) {
            parsed.error = name + " needs " + std::string(option->expects) + ", not '" + value + "'";
            return parsed;
        }
    }
    return parsed;
}

AppOptions::Parsed AppOptions::parse(int argc, char** argv) {
    std::vector<std::string> args;
    // argv[0] is the program's name, so copying starts at 1.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args);
}

// The default sizes are typed into this text, so a change to DEFAULT_WIDTH or DEFAULT_HEIGHT must
// be made here as well.
std::string AppOptions::usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --headless            no window: dummy video and audio, offscreen software rendering\n"
           "  --run-for SECONDS     run for this long on the app's clock, then exit\n"
           "  --screenshot FILE     at the end of the run, write the last frame as PNG\n"
           "  --app-dir DIR         folder of the packaged files (read-only)\n"
           "  --storage-dir DIR     folder of the player's files (default $XDG_DATA_HOME/tolvane)\n"
           "  --width PIXELS        stage width (default 640)\n"
           "  --height PIXELS       stage height (default 960)\n"
           "  --trace-times         start each trace line with the milliseconds since the start\n"
           "  --help                show this text\n";
}

}  // namespace engine::app
