/*
 * Turns point sizes into whole pixel sizes and caches the six named ones in a file-level table.
 * The accessors go through namedSize(), which calculates an entry when it is first asked for, so
 * the UI scale must be set before that; a later change shows only after reset().
 */
#include "client/FontSize.h"

#include <cmath>

#include "client/utils/Constants.h"

namespace client {

namespace {

// The order must match NAMED_POINTS, as both tables are indexed by it.
enum Named { N_H1, N_H2, N_NORMAL, N_LITTLE_SMALL, N_LITTLE_SMALL_1, N_LITTLE_SMALL_2, N_COUNT };
constexpr int NAMED_POINTS[N_COUNT] = {10, 8, 6, 5, 4, 3};

int named[N_COUNT] = {-1, -1, -1, -1, -1, -1};

int namedSize(Named which) {
    if (named[which] == -1) named[which] = FontSize::getFontSizeFromPC(NAMED_POINTS[which]);
    return named[which];
}

}  // namespace

int FontSize::getFontSizeFromPC(int points) {
    // At a UI scale of 1, 10 points give 3260 / 72 = 45.28, cut to 45.
    double size = ((points * 326.0) * Reverse72) * utils::Constants::uiScale();
    // An unset scale gives no size rather than an undefined conversion.
    if (!std::isfinite(size)) return 0;
    return static_cast<int>(std::trunc(size));
}

double FontSize::numberDesignDPITransPC(double n) { return n * 326 * Reverse72; }

int FontSize::H1() { return namedSize(N_H1); }
int FontSize::H2() { return namedSize(N_H2); }
int FontSize::NORMAL() { return namedSize(N_NORMAL); }
int FontSize::LITTLE_SMALL() { return namedSize(N_LITTLE_SMALL); }
int FontSize::LITTLE_SMALL_1() { return namedSize(N_LITTLE_SMALL_1); }
int FontSize::LITTLE_SMALL_2() { return namedSize(N_LITTLE_SMALL_2); }

void FontSize::reset() {
    for (int& size : named) size = -1;
}

}  // namespace client
