#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/fight/asset/AssetWaiter.h"
#include "engine/app/FileSystem.h"

namespace engine::display {
class Texture;
class TextureAtlas;
}  // namespace engine::display

namespace client::fight::asset {

// A path the fight asset loader is loading or keeps: its two files as they arrive, the atlas
// once both are in, and everyone waiting for it in the order they asked.
struct ATFAssetVO {
    std::string url;
    std::shared_ptr<const engine::display::Texture> texture;
    std::string xml;
    bool textureIn = false;
    bool xmlIn = false;
    std::shared_ptr<const engine::display::TextureAtlas> atlas;
    std::vector<std::shared_ptr<AssetWaiter>> waiters;
    bool cache = false;
};

}  // namespace client::fight::asset
