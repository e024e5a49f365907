#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"

namespace engine::app {
class Clock;
}

namespace engine::audio {

class AudioDevice;
class Sound;

// Identifies one playback of a sound; 0 means nothing was played.
using SoundId = std::uint64_t;

// One-shot sounds over the music. Every play is its own playback, so quick repeats overlap.
// update() reports the playbacks that have finished.
class SoundEffects {
public:
    SoundEffects(AudioDevice& device, const engine::app::Clock& clock);
    ~SoundEffects();
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Plays the sound once at the volume (0 to 1); 0 when there is no sound to play.
    SoundId play(std::shared_ptr<const Sound> sound, double volume = 1.0);
    void stopAll();
    void update();

    std::size_t playingCount() const { return playing_.size(); }

    // A playback reached its end.
    engine::core::Signal<SoundId> ended;

private:
    struct Playback {
        SoundId id;
        std::shared_ptr<const Sound> sound;
        int channel;  // -1 when nothing is heard
        std::int64_t endsAt;
    };
    bool finished(const Playback& p, std::int64_t now) const;

    AudioDevice& device_;
    std::int64_t now() const;

    const engine::app::Clock& clock_;
    std::vector<Playback> playing_;
    SoundId nextId_ = 1;
};

}  // namespace engine::audio
