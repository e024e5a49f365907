#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/display/FontFace.h"
#include "engine/display/GlyphCache.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Color;
struct SDL_Surface;

namespace engine::display {

struct TtfLibrary;

// A TrueType font at one pixel size, regular and bold (the bold one synthesised by SDL_ttf).
// Text of characters that are placed one after another without shaping (Latin, CJK and their
// punctuation, between neighbours that do not kern) is measured and drawn from the shared
// glyph cache, the same pixels as SDL_ttf draws the text whole; other text goes through SDL_ttf.
class TtfFace : public FontFace {
public:
    // valid() is false when the file cannot be opened.
    TtfFace(const std::string& path, int pixelSize);
    ~TtfFace() override;
    TtfFace(const TtfFace&) = delete;
    TtfFace& operator=(const TtfFace&) = delete;

    bool valid() const { return regular_ && bold_; }
    TTF_Font* font(bool bold) const { return bold ? bold_ : regular_; }
    // The text drawn in the colour over a transparent surface the caller frees; null when
    // there is no font or nothing to draw.
    SDL_Surface* render(const std::string& utf8, bool bold, SDL_Color colour) const;
    // What render() draws, kept by the face for the texts drawn this way lately (a text that
    // needs shaping, such as a speaker's name with his VIP level, shown again on each of his
    // lines), so drawing one again reads nothing of the font. The surface stays the face's and
    // is good until the next call; null as for render().
    SDL_Surface* shaped(const std::string& utf8, bool bold, SDL_Color colour) const;
    // The bytes of the shaped texts kept, and their bound.
    std::size_t shapedBytes() const { return shapedBytes_; }
    static constexpr std::size_t SHAPED_BYTES = std::size_t(2) << 20;
    // Draws the text onto a 32-bit surface with its top left at (x, y), as copying what
    // render() returns there would, from the glyph cache. False, with nothing drawn, where the
    // text needs shaping; the caller then draws it by render().
    bool drawCached(SDL_Surface& target, int x, int y, std::string_view utf8, bool bold, SDL_Color colour) const;
    float textWidth(std::string_view utf8, bool bold) const override;
    float grownWidth(Growing& grown, std::string_view utf8, std::size_t from, bool bold) const override;
    float lineHeight() const override;
    // True as well where the library cannot tell (an SDL_ttf without the query).
    bool hasGlyph(char32_t code) const override;

private:
    struct Placed {
        char32_t code;
        int pen;
    };
    // The characters of a text with their pen positions, and its extent (the left edge at or
    // before 0), from the glyph cache; false where the text needs shaping.
    bool place(std::string_view utf8, bool bold, std::vector<Placed>& placed, int& left, int& right) const;
    bool placeInOrder(std::string_view utf8, bool bold, std::vector<Placed>* placed, int& left, int& right) const;
    // A glyph's metrics, kept in the glyph cache; null when SDL_ttf cannot give them.
    const GlyphCache::Glyph* metrics(char32_t code, bool bold) const;
    // The glyph with its coverage; null as above.
    const GlyphCache::Glyph* drawnGlyph(char32_t code, bool bold) const;
    // Whether SDL_ttf moves two neighbours apart or together (kerning), tried once per pair.
    bool kerns(char32_t first, char32_t second, bool bold) const;

    // Loaded for the whole process; null when SDL_ttf is missing.
    const TtfLibrary* ttf_ = nullptr;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    // The widths already measured, regular [0] and bold [1], by text: a page built again lays
    // out the same texts again, and shaping them is most of what a layout costs. The font's
    // style never changes after it is opened, so a width once measured stays right. Bounded:
    // emptied when it holds WIDTHS_KEPT texts. Looked up by the text as it is given, so a
    // width found costs no copy of the text.
    static constexpr std::size_t WIDTHS_KEPT = 4096;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };
    mutable std::unordered_map<std::string, float, TextHash, std::equal_to<>> widths_[2];
    // The faces' ids in the glyph cache, regular [0] and bold [1].
    std::uint32_t faceIds_[2] = {0, 0};
    // The pairs of neighbours tried for kerning, regular [0] and bold [1]: true where they kern.
    // Bounded as the widths are.
    static constexpr std::size_t PAIRS_KEPT = 16384;
    mutable std::unordered_map<std::uint64_t, bool> pairs_[2];
    mutable std::vector<Placed> placed_;
    // The texts shaped lately, the latest first, each under its colour, weight and text;
    // bounded by their pixels' bytes.
    struct Shaped {
        std::string key;
        SDL_Surface* surface;
    };
    mutable std::list<Shaped> shaped_;
    mutable std::unordered_map<std::string_view, std::list<Shaped>::iterator> shapedIndex_;
    mutable std::size_t shapedBytes_ = 0;
};

}  // namespace engine::display
