#include "engine/audio/SoundEffects.h"

#include <cmath>

#include "engine/app/Clock.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/Sound.h"
#include "engine/audio/Volume.h"

namespace engine::audio {

SoundEffects::SoundEffects(AudioDevice& device, const engine::app::Clock& clock) : device_(device), clock_(clock) {}

std::int64_t SoundEffects::now() const { return static_cast<std::int64_t>(std::llround(clock_.nowMs())); }

SoundEffects::~SoundEffects() { stopAll(); }

SoundId SoundEffects::play(std::shared_ptr<const Sound> sound, double volume) {
    if (!sound) return 0;
    int channel = -1;
    if (device_.audible()) {
        // The volume goes on a free channel before the sound starts there: set afterwards, the
        // mixer could already have played the first samples at the channel's last volume.
        const MixerLibrary& mixer = *device_.mixer();
        channel = mixer.groupAvailable(-1);
        if (channel >= 0) {
            mixer.volume(channel, mixerVolume(volume));
            channel = mixer.playChannel(channel, sound->chunk(), 0);
        }
    }
    const std::int64_t time = now();
    // The mixer only reuses a channel whose sound has ended.
    for (auto& p : playing_) {
        if (channel >= 0 && p.channel == channel) {
            p.channel = -1;
            p.endsAt = time;
        }
    }
    const std::int64_t length = sound->lengthMs();
    const SoundId id = nextId_++;
    playing_.push_back(Playback{id, std::move(sound), channel, time + length});
    return id;
}

void SoundEffects::stopAll() {
    for (const auto& p : playing_)
        if (p.channel >= 0) device_.mixer()->haltChannel(p.channel);
    playing_.clear();
}

bool SoundEffects::finished(const Playback& p, std::int64_t now) const {
    if (p.channel >= 0) return device_.mixer()->playing(p.channel) == 0;
    return now >= p.endsAt;
}

void SoundEffects::update() {
    const std::int64_t time = now();
    std::vector<SoundId> done;
    std::erase_if(playing_, [&](const Playback& p) {
        if (!finished(p, time)) return false;
        done.push_back(p.id);
        return true;
    });
    // Emitted after the list is settled, so a listener may play again.
    for (SoundId id : done) ended.emit(id);
}

}  // namespace engine::audio
