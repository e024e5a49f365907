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
    if (Mix_OpenAudio(OUTPUT_FREQUENCY, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, OUTPUT_CHUNK_SIZE) != 0) return false;
    Mix_AllocateChannels(SOUND_CHANNELS);
    const char* current = SDL_GetCurrentAudioDriver();
    driver_ = current ? current : "";
    open_ = true;
    audible_ = driver_ != DUMMY_DRIVER;
    return true;
}

}  // namespace engine::audio
