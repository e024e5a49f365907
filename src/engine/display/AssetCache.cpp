/*
 * Loads textures and atlases once per path and shares them while they are in use. The weak maps
 * find what is still alive, and the pinned maps add strong references so that keep-always entries
 * survive without a user. An atlas gets its texture through texture(), so both share one copy. A
 * failed load returns null and is tried again at the next request.
 */
#include "engine/display/AssetCache.h"

#include <fstream>
#include <iterator>

#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/TextureSource.h"

namespace engine::display {

namespace {
bool readFile(const std::string& path, std::vector<std::uint8_t>& out, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The match is case-sensitive: a name ending in ".ATF" takes the Texture::fromFile() path.
bool isAtf(const std::string& path) { return path.size() >= 4 && path.compare(path.size() - 4, 4, ".atf") == 0; }
}  // namespace

AssetCache& AssetCache::instance() {
    static AssetCache cache;
    return cache;
}

std::shared_ptr<const Texture> AssetCache::texture(const std::string& path, bool keepAlways, std::string* error) {
    // The lookup adds an empty entry for a new path, so a failed load leaves one behind;
    // entryCount() counts it until purge() removes it.
    std::shared_ptr<const Texture> t = textures_[path].lock();
    if (!t) {
        if (isAtf(path)) {
            std::vector<std::uint8_t> bytes;
            if (!readFile(path, bytes, error)) return nullptr;
            t = Texture::fromAtf(bytes, error);
            // The decoder sees only bytes, so the path is added to its message here.
            if (!t && error) *error += " (" + path + ")";
        } else {
            t = Texture::fromFile(path, error);
        }
        if (!t) return nullptr;
        if (keepAlways) {
            // The loaded texture is const, so the flag is set on a copy, and that copy is what the
            // cache hands out.
            auto pinned = std::make_shared<Texture>(*t);
            pinned->setKeepAlways(true);
            t = pinned;
        }
        textures_[path] = t;
    }
    // Outside the loading branch, so a texture that is already alive gets pinned too.
    if (keepAlways) pinnedTextures_[path] = t;
    return t;
}

std::shared_ptr<const TextureAtlas> AssetCache::atlas(const std::string& texturePath, const std::string& xmlPath,
                                                      bool keepAlways, std::string* error) {
    // The line break ends the texture path, which lets release() match "a.png" without also
    // hitting "a.png2".
    std::string key = texturePath + "\n" + xmlPath;
    std::shared_ptr<const TextureAtlas> a = atlases_[key].lock();
    if (!a) {
        auto tex = texture(texturePath, keepAlways, error);
        if (!tex) return nullptr;
        std::vector<std::uint8_t> xml;
        if (!readFile(xmlPath, xml, error)) return nullptr;
        a = TextureAtlas::fromXml(tex, std::string_view(reinterpret_cast<const char*>(xml.data()), xml.size()), error);
        if (!a) return nullptr;
        atlases_[key] = a;
    }
    if (keepAlways) pinnedAtlases_[key] = a;
    return a;
}

std::shared_ptr<const Texture> AssetCache::keepAlways(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return nullptr;
    if (texture->keepAlways()) return texture;
    auto kept = std::make_shared<Texture>(*texture);
    kept->setKeepAlways(true);
    // These copies have no path, so release() cannot reach them; they stay pinned until clear().
    pinnedMade_.push_back(kept);
    return kept;
}

void AssetCache::release(const std::string& path) {
    pinnedTextures_.erase(path);
    for (auto it = pinnedAtlases_.begin(); it != pinnedAtlases_.end();) {
        if (it->first.starts_with(path + "\n"))
            it = pinnedAtlases_.erase(it);
        else
            ++it;
    }
}

std::size_t AssetCache::purge() {
    const std::size_t before = entryCount();
    std::erase_if(textures_, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(atlases_, [](const auto& entry) { return entry.second.expired(); });
    return before - entryCount();
}

// Textures still held by users live on, but the cache no longer knows them, so the next request
// loads a second copy.
void AssetCache::clear() {
    pinnedMade_.clear();
    pinnedAtlases_.clear();
    pinnedTextures_.clear();
    atlases_.clear();
    textures_.clear();
}

std::size_t AssetCache::liveTextures() { return TextureSource::liveCount(); }

}  // namespace engine::display
