/*
 * Expands one block per call, without keeping state between calls. The caller must pass a whole
 * block (8 bytes for dxt1 and etc1, 16 for dxt5) and room for 64 bytes of output, since no lengths
 * are passed in. dxt1 and dxt5 share the colour routine, and dxt5 then replaces the alpha it
 * wrote; etc1 has its own path.
 */
#include "engine/display/BlockDecoder.h"

#include <algorithm>

namespace engine::display {

namespace {

// The top bits are repeated in the low ones so that the full range is reached: red 31 becomes 248
// | 7 = 255, while 0 stays 0.
void rgb565(std::uint16_t c, int* out) {
    int r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    out[0] = (r << 3) | (r >> 2);
    out[1] = (g << 2) | (g >> 4);
    out[2] = (b << 3) | (b >> 2);
}

// The colour part shared by DXT1 and DXT5; DXT5 always uses four colours.
void colourBlock(const std::uint8_t* b, std::uint8_t* rgba, bool allowTransparent) {
    std::uint16_t c0 = std::uint16_t(b[0] | (b[1] << 8)), c1 = std::uint16_t(b[2] | (b[3] << 8));
    std::uint32_t bits =
        std::uint32_t(b[4]) | (std::uint32_t(b[5]) << 8) | (std::uint32_t(b[6]) << 16) | (std::uint32_t(b[7]) << 24);
    int pal[4][4];
    rgb565(c0, pal[0]);
    rgb565(c1, pal[1]);
    pal[0][3] = pal[1][3] = 255;
    // The order of the two stored colours selects the mode: when c0 is not greater, DXT1 gets
    // three colours and a transparent black.
    bool four = c0 > c1 || !allowTransparent;
    for (int ch = 0; ch < 3; ++ch) {
        if (four) {
            pal[2][ch] = (2 * pal[0][ch] + pal[1][ch]) / 3;
            pal[3][ch] = (pal[0][ch] + 2 * pal[1][ch]) / 3;
        } else {
            pal[2][ch] = (pal[0][ch] + pal[1][ch]) / 2;
            pal[3][ch] = 0;
        }
    }
    pal[2][3] = 255;
    pal[3][3] = four ? 255 : 0;
    for (int i = 0; i < 16; ++i) {
        // Two bits per pixel, lowest first: pixel 5 takes bits 10 and 11.
        const int* p = pal[(bits >> (2 * i)) & 3];
        for (int ch = 0; ch < 4; ++ch) rgba[i * 4 + ch] = std::uint8_t(p[ch]);
    }
}

int extend4(int v) { return (v << 4) | v; }
int extend5(int v) { return (v << 3) | (v >> 2); }

// The row comes from the block's table number, the column from the pixel's two-bit index, whose
// upper bit selects the negative half.
const int ETC1_MODIFIERS[8][4] = {{2, 8, -2, -8},     {5, 17, -5, -17},   {9, 29, -9, -29},     {13, 42, -13, -42},
                                  {18, 60, -18, -60}, {24, 80, -24, -80}, {33, 106, -33, -106}, {47, 183, -47, -183}};

}  // namespace

void BlockDecoder::dxt1(const std::uint8_t* block, std::uint8_t* rgba) { colourBlock(block, rgba, true); }

void BlockDecoder::dxt5(const std::uint8_t* block, std::uint8_t* rgba) {
    // The colours follow eight bytes of alpha. They are decoded first because that step sets each
    // alpha to 255, which the last loop overwrites.
    colourBlock(block + 8, rgba, false);
    int a[8];
    a[0] = block[0];
    a[1] = block[1];
    // The order of the ends again selects the mode: six steps between them, or four steps plus
    // fixed 0 and 255. For ends 255 and 0, index 2 is 6 * 255 / 7 = 218.
    if (a[0] > a[1]) {
        for (int i = 1; i < 7; ++i) a[i + 1] = ((7 - i) * a[0] + i * a[1]) / 7;
    } else {
        for (int i = 1; i < 5; ++i) a[i + 1] = ((5 - i) * a[0] + i * a[1]) / 5;
        a[6] = 0;
        a[7] = 255;
    }
    // Sixteen indices of three bits fill exactly these six bytes, lowest byte first.
    std::uint64_t bits = 0;
    for (int i = 0; i < 6; ++i) bits |= std::uint64_t(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i) rgba[i * 4 + 3] = std::uint8_t(a[(bits >> (3 * i)) & 7]);
}

void BlockDecoder::etc1(const std::uint8_t* block, std::uint8_t* rgba) {
    std::uint32_t high =
        (std::uint32_t(block[0]) << 24) | (std::uint32_t(block[1]) << 16) | (std::uint32_t(block[2]) << 8) | block[3];
    std::uint32_t low =
        (std::uint32_t(block[4]) << 24) | (std::uint32_t(block[5]) << 16) | (std::uint32_t(block[6]) << 8) | block[7];
    bool diff = (high >> 1) & 1, flip = high & 1;
    int base[2][3];
    if (diff) {
        for (int ch = 0; ch < 3; ++ch) {
            int shift = 27 - ch * 8;
            int v = int((high >> shift) & 31);
            int d = int((high >> (shift - 3)) & 7);
            // The three bits are a signed number: 3 stays 3, 4 means -4 and 7 means -1.
            if (d >= 4) d -= 8;
            base[0][ch] = extend5(v);
            base[1][ch] = extend5(std::clamp(v + d, 0, 31));
        }
    } else {
        for (int ch = 0; ch < 3; ++ch) {
            int shift = 28 - ch * 8;
            base[0][ch] = extend4(int((high >> shift) & 15));
            base[1][ch] = extend4(int((high >> (shift - 4)) & 15));
        }
    }
    int table[2] = {int((high >> 5) & 7), int((high >> 2) & 7)};
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            int i = x * 4 + y;  // pixel indices run down the columns
            // The index is split over the two halves of the word: x = 1, y = 2 is pixel 6, with
            // its upper bit at 22 and its lower at 6.
            int idx = int(((low >> (i + 16)) & 1) << 1 | ((low >> i) & 1));
            // With flip the two base colours cover the top and bottom halves, otherwise the left
            // and right.
            int sub = flip ? (y >= 2) : (x >= 2);
            int m = ETC1_MODIFIERS[table[sub]][idx];
            std::uint8_t* p = rgba + (y * 4 + x) * 4;
            for (int ch = 0; ch < 3; ++ch) p[ch] = std::uint8_t(std::clamp(base[sub][ch] + m, 0, 255));
            p[3] = 255;
        }
    }
}

}  // namespace engine::display
