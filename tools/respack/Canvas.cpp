/*
 * Draws flat shapes and antialiased text into a buffer of four bytes a pixel, stored row by row
 * from the top. Colours travel as 0xAARRGGBB integers and lie in memory as R, G, B, A, so fill and
 * pixel must agree on that order. Text goes from UTF-8 to code points, then to stb_truetype
 * coverage bitmaps that are mixed into the canvas pixel by pixel. The font object also gathers,
 * over its drawCentred and glyph calls, the code points it had no glyph for.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace respack {

namespace {

std::uint8_t channel(std::uint32_t argb, int shift) { return std::uint8_t((argb >> shift) & 0xff); }

// Decodes UTF-8 into code points; a broken sequence reads as U+FFFD.
std::vector<int> codePoints(const std::string& text) {
    std::vector<int> out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the number of bytes that follow: 0xxxxxxx none, 110xxxxx
        // one, 1110xxxx two, 11110xxx three.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // An invalid lead byte or a sequence cut off by the end of the text uses up one byte, so
        // the loop still advances and picks up again at the next byte.
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For E9 94 81, extra is 2 and the mask 0x0f,
        // which gives 9, then 0x254, then 0x9501.
        int cp = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

}  // namespace

Canvas::Canvas(int width, int height, std::uint32_t argb)
    : width_(width), height_(height), rgba_(std::size_t(width) * height * 4) {
    fill(0, 0, width, height, argb);
}

// Overwrites all four channels without blending, so a transparent colour clears what was there.
// The rectangle is clipped to the canvas, and an empty or fully outside one draws nothing.
void Canvas::fill(int x, int y, int w, int h, std::uint32_t argb) {
    for (int py = std::max(0, y); py < std::min(height_, y + h); ++py)
        for (int px = std::max(0, x); px < std::min(width_, x + w); ++px) {
            std::uint8_t* p = &rgba_[(std::size_t(py) * width_ + px) * 4];
            p[0] = channel(argb, 16), p[1] = channel(argb, 8), p[2] = channel(argb, 0), p[3] = channel(argb, 24);
        }
}

// The border lies inside the rectangle. The strips overlap at the corners, which does no harm
// because fill replaces instead of blending.
void Canvas::frame(int x, int y, int w, int h, int t, std::uint32_t argb) {
    fill(x, y, w, t, argb);
    fill(x, y + h - t, w, t, argb);
    fill(x, y, t, h, argb);
    fill(x + w - t, y, t, h, argb);
}

void Canvas::blit(const Canvas& from, int x, int y) {
    for (int py = 0; py < from.height_; ++py)
        for (int px = 0; px < from.width_; ++px) {
            int tx = x + px, ty = y + py;
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            std::copy_n(&from.rgba_[(std::size_t(py) * from.width_ + px) * 4], 4,
                        &rgba_[(std::size_t(ty) * width_ + tx) * 4]);
        }
}

// Does no bounds check: the caller must pass a position inside the canvas, as drawCentred does by
// testing first.
std::uint32_t Canvas::pixel(int x, int y) const {
    const std::uint8_t* p = &rgba_[(std::size_t(y) * width_ + x) * 4];
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
}

struct LabelFont::Impl {
    // The font info keeps pointing into these bytes, so they must stay unchanged for as long as it
    // is used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    // Filled from const methods too, which works because they reach it through the impl_ pointer.
    std::set<int> missing;

    void look(int cp) {
        // Glyph index 0 is the font's "missing" glyph. Space and control characters are not
        // reported.
        if (cp > 0x20 && stbtt_FindGlyphIndex(&info, cp) == 0) missing.insert(cp);
    }
};

LabelFont::LabelFont(const std::string& fontFile) : impl_(new Impl) {
    std::ifstream in(fontFile, std::ios::binary);
    impl_->data.assign(std::istreambuf_iterator<char>(in), {});
    // A file that can't be read leaves the data empty and ok_ false; drawing then does nothing and
    // the metrics fall back to the pixel height.
    if (impl_->data.empty()) return;
    int offset = stbtt_GetFontOffsetForIndex(impl_->data.data(), 0);
    ok_ = offset >= 0 && stbtt_InitFont(&impl_->info, impl_->data.data(), offset) != 0;
}

LabelFont::~LabelFont() { delete impl_; }

std::vector<int> LabelFont::missingGlyphs() const { return {impl_->missing.begin(), impl_->missing.end()}; }

void LabelFont::drawCentred(Canvas& canvas, const std::string& text, int x, int y, int w, int h, float pixelHeight,
                            std::uint32_t argb) const {
    if (!ok_) return;
    const stbtt_fontinfo& info = impl_->info;
    float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    std::vector<int> cps = codePoints(text);
    float total = 0;
    // The first pass only measures, since the pen's start depends on the whole label's width.
    for (int cp : cps) {
        impl_->look(cp);
        int advance = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&info, cp, &advance, &lsb);
        total += advance * scale;
    }
    float penX = x + (w - total) / 2;
    // Descent is normally negative, so ascent - descent is the full text height. With a box 30
    // high, a scaled ascent of 20 and descent of -6, the baseline falls at 2 + 20 = 22.
    int baseline = y + int((h - (ascent - descent) * scale) / 2 + ascent * scale);
    for (int cp : cps) {
        int advance = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&info, cp, &advance, &lsb);
        int gw = 0, gh = 0, xoff = 0, yoff = 0;
        unsigned char* glyph = stbtt_GetCodepointBitmap(&info, scale, scale, cp, &gw, &gh, &xoff, &yoff);
        for (int gy = 0; gy < gh; ++gy)
            for (int gx = 0; gx < gw; ++gx) {
                // The pen stays a float and is cut to a whole pixel per glyph, so rounding doesn't
                // add up along the label.
                int tx = int(penX) + xoff + gx, ty = baseline + yoff + gy;
                if (tx < 0 || ty < 0 || tx >= canvas.width() || ty >= canvas.height()) continue;
                int cover = glyph[gy * gw + gx] * channel(argb, 24) / 255;
                if (cover == 0) continue;
                std::uint32_t under = canvas.pixel(tx, ty);
                auto mix = [&](int shift) {
                    return std::uint32_t((channel(argb, shift) * cover + channel(under, shift) * (255 - cover)) / 255);
                };
                // Taking the larger alpha keeps an opaque background opaque and lets text show on
                // a transparent one.
                std::uint32_t alpha = std::max<std::uint32_t>(channel(under, 24), std::uint32_t(cover));
                canvas.fill(tx, ty, 1, 1, alpha << 24 | mix(16) << 16 | mix(8) << 8 | mix(0));
            }
        stbtt_FreeBitmap(glyph, nullptr);
        penX += advance * scale;
    }
}

LabelFont::Glyph LabelFont::glyph(int codePoint, float pixelHeight) const {
    Glyph out;
    if (!ok_) return out;
    impl_->look(codePoint);
    const stbtt_fontinfo& info = impl_->info;
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&info, codePoint, &advance, &lsb);
    int gw = 0, gh = 0, xoff = 0, yoff = 0;
    unsigned char* cover = stbtt_GetCodepointBitmap(&info, scale, scale, codePoint, &gw, &gh, &xoff, &yoff);
    // A blank glyph such as a space has a 0 by 0 bitmap; it still gets a one-pixel transparent
    // picture.
    out.picture = Canvas(std::max(gw, 1), std::max(gh, 1));
    for (int y = 0; y < gh; ++y)
        for (int x = 0; x < gw; ++x) out.picture.fill(x, y, 1, 1, std::uint32_t(cover[y * gw + x]) << 24 | 0xffffff);
    stbtt_FreeBitmap(cover, nullptr);
    out.xOffset = xoff;
    // The bitmap's offset is measured from the baseline, negative upwards. Adding the baseline
    // measures it from the line's top: 20 and -15 give 5.
    out.yOffset = baseline(pixelHeight) + yoff;
    out.xAdvance = int(std::lround(advance * scale));
    return out;
}

int LabelFont::lineHeight(float pixelHeight) const {
    if (!ok_) return int(pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    return int(std::lround((ascent - descent + gap) * stbtt_ScaleForPixelHeight(&impl_->info, pixelHeight)));
}

int LabelFont::baseline(float pixelHeight) const {
    if (!ok_) return int(pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    return int(std::lround(ascent * stbtt_ScaleForPixelHeight(&impl_->info, pixelHeight)));
}

}  // namespace respack
