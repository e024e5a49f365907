#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::display {

class Texture;
class TextureAtlas;

// The one place textures and atlases are loaded from files. Each file is loaded once while
// someone uses it (the cache holds weak references); a keep-always texture is pinned for
// the whole run. ".atf" files are decoded as ATF, everything else through SDL_image.
class AssetCache {
public:
    static AssetCache& instance();

    std::shared_ptr<const Texture> texture(const std::string& path, bool keepAlways = false,
                                           std::string* error = nullptr);
    // A texture file plus its XML description.
    std::shared_ptr<const TextureAtlas> atlas(const std::string& texturePath, const std::string& xmlPath,
                                              bool keepAlways = false, std::string* error = nullptr);
    // A keep-always copy of a texture made in code (a solid colour, say), pinned for the run.
    std::shared_ptr<const Texture> keepAlways(const std::shared_ptr<const Texture>& texture);
    // Unpins a keep-always texture (and its atlases); it goes once its last user lets go.
    void release(const std::string& path);
    // Drops the entries of textures and atlases that nobody holds any more; what is still held
    // or pinned stays. Returns how many entries went.
    std::size_t purge();
    // Entries kept, live or not (pinned ones included).
    std::size_t entryCount() const { return textures_.size() + atlases_.size(); }
    // Forgets everything (tests start from a fresh cache).
    void clear();

    // Textures alive anywhere in the process (not only those of this cache).
    static std::size_t liveTextures();

private:
    std::map<std::string, std::weak_ptr<const Texture>> textures_;
    std::map<std::string, std::weak_ptr<const TextureAtlas>> atlases_;
    std::map<std::string, std::shared_ptr<const Texture>> pinnedTextures_;
    std::map<std::string, std::shared_ptr<const TextureAtlas>> pinnedAtlases_;
    std::vector<std::shared_ptr<const Texture>> pinnedMade_;
};

}  // namespace engine::display
