#pragma once

#include <memory>

#include "client/common/AudioOutput.h"

namespace client::common {

// The one instance of a player and the audio output it is made over.
template <typename Player>
struct AudioSlot {
    static AudioOutput& output() {
        static AudioOutput audio;
        return audio;
    }

    static std::unique_ptr<Player>& instance() {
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
