#pragma once

#include <memory>

#include "client/common/AudioOutput.h"

namespace client::common {

// The one instance of a player and the audio output it is made over, both kept by the current
// session; each player's file says where.
template <typename Player>
struct AudioSlot {
    static AudioOutput& output();
    static std::unique_ptr<Player>& instance();

    static Player& get() {
        auto& player = instance();
        if (!player) player.reset(new Player());
        return *player;
    }
};

}  // namespace client::common
