#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/display/FontFace.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Color;
struct SDL_Surface;

namespace engine::display {

struct TtfLibrary;

// A TrueType font at one pixel size, regular and bold (the bold one synthesised by SDL_ttf).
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
    float textWidth(std::string_view utf8, bool bold) const override;
    float lineHeight() const override;
    // True as well where the library cannot tell (an SDL_ttf without the query).
    bool hasGlyph(char32_t code) const override;

private:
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
};

}  // namespace engine::display
