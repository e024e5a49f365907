/*
 * Parses a font description into two maps, glyphs by character code and kerning by character pair,
 * which the lookups then only read. fromXml hands the font out only after load has succeeded, so
 * its caller gets a loaded font or null.
 */
#include "engine/display/BitmapFont.h"

#include <pugixml.hpp>

#include <cmath>

#include "engine/display/Texture.h"

namespace engine::display {

std::shared_ptr<const BitmapFont> BitmapFont::fromXml(std::shared_ptr<const Texture> texture, std::string_view xml,
                                                      std::string* error) {
    auto font = std::make_shared<BitmapFont>();
    if (!font->load(std::move(texture), xml, error)) return nullptr;
    return font;
}

bool BitmapFont::load(std::shared_ptr<const Texture> texture, std::string_view xml, std::string* error) {
    pugi::xml_document doc;
    auto parsed = doc.load_buffer(xml.data(), xml.size());
    pugi::xml_node root = doc.child("font");
    if (!parsed || !root || !texture) {
        if (error)
            *error = parsed ? "bitmap font XML has no font element"
                            : std::string("bitmap font XML: ") + parsed.description();
        // Replaces any XML message set just above, so a missing texture is what gets reported when
        // both are wrong.
        if (error && !texture) *error = "bitmap font without a texture";
        return false;
    }
    texture_ = texture;
    // pugixml answers a missing element or attribute with an empty one, so absent fields read as
    // zero or empty text rather than failing the load.
    name_ = root.child("info").attribute("face").as_string();
    // The sign is dropped: -32 is kept as 32.
    size_ = std::fabs(root.child("info").attribute("size").as_float());
    lineHeight_ = root.child("common").attribute("lineHeight").as_float();
    baseline_ = root.child("common").attribute("base").as_float();
    // BitmapFace divides by this size, so it has to end up positive.
    if (size_ <= 0) size_ = lineHeight_ > 0 ? lineHeight_ : 1;
    for (pugi::xml_node c : root.child("chars").children("char")) {
        char32_t id = char32_t(c.attribute("id").as_uint());
        Rectangle region{c.attribute("x").as_float(), c.attribute("y").as_float(), c.attribute("width").as_float(),
                         c.attribute("height").as_float()};
        Glyph g;
        g.texture = Texture::sub(texture, region);
        g.xOffset = c.attribute("xoffset").as_float();
        g.yOffset = c.attribute("yoffset").as_float();
        g.xAdvance = c.attribute("xadvance").as_float();
        // A repeated id replaces the earlier glyph.
        glyphs_[id] = std::move(g);
    }
    for (pugi::xml_node k : root.child("kernings").children("kerning"))
        kernings_[{char32_t(k.attribute("first").as_uint()), char32_t(k.attribute("second").as_uint())}] =
            k.attribute("amount").as_float();
    return true;
}

// The pointer leads into this font's map and must not outlive the font.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t code) const {
    auto it = glyphs_.find(code);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// Order matters: an amount stored for A then V is not found for V then A, which gives 0 unless
// listed itself.
float BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = kernings_.find({first, second});
    return it == kernings_.end() ? 0 : it->second;
}

}  // namespace engine::display
