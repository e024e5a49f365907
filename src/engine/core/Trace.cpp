/*
 * Sends each line through redact(), then an optional time stamp, to one process-wide sink. The
 * settings are statics inside functions, so a trace written while other globals are still being
 * constructed finds them ready.
 */
#include "engine/core/Trace.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Redact.h"

namespace engine::core {
namespace {

Trace::Sink& sink() {
    static Trace::Sink s = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    return s;
}

bool& enabledFlag() {
    static bool on = true;
    return on;
}

bool& timestampsFlag() {
    static bool on = false;
    return on;
}

using TraceClock = std::chrono::steady_clock;

TraceClock::time_point startOfClock() {
    static const TraceClock::time_point start = TraceClock::now();
    return start;
}

std::string stamped(std::string line) {
    const double ms = std::chrono::duration<double, std::milli>(TraceClock::now() - startOfClock()).count();
    char stamp[32];
    const int n = std::snprintf(stamp, sizeof stamp, "[%.3f] ", ms);
    return line.insert(0, stamp, n > 0 ? std::size_t(n) : 0);
}

}  // namespace

void Trace::write(std::string_view line) {
    if (!enabledFlag()) return;
    auto& s = sink();
    // An empty sink drops the line; calling an empty std::function would throw.
    if (!s) return;
    s(timestampsFlag() ? stamped(redact(line)) : redact(line));
}

Trace::Sink Trace::setSink(Sink s) {
    auto previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

void Trace::setEnabled(bool on) { enabledFlag() = on; }

void Trace::setTimestamps(bool on) {
    // Fixes the clock's zero at the first call, before any line is stamped; later calls leave it
    // alone.
    startOfClock();
    timestampsFlag() = on;
}
bool Trace::enabled() { return enabledFlag(); }

}  // namespace engine::core
