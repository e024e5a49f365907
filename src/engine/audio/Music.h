#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Signal.h"

struct _Mix_Music;

namespace engine::app {
class Clock;
}

namespace engine::audio {

class AudioDevice;

struct MusicOptions {
    // How much of the stream to read ahead before playing. Local files are read as they play,
    // so the stream never starves; the value is kept for callers that report it.
    std::int64_t bufferMs = 1000;
    std::int64_t startMs = 0;
};

// The music channel: one streamed track at a time. Starting a track closes the previous one
// without an end notice. The position runs on the clock (or the device's own position when
// it plays audibly); update() delivers the end notice once the track has played out.
class Music {
public:
    Music(AudioDevice& device, const engine::app::Clock& clock);
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    // Opens the file and plays it from options.startMs. A missing or unreadable file is traced
    // and skipped: the channel is then stopped with no track, and false is returned.
    bool play(const std::string& path, const MusicOptions& options = {});
    // Stops and closes the track; the position stays where it stopped.
    void stop();
    void update();

    const std::string& path() const { return path_; }
    bool playing() const { return playing_; }
    // True while the stream waits for data; a local file never does.
    bool buffering() const { return false; }
    std::int64_t bufferMs() const { return bufferMs_; }
    std::int64_t positionMs() const;
    // Length of the whole track, 0 when unknown or without a track.
    std::int64_t lengthMs() const { return lengthMs_; }
    std::int64_t bytesLoaded() const { return bytesTotal_; }
    std::int64_t bytesTotal() const { return bytesTotal_; }

    double volume() const { return volume_; }
    // 0 to 1; applies to the playing track at once and to every later one.
    void setVolume(double volume);

    // The track played to its end. Not emitted for a track that was stopped or replaced.
    engine::core::Signal<> ended;

private:
    void close();
    void applyVolume();

    AudioDevice& device_;
    std::int64_t now() const;

    const engine::app::Clock& clock_;
    _Mix_Music* music_ = nullptr;
    std::string path_;
    bool playing_ = false;
    double volume_ = 1.0;
    std::int64_t bufferMs_ = 0;
    std::int64_t startMs_ = 0;
    std::int64_t startedAt_ = 0;
    std::int64_t stoppedAt_ = 0;
    std::int64_t lengthMs_ = 0;
    std::int64_t bytesTotal_ = 0;
};

}  // namespace engine::audio
