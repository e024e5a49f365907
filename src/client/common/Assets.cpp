/*
 * Builds the embedded atlases and the solid textures on demand and keeps them in one
 * function-local cache. An atlas request checks the cache, finds the XML and ATF bytes by name,
 * decodes the texture and then parses the atlas over it. Only successes are cached, so a failed
 * request is tried and traced again the next time.
 */
#include "client/common/Assets.h"

#include <map>

#include "client/common/Debug.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace client::common {

namespace {

using engine::display::Texture;
using engine::display::TextureAtlas;

constexpr int SOLID_SIZE = 8;

struct Caches {
    // Embedded texture member name to texture, atlas name to atlas.
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> gameTextures;
    // The transparent comparator lets getAtlas look up a string_view without building a string
    // first.
    std::map<std::string, std::shared_ptr<const TextureAtlas>, std::less<>> gameTextureAtlas;
    std::shared_ptr<const Texture> black;
    std::shared_ptr<const Texture> red;
};

Caches& caches() {
    static Caches c;
    return c;
}

std::shared_ptr<const Texture> solid(std::uint32_t argb) {
    // The copy is a mutable texture of its own, so the keep flag can be set before it is shared as
    // const.
    auto texture = std::make_shared<Texture>(*Texture::solid(argb, SOLID_SIZE, SOLID_SIZE));
    texture->setKeepAlways(true);
    return texture;
}

// The embedded ATF bytes of a texture member, empty when there is none.
std::string_view textureMember(std::string_view member) {
    return member == "PNGFMUI_MAIN" ? Assets::PNGFMUI_MAIN() : std::string_view();
}

std::string_view xmlMember(std::string_view name) {
    return name == "MAIN" ? Assets::AtlasXmlFMUI_MAIN() : std::string_view();
}

std::shared_ptr<const Texture> embeddedTexture(const std::string& member) {
    auto& textures = caches().gameTextures;
    if (auto it = textures.find(member); it != textures.end()) return it->second;
    std::string_view bytes = textureMember(member);
    if (bytes.empty()) return nullptr;
    std::string error;
    auto texture = Texture::fromAtf({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, &error);
    if (!texture) {
        Debug::fmTrace("Assets: " + member + ": " + error);
        return nullptr;
    }
    // Cached before the atlas is parsed, so the decoded texture stays available even when the XML
    // then fails.
    textures.emplace(member, texture);
    return texture;
}

}  // namespace

std::shared_ptr<const TextureAtlas> Assets::getAtlas(std::string_view name) {
    auto& atlases = caches().gameTextureAtlas;
    if (auto it = atlases.find(name); it != atlases.end()) return it->second;
    // The name "MAIN" gives the member "PNGFMUI_MAIN", which must match the name textureMember
    // tests for.
    std::string member = name.empty() ? "PNGFMUI" : "PNGFMUI_" + std::string(name);
    std::string_view xml = xmlMember(name);
    auto texture = embeddedTexture(member);
    if (!texture || xml.empty()) {
        Debug::fmTrace("Assets: no embedded atlas \"" + std::string(name) + "\"");
        return nullptr;
    }
    std::string error;
    auto atlas = TextureAtlas::fromXml(texture, xml, &error);
    if (!atlas) {
        Debug::fmTrace("Assets: atlas \"" + std::string(name) + "\": " + error);
        return nullptr;
    }
    atlases.emplace(std::string(name), atlas);
    return atlas;
}

std::shared_ptr<const Texture> Assets::BlackTexture() {
    auto& c = caches();
    if (!c.black) c.black = solid(0xFF000000);
    return c.black;
}

std::shared_ptr<const Texture> Assets::RedTexture() {
    auto& c = caches();
    if (!c.red) c.red = solid(0xFFFF0000);
    return c.red;
}

// Drops only the cache's references: a texture a caller still holds lives on, and the next request
// makes a new one.
void Assets::reset() { caches() = Caches(); }

}  // namespace client::common
