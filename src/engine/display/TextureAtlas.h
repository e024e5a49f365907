#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {

class Texture;

// Named regions of one texture, read from the XML description
// <TextureAtlas><SubTexture name x y width height [frameX frameY frameWidth frameHeight]/>.
// A trimmed region keeps its original size through the frame. An atlas never holds the
// encoded bytes its texture was made from: letting it go leaves that source data to its owner.
class TextureAtlas {
public:
    // Null with the reason in `error` when the XML is not an atlas description.
    static std::shared_ptr<const TextureAtlas> fromXml(std::shared_ptr<const Texture> texture, std::string_view xml,
                                                       std::string* error = nullptr);

    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    // Null when there is no such region.
    std::shared_ptr<const Texture> getTexture(std::string_view name) const;
    // The regions whose names begin with the prefix, in name order (letter case ignored).
    std::vector<std::shared_ptr<const Texture>> getTextures(std::string_view prefix = "") const;
    std::vector<std::string> getNames(std::string_view prefix = "") const;
    std::size_t size() const { return regions_.size(); }

private:
    std::shared_ptr<const Texture> texture_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> regions_;
};

}  // namespace engine::display
