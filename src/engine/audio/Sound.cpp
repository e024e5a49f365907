/*
 * Turns a sound file held in memory into a shared, decoded chunk and works out its playing time
 * from the mixer's output format. The chunk is freed with the last reference, through the same
 * function table that loaded it.
 */
#include "engine/audio/Sound.h"

#include <SDL.h>

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Trace.h"

namespace engine::audio {
namespace {

// Length of decoded samples in the mixer's output format.
std::int64_t chunkLengthMs(const MixerLibrary& mixer, const Mix_Chunk& chunk) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (mixer.querySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) return 0;
    const std::int64_t bytesPerFrame = static_cast<std::int64_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (bytesPerFrame <= 0) return 0;
    // Whole frames first, then milliseconds: 176400 bytes of 16-bit stereo at 44100 Hz are 44100
    // frames, so 1000 ms.
    return static_cast<std::int64_t>(chunk.alen) / bytesPerFrame * 1000 / frequency;
}

}  // namespace

std::shared_ptr<const Sound> Sound::fromBytes(AudioDevice& device, std::span<const std::uint8_t> bytes) {
    const MixerLibrary* mixer = device.mixer();
    if (!mixer || bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands rw to the mixer, which closes it even when decoding fails.
    Mix_Chunk* chunk = rw ? mixer->loadWavRw(rw, 1) : nullptr;
    if (chunk == nullptr) {
        engine::core::Trace::write(std::string("audio: cannot decode sound: ") + Mix_GetError());
        return nullptr;
    }
    return std::shared_ptr<const Sound>(new Sound(*mixer, chunk, chunkLengthMs(*mixer, *chunk)));
}

Sound::~Sound() { mixer_.freeChunk(chunk_); }

}  // namespace engine::audio
