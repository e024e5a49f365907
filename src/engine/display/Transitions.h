#pragma once

#include <string_view>

namespace engine::display {

// The named easing curves (Penner's equations): ratio 0..1 in, progress out (which may
// overshoot for the back and elastic curves). Every curve maps 0 to 0 and 1 to 1.
class Transitions {
public:
    using Function = double (*)(double);
    static constexpr const char* LINEAR = "linear";

    // Null for an unknown name.
    static Function get(std::string_view name);
};

}  // namespace engine::display
