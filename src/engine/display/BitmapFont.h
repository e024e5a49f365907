#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {

class Texture;

// A font drawn from a texture: glyph regions and metrics from an AngelCode BMFont XML
// description (one page).
class BitmapFont {
public:
    struct Glyph {
        std::shared_ptr<const Texture> texture;
        float xOffset = 0, yOffset = 0, xAdvance = 0;
    };

    // Null with the reason in `error` when the XML is not a BMFont description.
    static std::shared_ptr<const BitmapFont> fromXml(std::shared_ptr<const Texture> texture, std::string_view xml,
                                                     std::string* error = nullptr);

    const std::string& name() const { return name_; }
    float size() const { return size_; }
    float lineHeight() const { return lineHeight_; }
    float baseline() const { return baseline_; }
    const Glyph* glyph(char32_t code) const;
    float kerning(char32_t first, char32_t second) const;

protected:
    // Reads the description into this font (a font class of its own builds itself so).
    bool load(std::shared_ptr<const Texture> texture, std::string_view xml, std::string* error = nullptr);

private:
    std::string name_;
    float size_ = 0, lineHeight_ = 0, baseline_ = 0;
    std::shared_ptr<const Texture> texture_;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace engine::display
