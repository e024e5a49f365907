#pragma once

namespace engine::app {
class Clock;
}  // namespace engine::app

namespace engine::audio {
class AudioDevice;
}  // namespace engine::audio

namespace client::common {

// The audio output the music and sound players play on, borrowed from the app: it is set
// before a player is first made and cleared only after the players are dropped.
struct AudioOutput {
    engine::audio::AudioDevice* device = nullptr;
    const engine::app::Clock* clock = nullptr;

    bool ready() const { return device != nullptr && clock != nullptr; }
};

// Holds a player's one instance; a player befriends it to keep its constructor private.
template <typename Player>
struct AudioSlot;

}  // namespace client::common
