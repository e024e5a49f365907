#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Connection.h"

namespace engine::display {
class TextureAtlas;
}

namespace client::fight::asset {

// What a request of the fight asset loader comes to: the atlas, or the reason there is none.
struct AssetOutcome {
    std::shared_ptr<const engine::display::TextureAtlas> atlas;
    std::string error;
    bool ok() const { return atlas != nullptr; }
};

// One caller waiting for an atlas. The caller holds the connection; dropping it leaves the
// load running for the others and only silences this answer.
struct AssetWaiter : engine::core::SlotState {
    std::function<void(const AssetOutcome&)> callback;

    // Answers once, while the caller still waits.
    void answer(const AssetOutcome& outcome) {
        if (!connected || !callback) return;
        connected = false;
        auto call = std::move(callback);
        callback = nullptr;
        call(outcome);
    }
};

}  // namespace client::fight::asset
