#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <cstring>

#include "engine/audio/AlsaLibrary.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Trace.h"

namespace engine::audio {
namespace {

constexpr int OUTPUT_FREQUENCY = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int OUTPUT_CHUNK_SIZE = 2048;
// On the dummy driver nothing is heard, so the buffer's length only sets how often SDL's audio
// thread wakes to mix it and how long closing the device takes (the thread finishes its current
// buffer and then waits two more before it ends). 2048 samples held every exit (and every
// headless run) about 140 ms; 256 woke the thread 172 times a second, some 0.7 % of a core on a
// page at rest. 1024: about 70 ms, and a quarter of the wakes.
constexpr int SILENT_CHUNK_SIZE = 1024;
constexpr int SOUND_CHANNELS = 16;
constexpr const char* DUMMY_DRIVER = "dummy";
constexpr const char* ALSA_DRIVER = "alsa";

void unprinted(const char*, int, const char*, int, const char*, ...) {}

// Runs `open` with ALSA's own error printing off, where SDL may open its sound card through
// ALSA: a failed search for a card is the device's one trace line, not ALSA's eight.
template <class Open>
bool withoutAlsaMessages(Open&& open) {
    const char* chosen = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    std::string why;
    const AlsaLibrary* alsa =
        chosen == nullptr || std::strstr(chosen, ALSA_DRIVER) != nullptr ? AlsaLibrary::load(why) : nullptr;
    if (alsa) alsa->setErrorHandler(unprinted);
    const bool opened = open();
    if (alsa) alsa->setErrorHandler(nullptr);
    return opened;
}

}  // namespace

AudioDevice::~AudioDevice() {
    if (!mixer_) return;
    if (open_) {
        mixer_->haltChannel(-1);
        mixer_->haltMusic();
        mixer_->closeAudio();
    }
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer_->quit();
}

const MixerLibrary* AudioDevice::mixer() {
    if (!tried_) open();
    return open_ ? mixer_ : nullptr;
}

bool AudioDevice::audible() { return mixer() && audible_; }

const std::string& AudioDevice::driverName() {
    mixer();
    return driver_;
}

void AudioDevice::open() {
    tried_ = true;
    std::string why;
    mixer_ = MixerLibrary::load(why);
    if (!mixer_) {
        engine::core::Trace::write("audio: mixer unavailable: " + why + ", playing silently");
        return;
    }
    mixer_->init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (withoutAlsaMessages([this] { return openOn(nullptr); })) return;
    engine::core::Trace::write(std::string("audio: no output device (") + SDL_GetError() + "), playing silently");
    if (!openOn(DUMMY_DRIVER)) {
        engine::core::Trace::write(std::string("audio: mixer unavailable: ") + Mix_GetError());
    }
}

// Opens the audio subsystem on the given driver (null: SDL's choice) and the mixer on it.
bool AudioDevice::openOn(const char* driver) {
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
    }
    if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    ownsSubsystem_ = true;
    const char* current = SDL_GetCurrentAudioDriver();
    const bool silent = current && std::strcmp(current, DUMMY_DRIVER) == 0;
    const int chunk = silent ? SILENT_CHUNK_SIZE : OUTPUT_CHUNK_SIZE;
    if (mixer_->openAudio(OUTPUT_FREQUENCY, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, chunk) != 0) return false;
    mixer_->allocateChannels(SOUND_CHANNELS);
    driver_ = current ? current : "";
    open_ = true;
    audible_ = driver_ != DUMMY_DRIVER;
    return true;
}

}  // namespace engine::audio
