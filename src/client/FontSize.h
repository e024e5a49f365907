#pragma once

namespace client {

// Point sizes to device-pixel text sizes: a point is 326/72 design pixels, times the UI scale.
// The named sizes are worked out on their first read and kept for the run.
class FontSize {
public:
    FontSize() = delete;

    static constexpr double Reverse72 = 0.013888888888888888;

    static int getFontSizeFromPC(int points);
    static double numberDesignDPITransPC(double n);

    static int H1();
    static int H2();
    static int NORMAL();
    static int LITTLE_SMALL();
    static int LITTLE_SMALL_1();
    static int LITTLE_SMALL_2();

    // Forgets the named sizes (tests).
    static void reset();
};

}  // namespace client
