#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/core/Trace.h"

namespace engine::audio {
namespace {

constexpr int OUTPUT_FREQUENCY = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int OUTPUT_CHUNK_SIZE = 2048;
// On the dummy driver nothing is heard, so the buffer's length only sets how long closing the
// device takes: SDL's audio thread finishes its current buffer and then waits two more before
// it ends, which on 2048 samples held every exit (and every headless run) about 140 ms.
constexpr int SILENT_CHUNK_SIZE = 256;
constexpr int SOUND_CHANNELS = 16;
constexpr const char* DUMMY_DRIVER = "dummy";

}  // namespace

AudioDevice::AudioDevice() {
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (openOn(nullptr)) return;
    engine::core::Trace::write(std::string("audio: no output device (") + SDL_GetError() + "), playing silently");
    if (!openOn(DUMMY_DRIVER)) {
        engine::core::Trace::write(std::string("audio: mixer unavailable: ") + Mix_GetError());
    }
}

AudioDevice::~AudioDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
    }
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Mix_Quit();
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
    if (Mix_OpenAudio(OUTPUT_FREQUENCY, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, chunk) != 0) return false;
    Mix_AllocateChannels(SOUND_CHANNELS);
    driver_ = current ? current : "";
    open_ = true;
    audible_ = driver_ != DUMMY_DRIVER;
    return true;
}

}  // namespace engine::audio
