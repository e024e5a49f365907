#pragma once

#include <memory>

#include "client/common/AudioOutput.h"
#include "engine/core/HandleRegistry.h"

namespace client::common {

// The one instance of a player and the audio output it is made over. The player may be
// trackable: the handle registry is made first, so it is destroyed after the player.
template <typename Player>
struct AudioSlot {
    static AudioOutput& output() {
        static AudioOutput audio;
        return audio;
    }

    static std::unique_ptr<Player>& instance() {
        engine::core::HandleRegistry::instance();
        static std::unique_ptr<Player> player;
        return player;
    }

    static Player& get() {
        auto& player = instance();
        if (!player) player.reset(new Player());
        return *player;
    }
};

}  // namespace client::common
