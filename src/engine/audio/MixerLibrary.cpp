/*
 * Binds SDL_mixer at run time: the library is opened by file name through the shared load-once
 * helper, and the resolve step fills a table of function pointers that the audio classes call
 * through.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/core/LoadOnce.h"

namespace engine::audio {
namespace {

// The file name of SDL_mixer 2's ABI, as the dynamic linker would have looked it up.
constexpr const char* MIXER_LIBRARY_FILE = "libSDL2_mixer-2.0.so.0";

}  // namespace

const MixerLibrary* MixerLibrary::load(std::string& error) {
    return core::loadOnce<MixerLibrary>(MIXER_LIBRARY_FILE, error);
}

bool MixerLibrary::resolve(core::SharedLibrary& l, std::string&) {
    // The chain stops at the first lookup that fails, leaving the later pointers null, so the
    // table is complete only when this returns true. Mix_GetError needs no entry: SDL_mixer
    // defines it as a macro for SDL_GetError.
    return l.resolve(init, "Mix_Init") && l.resolve(quit, "Mix_Quit") && l.resolve(openAudio, "Mix_OpenAudio") &&
           l.resolve(closeAudio, "Mix_CloseAudio") && l.resolve(allocateChannels, "Mix_AllocateChannels") &&
           l.resolve(querySpec, "Mix_QuerySpec") && l.resolve(loadMus, "Mix_LoadMUS") &&
           l.resolve(freeMusic, "Mix_FreeMusic") && l.resolve(musicDuration, "Mix_MusicDuration") &&
           l.resolve(fadeInMusicPos, "Mix_FadeInMusicPos") && l.resolve(haltMusic, "Mix_HaltMusic") &&
           l.resolve(getMusicPosition, "Mix_GetMusicPosition") && l.resolve(playingMusic, "Mix_PlayingMusic") &&
           l.resolve(volumeMusic, "Mix_VolumeMusic") && l.resolve(loadWavRw, "Mix_LoadWAV_RW") &&
           l.resolve(freeChunk, "Mix_FreeChunk") && l.resolve(groupAvailable, "Mix_GroupAvailable") &&
           l.resolve(volume, "Mix_Volume") && l.resolve(playChannel, "Mix_PlayChannel") &&
           l.resolve(haltChannel, "Mix_HaltChannel") && l.resolve(playing, "Mix_Playing");
}

}  // namespace engine::audio
