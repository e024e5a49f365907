#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/common/AudioOutput.h"
#include "client/common/mp3/IAudioPlayer.h"
#include "engine/core/Subscriptions.h"

namespace engine::audio {
class Music;
}  // namespace engine::audio

namespace client::common::mp3 {

// The background music: one track at a time, switched by key. A track's file is
// "resources/mp3/" + key + ".mp3", found in the storage folder first, then the app folder.
class MP3Player : public IAudioPlayer {
public:
    static constexpr const char* MP3_BG = "bg";
    static constexpr const char* MP3_FIGHT = "fight";
    static constexpr const char* MP3_STORY = "story";
    static constexpr const char* MP3_XUEZHAN = "xuezhan";
    static constexpr const char* MP3_XUYUAN = "xuyuan";
    static constexpr const char* MP3_ZHAOCAI = "huodong";
    static constexpr const char* MP3_DRUSKLAIXI = "drusklaixi";
    static constexpr const char* MP3_XIANSHIHUODONG = "xianshihuodong";

    // A repeating track that ends closer than this to the end of what has loaded starts again
    // from 0; one that ends earlier (the stream ran dry) continues where it stopped.
    static constexpr std::int64_t RESTART_MARGIN_MS = 2000;

    // The audio output the player uses; set before the first getInstance. Without one the
    // player keeps its state and plays nothing.
    static void setAudio(engine::audio::AudioDevice* device, const engine::app::Clock* clock);
    static MP3Player& getInstance();
    // Drops the player (tests, and before the audio device closes).
    static void resetInstance();

    // Switches to the track of the key; the same key again changes nothing.
    void playMp3(const std::string& key, bool repeat = true);
    void replay();
    // Delivers the end notice and runs the buffering watch; called every loop turn.
    void update();
    // The channel reached its end at this position.
    void onSoundComplete(std::int64_t channelPositionMs);

    const std::optional<std::string>& mp3Name() const { return _mp3Name; }
    bool loop() const { return _loop; }

    std::int64_t totalTime() const override;
    double loadedPercent() const override;
    const std::string& url() const override { return _url; }
    void url(const std::string& location) override { _url = location; }
    std::int64_t playPosition() const override;
    void playPosition(std::int64_t ms) override;
    AudioPlayerStatus status() const override { return _status; }
    AudioPlayerStatus lastStatus() const { return _lastStatus; }
    double volume() const override { return _soundTransform; }
    void volume(double value) override;
    void load(const std::string& location, std::int64_t bufferTimeMs = 1000, bool checkPolicy = false) override;
    void play() override;
    void pause() override;
    void stop() override;

    ~MP3Player() override;

private:
    friend struct AudioSlot<MP3Player>;

    MP3Player();
    void setStatus(AudioPlayerStatus status);
    void startAt(std::int64_t positionMs);
    bool hasChannel() const;
    void checkBuffering();

    std::optional<std::string> _mp3Name;
    bool _loop = true;
    std::string _url;
    std::unique_ptr<engine::audio::Music> _sound;
    bool _hasChannel = false;
    std::int64_t _soundLength = 0;  // what had loaded of the current sound, in ms
    std::int64_t _pausedAt = 0;
    double _soundTransform = 0.5;
    bool _checkBufferingIntervalId = false;
    AudioPlayerStatus _status = AudioPlayerStatus::STOP;
    AudioPlayerStatus _lastStatus = AudioPlayerStatus::STOP;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::common::mp3
