#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine::core {
class SharedLibrary;
}

namespace engine::audio {

// SDL_mixer, opened when the first sound or track is played rather than linked: with the
// codecs it pulls in (MIDI synthesis and its sound servers, module players, Opus, Vorbis) it
// took a good part of the client's start, and the first frame plays nothing. The functions the
// engine uses, by their SDL_mixer names without the "Mix_" prefix.
struct MixerLibrary {
    // The library, loaded once for the process; null when it cannot be loaded, with the
    // reason in `error`.
    static const MixerLibrary* load(std::string& error);

    bool resolve(core::SharedLibrary& library, std::string& error);

    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_LoadMUS) loadMus = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_MusicDuration) musicDuration = nullptr;
    decltype(&Mix_FadeInMusicPos) fadeInMusicPos = nullptr;
    decltype(&Mix_HaltMusic) haltMusic = nullptr;
    decltype(&Mix_GetMusicPosition) getMusicPosition = nullptr;
    decltype(&Mix_PlayingMusic) playingMusic = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_GroupAvailable) groupAvailable = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
};

}  // namespace engine::audio
