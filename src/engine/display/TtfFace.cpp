/*
 * Measures and draws text in one font, choosing between two paths. place() walks the characters
 * and accepts a text only if each one is of a simple range and no neighbours kern; its width then
 * comes from summed advances, and drawCached() paints it from glyph coverage in the shared cache.
 * A refused text is measured whole by SDL_ttf, and shaped() keeps the surfaces render() draws for
 * it. The caches are filled from const methods without a lock, so one face must not be used from
 * two threads at once.
 */
#include "engine/display/TtfFace.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Trace.h"
#include "engine/display/TtfLibrary.h"
#include "engine/display/Utf8.h"

namespace engine::display {

namespace {

// Characters SDL_ttf places one after another by their advances: Latin, general punctuation,
// CJK with its punctuation and full-width forms. Not: controls, combining marks, the
// characters that join, break or reorder, scripts that shape, emoji.
bool placedInOrder(char32_t c) {
    if (c >= 0x20 && c < 0x7f) return true;
    // 0xad, the soft hyphen, is left out, and the range stops where the combining marks begin at
    // 0x300.
    if (c >= 0xa0 && c < 0x300) return c != 0xad;
    if (c >= 0x2010 && c < 0x2028) return true;
    // The gap from 0x2028 to 0x202f holds the line and paragraph separators and the direction
    // controls.
    if (c >= 0x2030 && c < 0x205f) return true;
    if (c >= 0x2e80 && c < 0xa000) return true;
    if (c >= 0xf900 && c < 0xfb00) return true;
    if (c >= 0xfe30 && c < 0xfe50) return true;
    return c >= 0xff01 && c < 0xffef;
}

// Two neighbours of the ideographic ranges never kern in the fonts used; any other pair is tried.
bool bothIdeographic(char32_t a, char32_t b) { return a >= 0x2e80 && b >= 0x2e80; }

// The lead byte tells the length and each further byte carries six bits: 0xe9 becomes 0xc3 0xa9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xc0 | (c >> 6));
        out += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += char(0xe0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3f));
        out += char(0x80 | (c & 0x3f));
    } else {
        out += char(0xf0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3f));
        out += char(0x80 | ((c >> 6) & 0x3f));
        out += char(0x80 | (c & 0x3f));
    }
}

}  // namespace

TtfFace::TtfFace(const std::string& path, int pixelSize) {
    std::string missing;
    ttf_ = TtfLibrary::load(missing);
    if (!ttf_) {
        engine::core::Trace::write("text: no fonts: " + missing);
        // Both fonts stay null, so valid() is false and the drawing and measuring methods return
        // null, false or 0.
        return;
    }
    regular_ = ttf_->openFont(path.c_str(), pixelSize);
    // A second handle on the same file lets the bold style be set once, so no call has to switch
    // styles.
    bold_ = ttf_->openFont(path.c_str(), pixelSize);
    if (bold_) ttf_->setFontStyle(bold_, TTF_STYLE_BOLD);
    faceIds_[0] = GlyphCache::shared().faceId(path, pixelSize, false);
    faceIds_[1] = GlyphCache::shared().faceId(path, pixelSize, true);
}

TtfFace::~TtfFace() {
    for (const Shaped& kept : shaped_) SDL_FreeSurface(kept.surface);
    if (regular_) ttf_->closeFont(regular_);
    if (bold_) ttf_->closeFont(bold_);
}

SDL_Surface* TtfFace::render(const std::string& utf8, bool bold, SDL_Color colour) const {
    TTF_Font* f = font(bold);
    return f ? ttf_->renderUtf8Blended(f, utf8.c_str(), colour) : nullptr;
}

