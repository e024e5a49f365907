/*
 * Lays out text and prepares what the painter draws: one texture cut to the box for a TrueType
 * face, or a list of placed glyph textures for a bitmap face. Setters store a value and mark the
 * field dirty; the work waits until a size, bounds, line count or render() asks for it, and
 * rebuild() then does it once for all the changes made so far. Although const, rebuild() writes
 * the box size, layout and drawing results, so code that reads those must call it first. Positions
 * are local, with the box at 0,0.
 */
#include "engine/display/TextField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/display/BitmapFace.h"
#include "engine/display/FontLibrary.h"
#include "engine/display/Image.h"
#include "engine/display/Painter.h"
#include "engine/display/Texture.h"
#include "engine/display/TtfFace.h"
#include "engine/display/Utf8.h"

namespace engine::display {

namespace {
// Counts the rebuilds of all fields together, including those that found no face.
std::size_t renders = 0;

// The offset that places content in spare room: for 7 pixels, mode 0 gives 0, mode 1 gives 3 and
// other modes give 7. Negative room gives a negative offset, so centred or far-aligned content
// that is too large starts before the box. Callers cast their alignment enums to this mode, so the
// enumerators' order matters.
float aligned(float space, int mode) { return mode == 0 ? 0 : mode == 1 ? std::floor(space / 2) : space; }
}  // namespace

TextField::TextField(float width, float height, std::string text, std::string fontName, float fontSize,
                     std::uint32_t color, bool bold)
    : text_(std::move(text)),
      fontName_(std::move(fontName)),
      fontSize_(fontSize),
      color_(color),
      bold_(bold),
      w_(std::clamp(width, 0.0f, MAX_WIDTH)),
      h_(std::max(0.0f, height)) {}

TextField::~TextField() = default;

std::size_t TextField::renderCount() { return renders; }

void TextField::changed() {
    dirty_ = true;
    contentChanged();
}

void TextField::setText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    changed();
}

void TextField::setFontName(std::string name) {
    if (fontName_ == name) return;
    fontName_ = std::move(name);
    changed();
}

void TextField::setFontSize(float size) {
    if (fontSize_ == size) return;
    fontSize_ = size;
    changed();
}

void TextField::setColor(std::uint32_t color) {
    if (color_ == color) return;
    color_ = color;
    changed();
}

void TextField::setBold(bool bold) {
    if (bold_ == bold) return;
    bold_ = bold;
    changed();
}

void TextField::setHAlign(HAlign a) {
    if (hAlign_ == a) return;
    hAlign_ = a;
    changed();
}

void TextField::setVAlign(VAlign a) {
    if (vAlign_ == a) return;
    vAlign_ = a;
    changed();
}

void TextField::setWordWrap(bool wrap) {
    if (wordWrap_ == wrap) return;
    wordWrap_ = wrap;
    changed();
}

void TextField::setMarkup(bool on) {
    if (markup_ == on) return;
    markup_ = on;
    changed();
}

void TextField::setAutoSize(AutoSize a) {
    if (autoSize_ == a) return;
    autoSize_ = a;
    changed();
}

void TextField::setSize(float width, float height) {
    // Clamped before the comparison, so asking again for a width beyond MAX_WIDTH changes nothing
    // and costs no rebuild.
    width = std::clamp(width, 0.0f, MAX_WIDTH);
    height = std::max(0.0f, height);
    if (w_ == width && h_ == height) return;
    w_ = width;
    h_ = height;
    changed();
}

// Takes the width as seen after scaling: 300 at a scale of 2 or -2 stores a box of 150. At scale 0
// the value is stored undivided.
void TextField::setWidth(float w) { setSize(scaleX() != 0 ? w / std::abs(scaleX()) : w, h_); }
void TextField::setHeight(float h) { setSize(w_, scaleY() != 0 ? h / std::abs(scaleY()) : h); }

float TextField::boxWidth() const {
    // Auto-sizing may replace w_ during the rebuild.
    rebuild();
    return w_;
}

float TextField::boxHeight() const {
    rebuild();
    return h_;
}

Rectangle TextField::localBounds() const {
    rebuild();
    return {0, 0, w_, h_};
}

Rectangle TextField::textBounds() const {
    rebuild();
    return textBounds_;
}

int TextField::numLines() const {
    rebuild();
    // Empty text counts as no lines, whatever the layout holds.
    return text_.empty() ? 0 : int(layout_.lines.size());
}

std::vector<TextField::ColouredPart> TextField::colouredParts() const {
    rebuild();
    std::vector<ColouredPart> parts;
    float y = textBounds_.y;
    for (const auto& line : layout_.lines) {
        // Each line is aligned inside the text block, which is itself already aligned in the box.
        const float x = textBounds_.x + aligned(textBounds_.width - line.width, int(hAlign_));
        for (const auto& seg : line.segments)
            if (!seg.text.empty() && seg.width > 0)
                parts.push_back({{x + seg.x, y, seg.width, layout_.lineHeight}, seg.color.value_or(color_)});
        y += layout_.lineHeight;
    }
    return parts;
}

