/*
 * Compresses a 4 by 4 RGBA block into eight ETC1 bytes, ignoring alpha. encodeBlock has encodeHalf
 * fit both halves for each split direction, keeps the direction with the smaller summed squared
 * error and packs its colours, tables and indices. Base colours are rounded averages, not searched
 * for.
 */
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

// A small ETC1 encoder for test fixtures: individual mode, the best table per half-block,
// both split directions tried. Slow and plain, but exact to the format.
namespace etc1test {

// Column order matters, as encodeBlock writes the column number as the two index bits: bit 0 picks
// the larger step, bit 1 the negative ones.
inline const int MODIFIERS[8][4] = {{2, 8, -2, -8},     {5, 17, -5, -17},   {9, 29, -9, -29},     {13, 42, -13, -42},
                                    {18, 60, -18, -60}, {24, 80, -24, -80}, {33, 106, -33, -106}, {47, 183, -47, -183}};

struct Half {
    int base4[3];
    int table;
    int indices[16];  // per pixel of the block, -1 outside the half
    long error;
};

inline Half encodeHalf(const std::uint8_t* rgba, bool flip, int half) {
    auto inHalf = [&](int x, int y) { return (flip ? (y >= 2) : (x >= 2)) == (half == 1); };
    int sum[3] = {0, 0, 0};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if (inHalf(x, y))
                for (int c = 0; c < 3; ++c) sum[c] += rgba[(y * 4 + x) * 4 + c];
    Half best{};
    best.error = LONG_MAX;
    Half h{};
    // Rounds the average of the half's 8 pixels to the nearest 4-bit level, which decodes as level
    // * 17: a sum of 1000 averages 125, and 133 / 17 gives 7, decoded as 119.
    for (int c = 0; c < 3; ++c) h.base4[c] = std::clamp((sum[c] / 8 + 8) / 17, 0, 15);
    for (int t = 0; t < 8; ++t) {
        h.table = t;
        h.error = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                // ETC1 numbers pixels down the columns while the input runs along the rows: x = 1,
                // y = 2 is index 6 but input pixel 9.
                int i = x * 4 + y;
                h.indices[i] = -1;
                if (!inHalf(x, y)) continue;
                long bestErr = LONG_MAX;
                for (int k = 0; k < 4; ++k) {
                    long e = 0;
                    for (int c = 0; c < 3; ++c) {
                        int v = std::clamp(h.base4[c] * 17 + MODIFIERS[t][k], 0, 255);
                        int d = v - rgba[(y * 4 + x) * 4 + c];
                        e += d * d;
                    }
                    if (e < bestErr) bestErr = e, h.indices[i] = k;
                }
                h.error += bestErr;
            }
        if (h.error < best.error) best = h;
    }
    return best;
}

// 16 RGBA pixels row by row in, 8 bytes out.
inline void encodeBlock(const std::uint8_t* rgba, std::uint8_t* out) {
    Half best[2] = {};
    long bestErr = LONG_MAX;
    bool bestFlip = false;
    for (int flip = 0; flip < 2; ++flip) {
        Half a = encodeHalf(rgba, flip, 0), b = encodeHalf(rgba, flip, 1);
        if (a.error + b.error < bestErr) bestErr = a.error + b.error, best[0] = a, best[1] = b, bestFlip = flip;
    }
    std::uint32_t high = 0, low = 0;
    for (int c = 0; c < 3; ++c) {
        high |= std::uint32_t(best[0].base4[c]) << (28 - c * 8);
        high |= std::uint32_t(best[1].base4[c]) << (24 - c * 8);
    }
    high |= std::uint32_t(best[0].table) << 5;
    high |= std::uint32_t(best[1].table) << 2;
    // Bit 1 stays 0, which selects individual mode with its two separate 4-bit base colours.
    high |= bestFlip ? 1u : 0u;
    for (int i = 0; i < 16; ++i) {
        // The halves share no pixel, so exactly one of them holds an index other than -1.
        int k = best[0].indices[i] >= 0 ? best[0].indices[i] : best[1].indices[i];
        low |= std::uint32_t(k & 1) << i;
        low |= std::uint32_t((k >> 1) & 1) << (i + 16);
    }
    for (int k = 0; k < 4; ++k) out[k] = std::uint8_t(high >> (24 - 8 * k));
    for (int k = 0; k < 4; ++k) out[4 + k] = std::uint8_t(low >> (24 - 8 * k));
}

}  // namespace etc1test