SDL_Surface* TtfFace::shaped(const std::string& utf8, bool bold, SDL_Color colour) const {
    std::string key;
    key.reserve(utf8.size() + 5);
    // The five bytes of colour and weight come first and have a fixed length, so two different
    // requests can't run together into the same key.
    key.push_back(char(colour.r));
    key.push_back(char(colour.g));
    key.push_back(char(colour.b));
    key.push_back(char(colour.a));
    key.push_back(bold ? 'b' : 'r');
    key += utf8;
    if (const auto found = shapedIndex_.find(key); found != shapedIndex_.end()) {
        // Moves the text to the front as the latest used; splice keeps list iterators valid, so
        // the index needs no update.
        shaped_.splice(shaped_.begin(), shaped_, found->second);
        return found->second->surface;
    }
    SDL_Surface* drawn = render(utf8, bold, colour);
    if (!drawn) return nullptr;
    const auto bytesOf = [](const SDL_Surface* s) { return std::size_t(s->pitch) * std::size_t(s->h); };
    shaped_.push_front({std::move(key), drawn});
    // The index key is a view of the string inside the list node, so the node has to be in place
    // first.
    shapedIndex_.emplace(shaped_.front().key, shaped_.begin());
    shapedBytes_ += bytesOf(drawn);
    // The one just drawn stays, however large, until the next call.
    while (shapedBytes_ > SHAPED_BYTES && shaped_.size() > 1) {
        Shaped& last = shaped_.back();
        shapedBytes_ -= bytesOf(last.surface);
        // Erased before pop_back(), which destroys the string this key views.
        shapedIndex_.erase(last.key);
        SDL_FreeSurface(last.surface);
        shaped_.pop_back();
    }
    return drawn;
}

