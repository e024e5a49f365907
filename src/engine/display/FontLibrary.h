#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {

class BitmapFont;
class FontFace;

// Where text fields find their fonts. A name registered as a bitmap font draws with it;
// a name registered with a TrueType file uses that file; every other name ("Verdana"
// included) uses the UI font, whose file is a setting.
class FontLibrary {
public:
    // The build setting TOLVANE_UI_FONT; WenQuanYi Micro Hei unless the build names another file.
    static const char* const DEFAULT_UI_FONT;

    static FontLibrary& instance();

    const std::string& uiFontPath() const { return uiFontPath_; }
    void setUiFontPath(std::string path);
    void registerTrueType(const std::string& name, std::string path);
    void registerBitmapFont(const std::string& name, std::shared_ptr<const BitmapFont> font);
    void unregisterBitmapFont(const std::string& name);
    std::shared_ptr<const BitmapFont> bitmapFont(std::string_view name) const;

    // The face for a font name at a pixel size; null when the font file cannot be opened
    // (reported once per file through the trace).
    std::shared_ptr<const FontFace> face(std::string_view name, float size);
    // Closes every open font (tests start from a fresh library).
    void clear();

private:
    std::string uiFontPath_ = DEFAULT_UI_FONT;
    std::map<std::string, std::string, std::less<>> trueTypes_;
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> bitmapFonts_;
    std::map<std::pair<std::string, int>, std::shared_ptr<const FontFace>> openFaces_;
    std::map<std::string, bool> reported_;
};

}  // namespace engine::display
