#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/NodeRef.h"

namespace engine::display {
class TextureAtlas;
}

namespace client::ui::components {

class VJBaseControl;

// One UI atlas by name, shared by every live control that registered it.
class AtlasItem {
public:
    explicit AtlasItem(std::string atlasName) : name(std::move(atlasName)) {}

    bool hasLoaded() const { return atlas != nullptr; }
    // Frees the atlas (its texture goes with its last image) and the file's bytes.
    void dispose();

    std::string name;
    std::shared_ptr<const engine::display::TextureAtlas> atlas;
    // Every control that registered the name, each once, in registration order.
    std::vector<engine::core::NodeRef<VJBaseControl>> controls;
    std::vector<std::uint8_t> ba;
    // Its files were missing or unreadable: it is never loaded, and the chain went past it.
    bool failed = false;
};

}  // namespace client::ui::components
