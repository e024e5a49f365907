/*
 * Checks decoding from memory and the playing of overlapping sound effects on a manual clock. Each
 * play gets its own id, and update reports the ids of the playbacks that have run out, so the
 * tests advance the clock and call update before they look at endedIds.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundEffects.h"
#include "engine/core/Subscriptions.h"

namespace engine::audio::testing {
namespace {

class SoundEffectsTest : public AudioFixture {
protected:
    SoundEffectsTest() : effects(*device, clock) {
        subs += effects.ended.connect([this](SoundId id) { endedIds.push_back(id); });
    }

    SoundEffects effects;
    std::vector<SoundId> endedIds;
    engine::core::Subscriptions subs;
};

TEST_F(SoundEffectsTest, DecodesMp3FromMemory) {
    const auto bytes = silentMp3(FRAMES_PER_SECOND / 2);
    auto sound = Sound::fromBytes(*device, bytes);
    ASSERT_TRUE(sound);
    // 19 frames of 1152 samples at 44.1 kHz last 496 ms.
    EXPECT_NEAR(static_cast<double>(sound->lengthMs()), 496.0, 30.0);
}

TEST_F(SoundEffectsTest, BrokenBytesAreReportedAndPlayNothing) {
    const std::vector<std::uint8_t> garbage(2000, 0x37);
    EXPECT_FALSE(Sound::fromBytes(*device, garbage));
    EXPECT_FALSE(Sound::fromBytes(*device, {}));
    // Two refusals leave one line, so one of the two inputs is turned down without a trace.
    EXPECT_EQ(traces.size(), 1u);
    // A null sound is accepted and starts nothing; the id 0 tells the caller so.
    EXPECT_EQ(effects.play(nullptr), 0u);
    EXPECT_EQ(effects.playingCount(), 0u);
}

TEST_F(SoundEffectsTest, OverlappingPlaysEndInTurnAndOutliveTheCallersSound) {
    auto sound = Sound::fromBytes(*device, silentMp3(FRAMES_PER_SECOND / 2));
    ASSERT_TRUE(sound);
    const SoundId first = effects.play(sound, 0.8);
    clock.advance(300);
    const SoundId second = effects.play(sound);
    sound.reset();  // the playbacks hold their own reference
    EXPECT_NE(first, second);
    EXPECT_EQ(effects.playingCount(), 2u);

    // The first play runs from 0 to about 496 ms and the second from 300 to about 796. This step
    // leads to 550, where only the first is over, and the next to 850, where both are.
    clock.advance(250);
    effects.update();
    EXPECT_EQ(endedIds, std::vector<SoundId>{first});
    clock.advance(300);
    effects.update();
    EXPECT_EQ(endedIds, (std::vector<SoundId>{first, second}));
    EXPECT_EQ(effects.playingCount(), 0u);
}

TEST_F(SoundEffectsTest, ListenerGoneBeforeTheEndIsNotCalled) {
    int calls = 0;
    auto listener = std::make_unique<engine::core::Subscriptions>();
    *listener += effects.ended.connect([&](SoundId) { ++calls; });
    // The caller keeps no reference here, so the playback alone holds the sound until it ends.
    effects.play(Sound::fromBytes(*device, silentMp3(5)));
    listener.reset();
    clock.advance(1000);
    effects.update();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(endedIds.size(), 1u);
}

TEST_F(SoundEffectsTest, StopAllEndsWithoutNotices) {
    auto sound = Sound::fromBytes(*device, silentMp3(10));
    effects.play(sound);
    effects.stopAll();
    // Ten frames last about 261 ms, so a playback that was still tracked would have ended and been
    // reported by now.
    clock.advance(5000);
    effects.update();
    EXPECT_TRUE(endedIds.empty());
}

}  // namespace
}  // namespace engine::audio::testing