// Reached only after place() or grownWidth() has checked that the font and glyphMetrics32 are
// there.
const GlyphCache::Glyph* TtfFace::metrics(char32_t code, bool bold) const {
    auto& cache = GlyphCache::shared();
    const std::uint32_t face = faceIds_[bold ? 1 : 0];
    if (const auto* kept = cache.find(face, code)) return kept;
    GlyphCache::Glyph g;
    int minY = 0, maxY = 0, advance = 0;
    if (ttf_->glyphMetrics32(font(bold), std::uint32_t(code), &g.minX, &g.maxX, &minY, &maxY, &advance) != 0)
        return nullptr;
    // The bold face is the regular one thickened: its glyphs are wider, but SDL_ttf moves the
    // pen by the regular advances.
    if (bold && ttf_->glyphMetrics32(regular_, std::uint32_t(code), nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        return nullptr;
    g.advance = advance;
    return &cache.store(face, code, std::move(g));
}

const GlyphCache::Glyph* TtfFace::drawnGlyph(char32_t code, bool bold) const {
    const GlyphCache::Glyph* kept = metrics(code, bold);
    // Measuring stores a glyph without its coverage; the first drawing adds that and stores the
    // glyph again.
    if (!kept || kept->drawn) return kept;
    GlyphCache::Glyph g = *kept;
    // Set even if the rendering below fails, so a glyph that can't be drawn isn't tried again for
    // every text.
    g.drawn = true;
    // The pen's column within the glyph's own surface: a minX of -2 gives 2, a minX of 3 gives 0.
    g.origin = std::max(0, -g.minX);
    // Drawn in opaque white, so only the alpha matters and one copy serves every colour.
    if (SDL_Surface* alone = ttf_->renderGlyph32Blended(font(bold), std::uint32_t(code), {255, 255, 255, 255})) {
        SDL_Surface* argb = alone->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? alone
                                : SDL_ConvertSurfaceFormat(alone, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            g.width = argb->w;
            g.height = argb->h;
            g.coverage.resize(std::size_t(g.width) * std::size_t(g.height));
            for (int y = 0; y < g.height; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(argb->pixels) + std::size_t(y) * std::size_t(argb->pitch));
                for (int x = 0; x < g.width; ++x)
                    g.coverage[std::size_t(y) * std::size_t(g.width) + std::size_t(x)] = std::uint8_t(row[x] >> 24);
            }
            // argb may be the same surface as alone, which is freed just below.
            if (argb != alone) SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(alone);
    }
    return &GlyphCache::shared().store(faceIds_[bold ? 1 : 0], code, std::move(g));
}

// With glyphs of minX -1, maxX 8, advance 9 and minX 1, maxX 11, advance 10, left is -1 and right
// is 9 + 11 = 20, past the pen's end at 19: the width is 21.
bool TtfFace::placeInOrder(std::string_view utf8, bool bold, std::vector<Placed>* placed, int& left, int& right) const {
    // As SDL_ttf lays a line out: the ink from the leftmost glyph's left edge (or the pen's
    // start) to the rightmost glyph's right edge (or the pen's end).
    int pen = 0;
    left = 0;
    right = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = Utf8::next(utf8, pos);
        const GlyphCache::Glyph* g = metrics(c, bold);
        if (!g) return false;
        left = std::min(left, pen + g->minX);
        right = std::max(right, pen + g->maxX);
        if (placed) placed->push_back({c, pen});
        pen += g->advance;
    }
    right = std::max(right, pen);
    return true;
}

bool TtfFace::kerns(char32_t first, char32_t second, bool bold) const {
    auto& kept = pairs_[bold ? 1 : 0];
    const std::uint64_t key = (std::uint64_t(first) << 32) | second;
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    // Kerning of a fraction of a pixel shows over a few repetitions of the pair.
    std::string repeated;
    // The text holds the pair five times and its reverse four times, so kerning of either order
    // can make the pair count as kerning.
    for (int i = 0; i < 5; ++i) {
        appendUtf8(repeated, first);
        appendUtf8(repeated, second);
    }
    int w = 0, h = 0, left = 0, right = 0;
    // A failed measurement counts as kerning too, which sends the text to SDL_ttf whole.
    const bool moved = ttf_->sizeUtf8(font(bold), repeated.c_str(), &w, &h) != 0 ||
                       !placeInOrder(repeated, bold, nullptr, left, right) || right - left != w;
    if (kept.size() >= PAIRS_KEPT) kept.clear();
    kept.emplace(key, moved);
    return moved;
}

bool TtfFace::place(std::string_view utf8, bool bold, std::vector<Placed>& placed, int& left, int& right) const {
    placed.clear();
    if (!font(bold) || !ttf_->glyphMetrics32) return false;
    char32_t previous = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = Utf8::next(utf8, pos);
        if (!placedInOrder(c)) return false;
        // A previous of 0 means there is no left neighbour yet.
        if (previous && !bothIdeographic(previous, c) && kerns(previous, c, bold)) return false;
        previous = c;
    }
    return placeInOrder(utf8, bold, &placed, left, right);
}

