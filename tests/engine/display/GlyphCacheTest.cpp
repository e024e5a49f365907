/*
 * Checks the glyph cache alone, then the text drawing built on it against SDL_ttf. The cache tests
 * use made-up glyphs to follow eviction, byte counts and face identity. The TtfFace tests take
 * SDL_ttf's own sizes and rendered surfaces as the reference, and are skipped where the library or
 * the UI font cannot be loaded. Texts that need shaping take a second path, through surfaces that
 * the face keeps and owns.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/FontLibrary.h"
#include "engine/display/GlyphCache.h"
#include "engine/display/TtfFace.h"
#include "engine/display/Utf8.h"
#include "engine/display/TtfLibrary.h"

using namespace engine::display;

namespace {

// One row of uniform coverage, so the argument alone sets how many bytes the glyph holds.
GlyphCache::Glyph glyphOf(std::size_t coverageBytes) {
    GlyphCache::Glyph g;
    g.drawn = true;
    g.width = int(coverageBytes);
    g.height = 1;
    g.coverage.assign(coverageBytes, 0x80);
    return g;
}

}  // namespace

TEST(DisplayGlyphCache, KeepsWithinItsBoundLettingTheLeastRecentlyUsedGo) {
    // The cost of one glyph is measured rather than taken as 1000, so the bound below fits three
    // whatever bytes() counts besides the coverage.
    const std::size_t one = [] {
        GlyphCache probe;
        probe.store(0, U'a', glyphOf(1000));
        return probe.bytes();
    }();
    GlyphCache cache(3 * one);
    const std::uint32_t face = cache.faceId("font.ttf", 20, false);
    for (char32_t c : {U'a', U'b', U'c'}) cache.store(face, c, glyphOf(1000));
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.bytes(), 3 * one);
    // Used again, "a" is the most recent: "b" goes for the fourth, then "c" for the fifth.
    ASSERT_NE(cache.find(face, U'a'), nullptr);
    // The cache is full with b, c, a from oldest to newest, so the fourth glyph pushes out b.
    cache.store(face, U'd', glyphOf(1000));
    EXPECT_EQ(cache.find(face, U'b'), nullptr);
    EXPECT_NE(cache.find(face, U'c'), nullptr);
    EXPECT_NE(cache.find(face, U'a'), nullptr);
    // The lookups just above count as uses too: c and a were refreshed after d was stored, so d is
    // now the oldest and goes for e. Reordering those checks would change which glyph is expected
    // to go.
    cache.store(face, U'e', glyphOf(1000));
    EXPECT_EQ(cache.find(face, U'd'), nullptr);
    EXPECT_LE(cache.bytes(), cache.byteLimit());
    // A glyph stored again replaces the one kept, counted once.
    cache.store(face, U'e', glyphOf(1000));
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.bytes(), 3 * one);
    // One larger than the bound stays, alone.
    cache.store(face, U'f', glyphOf(10000));
    // A size of 1 shows that the three smaller glyphs were let go while the newest was kept,
    // though it exceeds the bound by itself.
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.find(face, U'f'), nullptr);
}

TEST(DisplayGlyphCache, FacesAreTheFileTheSizeAndTheWeight) {
    GlyphCache cache;
    const std::uint32_t regular = cache.faceId("a.ttf", 20, false);
    EXPECT_EQ(cache.faceId("a.ttf", 20, false), regular);
    EXPECT_NE(cache.faceId("a.ttf", 20, true), regular);
    EXPECT_NE(cache.faceId("a.ttf", 21, false), regular);
    EXPECT_NE(cache.faceId("b.ttf", 20, false), regular);
    cache.store(regular, U'船', glyphOf(10));
    // The same character under another face id must miss, or bold text would be drawn with regular
    // glyphs.
    EXPECT_EQ(cache.find(cache.faceId("a.ttf", 20, true), U'船'), nullptr);
    EXPECT_NE(cache.find(regular, U'船'), nullptr);
}

// Text drawn from the glyph cache has the pixels SDL_ttf draws for it whole, and measures its
// width, whole or as it grows; text that needs shaping is left to SDL_ttf.
TEST(DisplayGlyphCache, TextFromTheCacheIsTheTextSdlTtfDraws) {
    std::string missing;
    const TtfLibrary* ttf = TtfLibrary::load(missing);
    // The library may load and still lack this entry point, which the comparison with cached
    // glyphs depends on.
    if (!ttf || !ttf->glyphMetrics32) GTEST_SKIP() << "no SDL_ttf with glyph metrics: " << missing;
    const struct {
        const char* text;
        bool fromCache;  // false: the text needs shaping
    } cases[] = {
        {"船长们注意了，今晚八点在启航港集合！", true},
        {"黑胡子(vip3)：收到 12:05", true},
        {"  两边有空格  ", true},
        {"Lv.12 精力 30/30", true},
        {"fj gypsy ffi", true},
        {"AVATAR To Wy", false},  // pairs that kern
        {"黑胡子(VIP3)：", false},
        {"مرحبا", false},      // a script that shapes
        {"e\xcc\x81", false},  // a combining accent
    };
    for (const int size : {14, 20, 27}) {
        TtfFace face(FontLibrary::DEFAULT_UI_FONT, size);
        if (!face.valid()) GTEST_SKIP() << "no UI font";
        for (const bool bold : {false, true}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(size) + (bold ? " bold" : ""));
                int w = 0, h = 0;
                ASSERT_EQ(ttf->sizeUtf8(face.font(bold), c.text, &w, &h), 0);
                EXPECT_EQ(face.textWidth(c.text, bold), float(w));
                // Measured as it grows a character at a time (a line being laid out), each
                // prefix has SDL_ttf's width too.
                const std::string text = c.text;
                // Carries the measuring state from one prefix to the next, so each text and weight
                // starts with a fresh one.
                TtfFace::Growing grown;
                // Offsets are in bytes: from is where the newest character starts and pos is just
                // past it. Two three-byte characters give 0 and 3, then 3 and 6.
                for (std::size_t from = 0, pos = 0; pos < text.size(); from = pos) {
                    Utf8::next(text, pos);
                    const std::string prefix = text.substr(0, pos);
                    int pw = 0, ph = 0;
                    ASSERT_EQ(ttf->sizeUtf8(face.font(bold), prefix.c_str(), &pw, &ph), 0);
                    EXPECT_EQ(face.grownWidth(grown, prefix, from, bold), float(pw)) << prefix;
                }
                SDL_Surface* whole = face.render(c.text, bold, {0x12, 0x9a, 0xfe, 255});
                ASSERT_NE(whole, nullptr);
                // With the text placed at (3, 2), the 7 extra columns and 5 extra rows leave a
                // margin on all four sides, so a glyph drawn out of place shows as a difference
                // instead of being clipped away.
                SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, w + 7, h + 5, 32, SDL_PIXELFORMAT_RGBA32);
                SDL_Surface* drawn = SDL_CreateRGBSurfaceWithFormat(0, w + 7, h + 5, 32, SDL_PIXELFORMAT_RGBA32);
                SDL_FillRect(expected, nullptr, 0);
                SDL_FillRect(drawn, nullptr, 0);
                // Copies colour and alpha unchanged. Blending onto the cleared surface would scale
                // the colours by alpha, and the reference would no longer hold SDL_ttf's own
                // pixels.
                SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
                SDL_Rect at{3, 2, whole->w, whole->h};
                SDL_BlitSurface(whole, nullptr, expected, &at);
                const bool cached = face.drawCached(*drawn, 3, 2, c.text, bold, {0x12, 0x9a, 0xfe, 255});
                EXPECT_EQ(cached, c.fromCache);
                // Where drawCached declines, there is no cached drawing to compare; the
                // expectation above has already checked that declining was right.
                if (cached) {
                    int differing = 0;
                    for (int y = 0; y < drawn->h; ++y)
                        for (int x = 0; x < drawn->w; ++x)
                            differing +=
                                static_cast<const std::uint32_t*>(expected->pixels)[y * expected->pitch / 4 + x] !=
                                static_cast<const std::uint32_t*>(drawn->pixels)[y * drawn->pitch / 4 + x];
                    EXPECT_EQ(differing, 0);
                }
                SDL_FreeSurface(whole);
                SDL_FreeSurface(expected);
                SDL_FreeSurface(drawn);
            }
        }
    }
}

// A text that needs shaping is drawn by SDL_ttf once and kept for the next time, by its colour
// and weight, with what is kept held within its bound.
TEST(DisplayGlyphCache, ShapedTextsAreKeptWithinTheirBound) {
    std::string missing;
    if (!TtfLibrary::load(missing)) GTEST_SKIP() << "no SDL_ttf: " << missing;
    TtfFace face(FontLibrary::DEFAULT_UI_FONT, 20);
    if (!face.valid()) GTEST_SKIP() << "no UI font";
    const std::string text = "AVATAR To Wy";
    const SDL_Color white{255, 255, 255, 255}, gold{255, 200, 0, 255};
    // The surface stays with the face, so it is not freed here, unlike the one from render below.
    SDL_Surface* first = face.shaped(text, false, white);
    ASSERT_NE(first, nullptr);
    SDL_Surface* whole = face.render(text, false, white);
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(first->w, whole->w);
    ASSERT_EQ(first->h, whole->h);
    // Rows are compared one at a time over their visible bytes, because the two pitches may differ
    // and padding holds no picture.
    for (int y = 0; y < whole->h; ++y)
        EXPECT_EQ(std::memcmp(static_cast<const char*>(first->pixels) + y * first->pitch,
                              static_cast<const char*>(whole->pixels) + y * whole->pitch, std::size_t(whole->w) * 4),
                  0);
    SDL_FreeSurface(whole);
    // The same pointer, not merely equal pixels, shows that the text was not rendered again.
    EXPECT_EQ(face.shaped(text, false, white), first) << "kept";
    SDL_Surface* bold = face.shaped(text, true, white);
    SDL_Surface* golden = face.shaped(text, false, gold);
    EXPECT_NE(bold, first);
    EXPECT_NE(golden, first);
    EXPECT_NE(golden, bold);
    // The number makes each text new, so none is served from what is kept and the bound is put
    // under pressure. Surfaces kept earlier may be dropped here, so first, bold and golden must
    // not be used after this loop.
    for (int i = 0; i < 3000; ++i) {
        ASSERT_NE(face.shaped("AVATAR " + std::to_string(i) + " To Wy, AVATAR To Wy", false, white), nullptr);
        ASSERT_LE(face.shapedBytes(), TtfFace::SHAPED_BYTES);
    }
    // The lower limit shows that the loop really filled the store, and that making room does not
    // throw nearly everything away.
    EXPECT_GT(face.shapedBytes(), TtfFace::SHAPED_BYTES / 2);
}
