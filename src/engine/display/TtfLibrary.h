#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <string>

namespace engine::core {
class SharedLibrary;
}

namespace engine::display {

// SDL_ttf, opened when the first font is made rather than linked: with FreeType, HarfBuzz and
// what they pull in it lengthened the client's start, and the first frame draws no text. The
// functions the engine uses, by their SDL_ttf names without the "TTF_" prefix. The library is
// initialised once, when loaded.
struct TtfLibrary {
    // The library, loaded once for the process; null when it cannot be loaded or started,
    // with the reason in `error`.
    static const TtfLibrary* load(std::string& error);

    bool resolve(core::SharedLibrary& library, std::string& error);

    decltype(&TTF_OpenFont) openFont = nullptr;
    decltype(&TTF_CloseFont) closeFont = nullptr;
    decltype(&TTF_SetFontStyle) setFontStyle = nullptr;
    decltype(&TTF_SizeUTF8) sizeUtf8 = nullptr;
    decltype(&TTF_FontLineSkip) fontLineSkip = nullptr;
    decltype(&TTF_RenderUTF8_Blended) renderUtf8Blended = nullptr;
    // Optional (SDL_ttf 2.0.18 and later): whether a font has a character's glyph.
    int (*glyphIsProvided32)(TTF_Font*, std::uint32_t) = nullptr;
    // Optional (SDL_ttf 2.0.18 and later) as well: one glyph's metrics, one glyph drawn alone.
    // Without them text is always drawn and measured whole.
    int (*glyphMetrics32)(TTF_Font*, std::uint32_t, int*, int*, int*, int*, int*) = nullptr;
    SDL_Surface* (*renderGlyph32Blended)(TTF_Font*, std::uint32_t, SDL_Color) = nullptr;
};

}  // namespace engine::display
