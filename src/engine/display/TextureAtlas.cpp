/*
 * Reads an XML list of named rectangles into a map of sub-textures that all share the atlas
 * texture's pixels. Lookups by exact name go straight to the map; lookups by prefix first collect
 * the names, sort them ignoring case and then fetch the textures in that order. The map is filled
 * only while the atlas is built, and callers get it as const.
 */
#include "engine/display/TextureAtlas.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>

#include "engine/display/Texture.h"

namespace engine::display {

namespace {
// Names that differ only in case are ordered by plain comparison, so the result doesn't depend on
// the input order: "Walk_1" comes before "walk_1". Digits compare as characters, which puts
// "walk_10" before "walk_2".
bool lessIgnoringCase(const std::string& a, const std::string& b) {
    auto lower = [](unsigned char c) { return std::tolower(c); };
    bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                             [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
    bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
    return less || (!greater && a < b);
}
}  // namespace

std::shared_ptr<const TextureAtlas> TextureAtlas::fromXml(std::shared_ptr<const Texture> texture, std::string_view xml,
                                                          std::string* error) {
    if (!texture) {
        if (error) *error = "atlas without a texture";
        return nullptr;
    }
    pugi::xml_document doc;
    auto parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        if (error) *error = std::string("atlas XML: ") + parsed.description();
        return nullptr;
    }
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) {
        if (error) *error = "atlas XML has no TextureAtlas element";
        return nullptr;
    }
    auto atlas = std::make_shared<TextureAtlas>();
    atlas->texture_ = texture;
    for (pugi::xml_node sub : root.children("SubTexture")) {
        std::string name = sub.attribute("name").as_string();
        if (name.empty()) continue;
        Rectangle region{sub.attribute("x").as_float(), sub.attribute("y").as_float(),
                         sub.attribute("width").as_float(), sub.attribute("height").as_float()};
        std::optional<Rectangle> frame;
        float fw = sub.attribute("frameWidth").as_float(), fh = sub.attribute("frameHeight").as_float();
        // Both sizes must be positive for a frame to count; otherwise the region is shown at its
        // own size. Absent attributes read as 0.
        if (fw > 0 && fh > 0)
            frame = Rectangle{sub.attribute("frameX").as_float(), sub.attribute("frameY").as_float(), fw, fh};
        // When a name occurs twice, the later entry replaces the earlier one.
        atlas->regions_[name] = Texture::sub(texture, region, frame);
    }
    return atlas;
}

std::shared_ptr<const Texture> TextureAtlas::getTexture(std::string_view name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : it->second;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> names;
    // The map is sorted by name, so all matches lie together from lower_bound on and the loop can
    // stop at the first mismatch. The prefix itself is case-sensitive: "walk" doesn't find
    // "Walk_1".
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
        names.push_back(it->first);
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

std::vector<std::shared_ptr<const Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<const Texture>> out;
    // Each name was just read from the map, so find cannot miss, and the textures line up index by
    // index with getNames for the same prefix.
    for (const auto& n : getNames(prefix)) out.push_back(regions_.find(n)->second);
    return out;
}

}  // namespace engine::display
