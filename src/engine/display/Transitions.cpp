/*
 * Finds an easing curve by name in a fixed table of plain functions, so a caller looks it up once
 * and keeps the pointer. The mixed curves are built from the single ones by a template.
 */
#include "engine/display/Transitions.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine::display {

namespace {
constexpr double BACK = 1.70158;

double linear(double r) { return r; }
double easeIn(double r) { return r * r * r; }
double easeOut(double r) {
    double inv = r - 1.0;
    return inv * inv * inv + 1.0;
}
// Negative until r reaches BACK / (BACK + 1), about 0.63: at 0.5 it gives about -0.088.
double easeInBack(double r) { return r * r * ((BACK + 1.0) * r - BACK); }
double easeOutBack(double r) {
    double inv = r - 1.0;
    return inv * inv * ((BACK + 1.0) * inv + BACK) + 1.0;
}
double easeInElastic(double r) {
    // The ends are returned exactly: at 0 the formula below would give about -0.0005.
    if (r == 0 || r == 1) return r;
    double p = 0.3, s = p / 4.0, inv = r - 1.0;
    return -std::pow(2.0, 10.0 * inv) * std::sin((inv - s) * (2.0 * std::numbers::pi) / p);
}
double easeOutElastic(double r) {
    if (r == 0 || r == 1) return r;
    double p = 0.3, s = p / 4.0;
    return std::pow(2.0, -10.0 * r) * std::sin((r - s) * (2.0 * std::numbers::pi) / p) + 1.0;
}
double easeOutBounce(double r) {
    const double s = 7.5625, p = 2.75;
    // s is p squared, so this arc reaches 1 at r = 1 / p; the later arcs dip to 0.75, 0.9375 and
    // 0.984375 and meet at 1.
    if (r < 1.0 / p) return s * r * r;
    if (r < 2.0 / p) {
        r -= 1.5 / p;
        return s * r * r + 0.75;
    }
    if (r < 2.5 / p) {
        r -= 2.25 / p;
        return s * r * r + 0.9375;
    }
    r -= 2.625 / p;
    return s * r * r + 0.984375;
}
double easeInBounce(double r) { return 1.0 - easeOutBounce(1.0 - r); }

// The first half runs one curve, the second half the other.
template <double (*First)(double), double (*Second)(double)>
double combined(double r) {
    // For easeInOut, 0.25 gives 0.5 * easeIn(0.5) = 0.0625 and 0.75 gives 0.5 * easeOut(0.5) + 0.5
    // = 0.9375.
    return r < 0.5 ? 0.5 * First(r * 2.0) : 0.5 * Second(r * 2.0 - 1.0) + 0.5;
}

const std::pair<std::string_view, Transitions::Function> TABLE[] = {
    {"linear", linear},
    {"easeIn", easeIn},
    {"easeOut", easeOut},
    {"easeInOut", combined<easeIn, easeOut>},
    {"easeOutIn", combined<easeOut, easeIn>},
    {"easeInBack", easeInBack},
    {"easeOutBack", easeOutBack},
    {"easeInOutBack", combined<easeInBack, easeOutBack>},
    {"easeOutInBack", combined<easeOutBack, easeInBack>},
    {"easeInElastic", easeInElastic},
    {"easeOutElastic", easeOutElastic},
    {"easeInOutElastic", combined<easeInElastic, easeOutElastic>},
    {"easeOutInElastic", combined<easeOutElastic, easeInElastic>},
    {"easeInBounce", easeInBounce},
    {"easeOutBounce", easeOutBounce},
    {"easeInOutBounce", combined<easeInBounce, easeOutBounce>},
    {"easeOutInBounce", combined<easeOutBounce, easeInBounce>},
};
}  // namespace

Transitions::Function Transitions::get(std::string_view name) {
    // Names match exactly, case included.
    for (const auto& [n, f] : TABLE)
        if (n == name) return f;
    return nullptr;
}

}  // namespace engine::display
