#pragma once

#include <string_view>

namespace client::common {

// The game's one debug trace. Lines go through the engine's trace, which masks tokens,
// passwords, keys and card numbers before anything is written.
class Debug {
public:
    Debug() = delete;

    static constexpr int LOW_LEVEL = 0;
    static constexpr int NORMAL_LEVEL = 1;
    static constexpr int MIDDLE_LEVEL = 2;
    static constexpr int HIGH_LEVEL = 3;

    // Writes text as one line, only while the build's isDebug flag is false (the flag
    // silences the trace). The level is accepted for the callers' sake and changes nothing.
    static void fmTrace(std::string_view text, int level = NORMAL_LEVEL);
};

}  // namespace client::common
