#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/common/AudioOutput.h"
#include "engine/core/Subscriptions.h"

namespace engine::audio {
class SoundEffects;
}  // namespace engine::audio

namespace client::common::sound {

// Short sounds over the music: the button click and the recruit jingle. Nothing plays while
// the sound-effect switch of the game settings is off.
class SoundPlayer {
public:
    static constexpr const char* SOUND_BTN_CLICK = "btnclick";
    static constexpr const char* ZHAOMU_FILE = "resources/mp3/zhaomu.mp3";

    static void setAudio(engine::audio::AudioDevice* device, const engine::app::Clock* clock);
    static SoundPlayer& getInstance();
    static void resetInstance();

    // Plays "resources/sound/" + key + ".mp3" once; each call its own copy, so presses overlap.
    void play(const std::string& key);
    // The recruit jingle: the music turns down to a quarter while it plays, the same jingle
    // for every id.
    void playZhaoMu(long long id);
    // The bytes of a sound file, read once per run; null when the file is in neither folder.
    std::shared_ptr<const std::vector<std::uint8_t>> getSoundBA(const std::string& key);
    // Reports the sounds that have finished; called every loop turn.
    void update();
    // Clicks and jingles playing now.
    std::size_t playingCount() const;

    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

private:
    friend struct AudioSlot<SoundPlayer>;

    SoundPlayer();
    void onEnded(std::uint64_t id);

    std::map<std::string, std::shared_ptr<const std::vector<std::uint8_t>>> dicNameToBa;
    std::unique_ptr<engine::audio::SoundEffects> _effects;
    std::vector<std::uint64_t> _jingles;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::common::sound
