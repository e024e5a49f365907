#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace respack {

// An RGBA picture that the placeholder art is drawn on: flat rectangles, frames and labels
// in the UI font. Colours are 0xAARRGGBB.
class Canvas {
public:
    Canvas(int width, int height, std::uint32_t argb = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

    void fill(int x, int y, int w, int h, std::uint32_t argb);
    void frame(int x, int y, int w, int h, int thickness, std::uint32_t argb);
    // Copies another canvas in at (x, y), replacing what is there.
    void blit(const Canvas& from, int x, int y);
    std::uint32_t pixel(int x, int y) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

// Draws UTF-8 labels with a TrueType font (a collection's first face).
class LabelFont {
public:
    explicit LabelFont(const std::string& fontFile);
    ~LabelFont();
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;

    bool ok() const { return ok_; }

    // One glyph drawn white on transparent, so a tint gives it any colour, with its place
    // relative to the pen on the line's top (a BMFont char's offsets and advance).
    struct Glyph {
        Canvas picture{0, 0};
        int xOffset = 0, yOffset = 0, xAdvance = 0;
    };
    Glyph glyph(int codePoint, float pixelHeight) const;
    // The line height and the baseline's distance from the line's top at that size.
    int lineHeight(float pixelHeight) const;
    int baseline(float pixelHeight) const;
    // Draws the label centred in the box, blended over what is there.
    void drawCentred(Canvas& canvas, const std::string& text, int x, int y, int w, int h, float pixelHeight,
                     std::uint32_t argb) const;
    // The characters asked for so far that the font has no glyph for (each drawn as an empty
    // box), in code point order.
    std::vector<int> missingGlyphs() const;

private:
    struct Impl;
    Impl* impl_;
    bool ok_ = false;
};

}  // namespace respack
