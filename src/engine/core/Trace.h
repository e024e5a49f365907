#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::core {

// The one way anything in the project writes a trace. Every line goes through redact()
// first, so no token, password, key or card number ever reaches a log.
class Trace {
public:
    using Sink = std::function<void(const std::string&)>;

    static void write(std::string_view line);
    // Replaces the sink (stderr by default); returns the previous one. Tests capture with it.
    static Sink setSink(Sink sink);
    static void setEnabled(bool enabled);
    static bool enabled();
    // Starts every line with the milliseconds since the process's trace clock started, for
    // timing what the running program does ("[12.345] http done ...").
    static void setTimestamps(bool on);
};

}  // namespace engine::core
