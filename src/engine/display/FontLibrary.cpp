/*
 * Turns a font name and size into a face, trying bitmap fonts first, then registered TrueType
 * files, then the UI font. Opened TrueType faces are shared by path and pixel size, so different
 * names leading to one file share a face, while a bitmap face is made anew on each call.
 */
#include "engine/display/FontLibrary.h"

#include <cmath>

#include "engine/core/Trace.h"
#include "engine/display/BitmapFace.h"
#include "engine/display/BitmapFont.h"
#include "engine/display/TtfFace.h"

namespace engine::display {

#ifndef TOLVANE_UI_FONT
#define TOLVANE_UI_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
#endif
const char* const FontLibrary::DEFAULT_UI_FONT = TOLVANE_UI_FONT;

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

void FontLibrary::setUiFontPath(std::string path) { uiFontPath_ = path.empty() ? DEFAULT_UI_FONT : std::move(path); }

void FontLibrary::registerTrueType(const std::string& name, std::string path) { trueTypes_[name] = std::move(path); }

void FontLibrary::registerBitmapFont(const std::string& name, std::shared_ptr<const BitmapFont> font) {
    // A null font is ignored and leaves an earlier registration in place.
    if (font) bitmapFonts_[name] = std::move(font);
}

void FontLibrary::unregisterBitmapFont(const std::string& name) { bitmapFonts_.erase(name); }

std::shared_ptr<const BitmapFont> FontLibrary::bitmapFont(std::string_view name) const {
    auto it = bitmapFonts_.find(name);
    return it == bitmapFonts_.end() ? nullptr : it->second;
}

std::shared_ptr<const FontFace> FontLibrary::face(std::string_view name, float size) {
    if (auto bitmap = bitmapFont(name)) return std::make_shared<BitmapFace>(bitmap, size);
    auto it = trueTypes_.find(name);
    const std::string& path = it != trueTypes_.end() ? it->second : uiFontPath_;
    // Rounding lets close sizes share one open face: 12.4 gives 12, 12.5 gives 13, and 0.2 is
    // raised to 1.
    int px = std::max(1, int(std::lround(size)));
    auto key = std::make_pair(path, px);
    if (auto open = openFaces_.find(key); open != openFaces_.end()) return open->second;
    auto ttf = std::make_shared<TtfFace>(path, px);
    if (!ttf->valid()) {
        // A failure is not cached as a face, so each later call tries the file again; only the
        // message is held back, for all sizes of that path.
        if (!reported_[path]) core::Trace::write("font: cannot open " + path);
        reported_[path] = true;
        return nullptr;
    }
    openFaces_[key] = ttf;
    return ttf;
}

void FontLibrary::clear() {
    // Faces already handed out stay alive through their shared pointers.
    openFaces_.clear();
    bitmapFonts_.clear();
    trueTypes_.clear();
    reported_.clear();
    uiFontPath_ = DEFAULT_UI_FONT;
}

}  // namespace engine::display
