/*
 * Fills a table of SDL_ttf function pointers from the shared library and starts it. The required
 * functions are looked up first and then the optional ones; starting comes last, since it calls
 * through two pointers that were just looked up.
 */
#include "engine/display/TtfLibrary.h"

#include "engine/core/LoadOnce.h"

namespace engine::display {
namespace {

// The file name of SDL_ttf 2's ABI, as the dynamic linker would have looked it up.
constexpr const char* TTF_LIBRARY_FILE = "libSDL2_ttf-2.0.so.0";

}  // namespace

const TtfLibrary* TtfLibrary::load(std::string& error) { return core::loadOnce<TtfLibrary>(TTF_LIBRARY_FILE, error); }

bool TtfLibrary::resolve(core::SharedLibrary& l, std::string& error) {
    decltype(&TTF_WasInit) wasInit = nullptr;
    decltype(&TTF_Init) init = nullptr;
    if (!(l.resolve(wasInit, "TTF_WasInit") && l.resolve(init, "TTF_Init") && l.resolve(openFont, "TTF_OpenFont") &&
          l.resolve(closeFont, "TTF_CloseFont") && l.resolve(setFontStyle, "TTF_SetFontStyle") &&
          l.resolve(sizeUtf8, "TTF_SizeUTF8") && l.resolve(fontLineSkip, "TTF_FontLineSkip") &&
          l.resolve(renderUtf8Blended, "TTF_RenderUTF8_Blended"))) {
        return false;
    }
    l.resolve(glyphIsProvided32, "TTF_GlyphIsProvided32");
    // Both or neither: when either lookup fails the pair is cleared, so one non-null pointer means
    // the other can be called too.
    if (!l.resolve(glyphMetrics32, "TTF_GlyphMetrics32") ||
        !l.resolve(renderGlyph32Blended, "TTF_RenderGlyph32_Blended")) {
        glyphMetrics32 = nullptr;
        renderGlyph32Blended = nullptr;
    }
    if (!wasInit() && init() != 0) {
        error = l.fileName() + ": cannot start: " + SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace engine::display
