#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct Mix_Chunk;

namespace engine::audio {

class AudioDevice;
struct MixerLibrary;

// A short sound decoded from bytes held in memory (MP3, OGG or WAV). Immutable and shared:
// a playing sound keeps its own reference, so it outlives every caller that drops it.
class Sound {
public:
    // Decodes the bytes; null (and a trace) when they are not a sound the mixer reads.
    static std::shared_ptr<const Sound> fromBytes(AudioDevice& device, std::span<const std::uint8_t> bytes);

    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    std::int64_t lengthMs() const { return lengthMs_; }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Sound(const MixerLibrary& mixer, Mix_Chunk* chunk, std::int64_t lengthMs)
        : mixer_(mixer), chunk_(chunk), lengthMs_(lengthMs) {}

    // Loaded for the whole process.
    const MixerLibrary& mixer_;
    Mix_Chunk* chunk_;
    std::int64_t lengthMs_;
};

}  // namespace engine::audio
