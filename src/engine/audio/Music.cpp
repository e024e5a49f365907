/*
 * Plays one streamed track and keeps its position and end whether or not output is heard. play()
 * opens the file and notes the start time; positionMs() and update() then ask the mixer when the
 * device is audible, and otherwise work from the clock and the track's length. The end is noticed
 * only inside update(), so it has to be called regularly.
 */
#include "engine/audio/Music.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/app/Clock.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/Volume.h"
#include "engine/core/Trace.h"

namespace engine::audio {

Music::Music(AudioDevice& device, const engine::app::Clock& clock) : device_(device), clock_(clock) {}

std::int64_t Music::now() const { return static_cast<std::int64_t>(std::llround(clock_.nowMs())); }

Music::~Music() { close(); }

bool Music::play(const std::string& path, const MusicOptions& options) {
    close();
    path_ = path;
    bufferMs_ = std::max<std::int64_t>(0, options.bufferMs);
    startMs_ = std::max<std::int64_t>(0, options.startMs);
    // positionMs() returns this while nothing plays, so after a failed start it reports the
    // requested offset.
    stoppedAt_ = startMs_;
    const MixerLibrary* mixer = device_.mixer();
    if (!mixer) return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    music_ = ec ? nullptr : mixer->loadMus(path.c_str());
    if (music_ == nullptr) {
        engine::core::Trace::write("audio: cannot play music " + path + ": " +
                                   (ec ? ec.message() : std::string(Mix_GetError())));
        path_.clear();
        return false;
    }
    bytesTotal_ = static_cast<std::int64_t>(size);
    const double seconds = mixer->musicDuration(music_);
    // The mixer gives a negative duration when it cannot tell; that is kept as 0, while 2.5
    // seconds becomes 2500.
    lengthMs_ = seconds > 0 ? static_cast<std::int64_t>(std::llround(seconds * 1000.0)) : 0;
    if (device_.audible()) {
        applyVolume();
        // A track that cannot start is skipped like an unreadable one: it would otherwise
        // "end" at once on every update and be started again by whoever repeats it.
        if (mixer->fadeInMusicPos(music_, 0, 0, static_cast<double>(startMs_) / 1000.0) != 0) {
            engine::core::Trace::write("audio: cannot start music " + path + ": " + Mix_GetError());
            close();
            path_.clear();
            return false;
        }
    }
    startedAt_ = now();
    playing_ = true;
    return true;
}

void Music::stop() {
    // Read before close(), which clears playing_ and would leave positionMs() returning the old
    // stoppedAt_.
    if (playing_) stoppedAt_ = positionMs();
    close();
}

void Music::close() {
    playing_ = false;
    if (music_ == nullptr) return;
    // A track exists only while the mixer is open.
    const MixerLibrary& mixer = *device_.mixer();
    if (device_.audible()) mixer.haltMusic();
    mixer.freeMusic(music_);
    music_ = nullptr;
    lengthMs_ = 0;
    bytesTotal_ = 0;
}

std::int64_t Music::positionMs() const {
    if (!playing_) return stoppedAt_;
    if (device_.audible()) {
        const double seconds = device_.mixer()->getMusicPosition(music_);
        // A negative answer means the codec cannot report a position; the clock estimate below
        // then takes over.
        if (seconds >= 0) return static_cast<std::int64_t>(std::llround(seconds * 1000.0));
    }
    // Started from 5000 with the clock at 1000, a clock of 3500 gives 7500; a track of 7000 ms
    // caps that at 7000.
    const std::int64_t position = startMs_ + std::max<std::int64_t>(0, now() - startedAt_);
    return lengthMs_ > 0 ? std::min(position, lengthMs_) : position;
}

void Music::update() {
    if (!playing_) return;
    const bool finished =
        device_.audible() ? device_.mixer()->playingMusic() == 0 : lengthMs_ > 0 && positionMs() >= lengthMs_;
    if (!finished) return;
    // Taken before close() zeroes the length.
    stoppedAt_ = lengthMs_ > 0 ? lengthMs_ : positionMs();
    close();
    // Emitted last, once the channel is closed, so a listener may call play() from here.
    ended.emit();
}

void Music::setVolume(double volume) {
    volume_ = clampVolume(volume);
    applyVolume();
}

void Music::applyVolume() {
    if (device_.audible()) device_.mixer()->volumeMusic(mixerVolume(volume_));
}

}  // namespace engine::audio
