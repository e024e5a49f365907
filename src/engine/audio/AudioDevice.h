#pragma once

#include <string>

namespace engine::audio {

struct MixerLibrary;

// The process's one connection to SDL_mixer, opened when first asked for (the first track or
// sound), so a program that has played nothing yet has not loaded the mixer nor started an
// audio thread. It prefers the system's audio output; where none opens, or where SDL runs its
// dummy driver (CI, headless tests), the mixer is opened on the dummy driver so files still
// decode, and the device reports itself as not audible: music and sounds then keep their
// logical state on the clock and nothing is heard. Where the mixer library itself is missing,
// the device stays closed and says why in the trace.
class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The mixer is open and can decode music and sounds.
    bool isOpen() { return mixer() != nullptr; }
    // Output reaches a real device.
    bool audible();
    const std::string& driverName();

    // The mixer's functions once it is open (opening it on the first call); null when it is not.
    const MixerLibrary* mixer();

private:
    void open();
    bool openOn(const char* driver);

    bool tried_ = false;
    const MixerLibrary* mixer_ = nullptr;
    bool open_ = false;
    bool audible_ = false;
    bool ownsSubsystem_ = false;
    std::string driver_;
};

}  // namespace engine::audio