bool TtfFace::drawCached(SDL_Surface& target, int x, int y, std::string_view utf8, bool bold, SDL_Color colour) const {
    SDL_PixelFormat& format = *target.format;
    // The pixels are written as 32-bit words with the coverage put straight into the alpha, which
    // therefore has to be a full eight bits.
    if (format.BytesPerPixel != 4 || format.Amask != (0xffU << format.Ashift)) return false;
    int left = 0, right = 0;
    if (!place(utf8, bold, placed_, left, right)) return false;
    const int width = right - left;
    // Nothing to draw counts as done, so the caller doesn't fall back to render().
    if (width <= 0 || placed_.empty()) return true;
    // The colour with alpha 0; each glyph then only adds its coverage to the alpha bits.
    const std::uint32_t base = SDL_MapRGBA(&format, colour.r, colour.g, colour.b, 0);
    const int shift = format.Ashift;
    // The text's own surface: its width, the glyphs' height, in the colour and transparent,
    // copied over what lies there.
    int height = 0;
    if (SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) != 0) return false;
    auto* pixels = static_cast<std::uint8_t*>(target.pixels);
    auto row = [&](int ty) {
        return reinterpret_cast<std::uint32_t*>(pixels + std::size_t(ty) * std::size_t(target.pitch));
    };
    const int x0 = std::max(0, x), x1 = std::min(target.w, x + width);
    for (const Placed& p : placed_) {
        const GlyphCache::Glyph* g = drawnGlyph(p.code, bold);
        if (!g) continue;
        if (g->height > height) {
            // Clears only the rows not cleared yet, keeping the glyphs already drawn: after one 18
            // high, one 20 high clears rows 18 and 19.
            for (int ty = std::max(0, y + height); ty < std::min(target.h, y + g->height); ++ty)
                std::fill(row(ty) + x0, row(ty) + std::max(x0, x1), base);
            height = g->height;
        }
        // Where SDL_ttf puts the glyph drawn alone, moved to its pen position in the text.
        const int cellX = x - left + p.pen - g->origin;
        const int from = std::max(x0, cellX), to = std::min(x1, cellX + g->width);
        for (int gy = 0; gy < g->height; ++gy) {
            const int ty = y + gy;
            if (ty < 0 || ty >= target.h) continue;
            std::uint32_t* out = row(ty);
            const std::uint8_t* in = g->coverage.data() + std::size_t(gy) * std::size_t(g->width);
            // Combined by OR, so where cells overlap the empty part of one doesn't wipe out its
            // neighbour's ink.
            for (int tx = from; tx < to; ++tx) out[tx] |= std::uint32_t(in[tx - cellX]) << shift;
        }
    }
    if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
    return true;
}

float TtfFace::textWidth(std::string_view utf8, bool bold) const {
    TTF_Font* f = font(bold);
    if (!f || utf8.empty()) return 0;
    auto& kept = widths_[bold ? 1 : 0];
    if (const auto found = kept.find(utf8); found != kept.end()) return found->second;
    int w = 0, h = 0, left = 0, right = 0;
    std::string s(utf8);  // SDL_ttf wants a terminated string
    if (place(utf8, bold, placed_, left, right))
        w = right - left;
    else if (ttf_->sizeUtf8(f, s.c_str(), &w, &h) != 0)
        return 0;
    if (kept.size() >= WIDTHS_KEPT) kept.clear();
    kept.emplace(std::move(s), float(w));
    return float(w);
}

// from is the byte where the unmeasured part starts, and grown carries the pen, the extent and the
// last character, so a pair across the join is still checked for kerning. Once whole is set, each
// later call measures the full text.
float TtfFace::grownWidth(Growing& grown, std::string_view utf8, std::size_t from, bool bold) const {
    // As place() and placeInOrder() measure the text whole, carried on from where it stopped.
    if (!grown.whole && font(bold) && ttf_->glyphMetrics32) {
        for (std::size_t pos = from; pos < utf8.size();) {
            const char32_t c = Utf8::next(utf8, pos);
            const GlyphCache::Glyph* g =
                placedInOrder(c) && !(grown.last && !bothIdeographic(grown.last, c) && kerns(grown.last, c, bold))
                    ? metrics(c, bold)
                    : nullptr;
            if (!g) {
                grown.whole = true;
                break;
            }
            grown.left = std::min(grown.left, grown.pen + g->minX);
            grown.right = std::max(grown.right, grown.pen + g->maxX);
            grown.pen += g->advance;
            grown.last = c;
        }
        // The pen's end goes into the result but not into grown.right, since it is no longer the
        // end once more text follows.
        if (!grown.whole) return utf8.empty() ? 0 : float(std::max(grown.right, grown.pen) - grown.left);
    }
    grown.whole = true;
    return textWidth(utf8, bold);
}

bool TtfFace::hasGlyph(char32_t code) const {
    if (!regular_ || !ttf_->glyphIsProvided32) return true;
    // The regular font answers for bold as well, both being opened from the same file.
    return ttf_->glyphIsProvided32(regular_, std::uint32_t(code)) != 0;
}

float TtfFace::lineHeight() const { return regular_ ? float(ttf_->fontLineSkip(regular_)) : 0; }

}  // namespace engine::display
