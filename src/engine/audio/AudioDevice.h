#pragma once

#include <string>

namespace engine::audio {

// The process's one connection to SDL_mixer. It prefers the system's audio output; where none
// opens, or where SDL runs its dummy driver (CI, headless tests), the mixer is opened on the
// dummy driver so files still decode, and the device reports itself as not audible: music and
// sounds then keep their logical state on the clock and nothing is heard.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The mixer is open and can decode music and sounds.
    bool isOpen() const { return open_; }
    // Output reaches a real device.
    bool audible() const { return audible_; }
    const std::string& driverName() const { return driver_; }

private:
    bool openOn(const char* driver);

    bool open_ = false;
    bool audible_ = false;
    bool ownsSubsystem_ = false;
    std::string driver_;
};

}  // namespace engine::audio
