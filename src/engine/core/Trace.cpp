#include "engine/core/Trace.h"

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

}  // namespace

void Trace::write(std::string_view line) {
    if (!enabledFlag()) return;
    auto& s = sink();
    if (s) s(redact(line));
}

Trace::Sink Trace::setSink(Sink s) {
    auto previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

void Trace::setEnabled(bool on) { enabledFlag() = on; }
bool Trace::enabled() { return enabledFlag(); }

}  // namespace engine::core
