/*
 * Checks Music on a manual clock with generated silent files: position, end notice, track changes,
 * volume and failed files. A track's end is noticed in update, so the tests advance the clock and
 * then call update before they count endings. The expected times come from the frame count, at
 * 1152 samples per frame and 44100 samples per second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AudioFixture.h"
#include "engine/audio/Music.h"
#include "engine/core/Subscriptions.h"

namespace engine::audio::testing {
namespace {

class MusicTest : public AudioFixture {
protected:
    MusicTest() : music(*device, clock) {
        subs += music.ended.connect([this] { ++endings; });
    }

    Music music;
    int endings = 0;
    // Declared last and so destroyed first: the listener is disconnected before the counter it
    // writes to and the music it listens to are gone.
    engine::core::Subscriptions subs;
};

TEST_F(MusicTest, RunsSilentlyUnderTheDummyDriver) {
    ASSERT_TRUE(device->isOpen());
    EXPECT_FALSE(device->audible());
}

TEST_F(MusicTest, PlaysToTheEndOnTheClockAndNotifiesOnce) {
    const auto path = writeFile("bg.mp3", silentMp3(2 * FRAMES_PER_SECOND));
    ASSERT_TRUE(music.play(path));
    EXPECT_TRUE(music.playing());
    EXPECT_EQ(music.path(), path);
    const std::int64_t length = music.lengthMs();
    // 76 frames of 1152 samples at 44.1 kHz last 1985 ms; the tolerance is a little over one frame
    // of 26 ms.
    EXPECT_NEAR(static_cast<double>(length), 1985.0, 30.0);
    EXPECT_EQ(music.bytesTotal(), 2 * FRAMES_PER_SECOND * 417);
    EXPECT_FALSE(music.buffering());

    clock.advance(1000);
    music.update();
    EXPECT_EQ(music.positionMs(), 1000);
    EXPECT_EQ(endings, 0);

    // The clock is now 3000 ms past the start, beyond the end. The second update shows that the
    // notice is not repeated, and the position stays at the track's length instead of running on
    // to 3000.
    clock.advance(2000);
    music.update();
    music.update();
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(music.playing());
    EXPECT_EQ(music.positionMs(), length);
    EXPECT_EQ(music.lengthMs(), 0) << "no track is open any more";
    EXPECT_EQ(music.path(), path) << "the track is still known after it ended";
}

TEST_F(MusicTest, StartPositionAndBufferTimeAreTaken) {
    const auto path = writeFile("fight.mp3", silentMp3(2 * FRAMES_PER_SECOND));
    ASSERT_TRUE(music.play(path, MusicOptions{.bufferMs = 500, .startMs = 1500}));
    EXPECT_EQ(music.bufferMs(), 500);
    EXPECT_EQ(music.positionMs(), 1500);
    // From 1500 this step leads to 1900, still short of the end near 1985; the next one leads to
    // 2100, past it.
    clock.advance(400);
    music.update();
    EXPECT_EQ(endings, 0);
    clock.advance(200);
    music.update();
    EXPECT_EQ(endings, 1);
}

TEST_F(MusicTest, SwitchingTracksReplacesTheOldOneWithoutItsEndNotice) {
    const auto first = writeFile("a.mp3", silentMp3(FRAMES_PER_SECOND));
    const auto second = writeFile("b.mp3", silentMp3(3 * FRAMES_PER_SECOND));
    ASSERT_TRUE(music.play(first));
    clock.advance(800);
    ASSERT_TRUE(music.play(second));
    EXPECT_EQ(music.path(), second);
    EXPECT_EQ(music.positionMs(), 0);
    // The first track lasts about 993 ms and was 800 ms in when it was replaced, so its end falls
    // within this step. The second lasts about 2978 ms and ends only in the next step, at 3100.
    clock.advance(1500);
    music.update();
    EXPECT_EQ(endings, 0) << "the first track's end must not be reported";
    clock.advance(1600);
    music.update();
    EXPECT_EQ(endings, 1);
}

TEST_F(MusicTest, StopKeepsThePositionAndNeverNotifies) {
    ASSERT_TRUE(music.play(writeFile("a.mp3", silentMp3(FRAMES_PER_SECOND))));
    clock.advance(300);
    // No update runs before the stop, so the 300 cannot be a position left over from an earlier
    // update.
    music.stop();
    EXPECT_FALSE(music.playing());
    EXPECT_EQ(music.positionMs(), 300);
    clock.advance(5000);
    music.update();
    EXPECT_EQ(endings, 0);
}

TEST_F(MusicTest, VolumeIsClampedAndKeptAcrossTracks) {
    struct Case {
        double in;
        double out;
    };
    // NaN compares false with both bounds, so an ordinary clamp would let it through; here it has
    // to come out as 0.
    for (const Case c : {Case{0.25, 0.25}, Case{-1, 0}, Case{7, 1}, Case{std::nan(""), 0}, Case{1, 1}}) {
        music.setVolume(c.in);
        EXPECT_DOUBLE_EQ(music.volume(), c.out) << c.in;
    }
    music.setVolume(0.5);
    ASSERT_TRUE(music.play(writeFile("a.mp3", silentMp3(10))));
    ASSERT_TRUE(music.play(writeFile("b.mp3", silentMp3(10))));
    EXPECT_DOUBLE_EQ(music.volume(), 0.5);
}

TEST_F(MusicTest, MissingOrBrokenFilesAreReportedAndSkipped) {
    // A good track is playing when the first bad path arrives, so the failed play must also end
    // that track and clear its path, without an end notice.
    ASSERT_TRUE(music.play(writeFile("ok.mp3", silentMp3(FRAMES_PER_SECOND))));
    const std::vector<std::string> bad = {
        (dir / "missing.mp3").string(),
        writeFile("broken.mp3", std::vector<std::uint8_t>(3000, 0x41)),
        writeFile("empty.mp3", {}),
    };
    for (const auto& path : bad) {
        traces.clear();
        EXPECT_FALSE(music.play(path)) << path;
        EXPECT_FALSE(music.playing());
        EXPECT_TRUE(music.path().empty());
        // Traces are cleared before each path, so this means exactly one line per failure, and
        // that line names the file.
        ASSERT_EQ(traces.size(), 1u) << path;
        EXPECT_NE(traces[0].find(path), std::string::npos);
    }
    clock.advance(10000);
    music.update();
    EXPECT_EQ(endings, 0);
    EXPECT_TRUE(music.play(writeFile("again.mp3", silentMp3(FRAMES_PER_SECOND)))) << "a later track still plays";
}

TEST_F(MusicTest, ListenerGoneBeforeTheEndIsNotCalled) {
    int calls = 0;
    auto listener = std::make_unique<engine::core::Subscriptions>();
    *listener += music.ended.connect([&] { ++calls; });
    ASSERT_TRUE(music.play(writeFile("a.mp3", silentMp3(5))));
    listener.reset();
    clock.advance(1000);
    music.update();
    EXPECT_EQ(calls, 0);
    // Dropping one listener leaves the fixture's own connected.
    EXPECT_EQ(endings, 1);
}

TEST_F(MusicTest, AnEndListenerMayStartTheNextTrack) {
    const auto next = writeFile("next.mp3", silentMp3(FRAMES_PER_SECOND));
    engine::core::Subscriptions chain;
    // The listener calls play from inside update, so whatever update does after the notice must
    // leave the newly started track alone.
    chain += music.ended.connect([&] { music.play(next); });
    ASSERT_TRUE(music.play(writeFile("a.mp3", silentMp3(5))));
    clock.advance(1000);
    music.update();
    EXPECT_TRUE(music.playing());
    EXPECT_EQ(music.path(), next);
    // The first track lasts about 131 ms, so the step overshoots its end by some 870 ms; none of
    // that is carried into the next track.
    EXPECT_EQ(music.positionMs(), 0);
}

}  // namespace
}  // namespace engine::audio::testing