void TextField::rebuild() const {
    if (!dirty_) return;
    // Cleared before the work, so a field whose face is not found stays empty and does not look
    // again until it is marked dirty.
    dirty_ = false;
    ++renders;
    rendered_.reset();
    glyphs_.clear();
    layout_ = {};
    textBounds_ = {};
    auto face = FontLibrary::instance().face(fontName_, fontSize_);
    if (!face) return;

    std::vector<TextRun> runs = markup_ ? TextMarkup::parse(text_) : std::vector<TextRun>{{text_, std::nullopt, false}};
    if (bold_)
        for (auto& r : runs) r.bold = true;
    // A box that takes its width from the text cannot also limit it, so horizontal auto-sizing
    // turns wrapping off.
    bool wraps = wordWrap_ && autoSize_ != AutoSize::HORIZONTAL && autoSize_ != AutoSize::BOTH;
    layout_ = TextLayout::layout(runs, *face, wraps ? w_ : MAX_WIDTH);
    // Lets vertical auto-sizing shrink an empty field to height 0.
    if (text_.empty()) layout_.height = 0;
    // The box must have its final size before the text block is aligned in it below. A layout
    // 120.3 wide gives a box and a block of 121, leaving no spare room.
    if (autoSize_ == AutoSize::HORIZONTAL || autoSize_ == AutoSize::BOTH)
        w_ = std::min(MAX_WIDTH, std::ceil(layout_.width));
    if (autoSize_ == AutoSize::VERTICAL || autoSize_ == AutoSize::BOTH) h_ = std::ceil(layout_.height);

    float textW = std::min(MAX_WIDTH, std::ceil(layout_.width));
    textBounds_ = {aligned(w_ - textW, int(hAlign_)), aligned(h_ - layout_.height, int(vAlign_)), textW,
                   layout_.height};
    // A face that is not a BitmapFace is cast to TtfFace unchecked, so a third kind of face needs
    // its own branch here.
    if (dynamic_cast<const BitmapFace*>(face.get()))
        placeGlyphs(*face);
    else
        drawTrueType(*face);
}

void TextField::drawTrueType(const FontFace& face) const {
    const auto& ttf = static_cast<const TtfFace&>(face);
    int tw = int(textBounds_.width), th = int(std::min(MAX_WIDTH, std::ceil(layout_.height)));
    if (tw <= 0 || th <= 0) return;
    // A new surface starts transparent (SDL clears its pixels).
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) return;
    float y = 0;
    for (const auto& line : layout_.lines) {
        // Relative to the text block, not the box: the surface covers just the block, and
        // textBounds_ places it later.
        float lx = aligned(float(tw) - line.width, int(hAlign_));
        for (const auto& seg : line.segments) {
            if (seg.text.empty()) continue;
            std::uint32_t c = seg.color.value_or(color_);
            // Splits 0xRRGGBB: 0xFF8000 becomes 255, 128, 0.
            SDL_Color colour{std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c), 255};
            const int left = int(std::lround(lx + seg.x)), top = int(std::lround(y));
            // When the cached drawing succeeds the segment is done; otherwise it is shaped as a
            // whole and copied in.
            if (ttf.drawCached(*target, left, top, seg.text, seg.bold, colour)) continue;
            SDL_Surface* glyphs = ttf.shaped(seg.text, seg.bold, colour);
            if (!glyphs) continue;
            // Copied, not blended: segments do not overlap and the target starts transparent.
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
            SDL_Rect dest{left, top, glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, target, &dest);
        }
        y += layout_.lineHeight;
    }
    auto whole = Texture::fromSurface(target);
    if (!whole) return;
    // Text beyond the box is cut off, as a fixed-size label shows it.
    Rectangle full{textBounds_.x, textBounds_.y, whole->width(), whole->height()};
    // A centred text 140 wide in a box of 100 starts at -20; the intersection runs from 0 to 100,
    // so the part taken begins 20 pixels into the texture. Text wholly outside the box leaves
    // rendered_ empty.
    renderedRect_ = full.intersection({0, 0, w_, h_});
    if (renderedRect_ == full)
        rendered_ = std::move(whole);
    else if (!renderedRect_.isEmpty())
        rendered_ = Texture::sub(
            whole, {renderedRect_.x - full.x, renderedRect_.y - full.y, renderedRect_.width, renderedRect_.height});
}

void TextField::placeGlyphs(const FontFace& face) const {
    const auto& bitmap = static_cast<const BitmapFace&>(face);
    const BitmapFont& font = bitmap.font();
    float k = bitmap.scale();
    float y = textBounds_.y;
    for (const auto& line : layout_.lines) {
        float x = textBounds_.x + aligned(textBounds_.width - line.width, int(hAlign_));
        for (const auto& seg : line.segments) {
            float gx = x + seg.x;
            // Starts afresh with each segment, so no kerning is applied across a change of
            // segment.
            char32_t previous = 0;
            for (std::size_t pos = 0; pos < seg.text.size();) {
                char32_t c = Utf8::next(seg.text, pos);
                const auto* g = font.glyph(c);
                // A character the font lacks takes no room and leaves previous alone, so its
                // neighbours are kerned as if adjacent.
                if (!g) continue;
                if (previous) gx += font.kerning(previous, c) * k;
                // A glyph without a picture still moves the pen on below.
                if (g->texture && g->texture->width() > 0)
                    glyphs_.push_back(
                        {g->texture,
                         {gx + g->xOffset * k, y + g->yOffset * k, g->texture->width() * k, g->texture->height() * k},
                         seg.color.value_or(color_)});
                // Font measures are scaled by k: an advance of 20 at 0.5 moves the pen 10.
                gx += g->xAdvance * k;
                previous = c;
            }
        }
        y += layout_.lineHeight;
    }
}

void TextField::render(Painter& painter) {
    rebuild();
    // White, because the segment colours are already in the texture; bitmap glyphs bring their
    // colour along instead.
    if (rendered_) Image::drawTexture(painter, *rendered_, renderedRect_, 0xffffff);
    for (const auto& g : glyphs_) Image::drawTexture(painter, *g.texture, g.rect, g.color);
}

}  // namespace engine::display
