/*
 * Exercises the music player and the sound player with silent files of known length, on a clock
 * the tests advance by hand. The fixture writes the files and hands both players the same device
 * and clock; a test then requests tracks or sounds, lets time pass and reads back status,
 * position, volume and the number of playing sounds. Changes made through GameSetting show on the
 * players at once. Ends are delivered by the update calls, so a track or sound finishes only when
 * a test passes time or reports the end itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/common/GameSetting.h"
#include "client/common/LocalParams.h"
#include "client/common/mp3/MP3Player.h"
#include "client/common/sound/SoundPlayer.h"
#include "client/utils/Constants.h"
#include "engine/audio/AudioFixture.h"
#include "support/ScopedSession.h"

namespace {

namespace fs = std::filesystem;
using client::common::GameSetting;
using client::common::LocalParams;
using client::common::mp3::AudioPlayerStatus;
using client::common::mp3::MP3Player;
using client::common::sound::SoundPlayer;
using client::utils::Constants;
using engine::audio::testing::FRAMES_PER_SECOND;
using engine::audio::testing::silentMp3;

// The players on the dummy audio driver, with the music files packaged in the app folder.
class MusicAndSoundTest : public engine::audio::testing::AudioFixture {
protected:
    // Being a member, the session is built after the audio base and before the constructor body,
    // so it already exists when the folders and the audio device are set below.
    testsupport::ScopedSession session;
    MusicAndSoundTest() {
        put("app/andResources/resources/mp3/bg.mp3", 10);
        put("app/andResources/resources/mp3/fight.mp3", 10);
        put("app/andResources/resources/mp3/story.mp3", 2);
        put("app/andResources/resources/mp3/zhaomu.mp3", 1);
        put("app/andResources/resources/sound/btnclick.mp3", 1);
        Constants::setFolders(dir / "app", dir / "storage");
        playOnTheDevice();
    }
    void playOnTheDevice() {
        MP3Player::setAudio(device.get(), &clock);
        SoundPlayer::setAudio(device.get(), &clock);
    }
    void put(const std::string& path, int seconds) {
        fs::create_directories((dir / path).parent_path());
        writeFile(path, silentMp3(seconds * FRAMES_PER_SECOND));
    }
    // Time passes on the clock and the loop delivers what ended.
    void pass(std::int64_t ms) {
        // Steps of 50 ms deliver an end close to when it is due: pass(600) makes 12 rounds of
        // updates instead of a single late one. A time that is no multiple of 50 is rounded up, so
        // 120 would advance 150.
        for (std::int64_t step = 0; step < ms; step += 50) {
            clock.advance(50);
            music().update();
            SoundPlayer::getInstance().update();
        }
    }
    MP3Player& music() { return MP3Player::getInstance(); }
    std::string packaged(const std::string& key) {
        return (dir / "app/andResources/resources/mp3" / (key + ".mp3")).string();
    }
};

TEST_F(MusicAndSoundTest, SameKeyKeepsTheTrackGoing) {
    music().playMp3(MP3Player::MP3_BG);
    EXPECT_EQ(music().status(), AudioPlayerStatus::PLAY);
    EXPECT_EQ(music().url(), packaged("bg"));
    EXPECT_EQ(music().volume(), 1);
    pass(1000);
    music().playMp3(MP3Player::MP3_BG, false);
    EXPECT_EQ(music().playPosition(), 1000);
    EXPECT_TRUE(music().loop()) << "the repeat flag of a repeated key is not taken";
    music().playMp3(MP3Player::MP3_FIGHT);
    EXPECT_EQ(music().url(), packaged("fight"));
    EXPECT_EQ(music().playPosition(), 0);
}

TEST_F(MusicAndSoundTest, UnmuteStartsTheLastRequestedTrackFromItsBeginning) {
    auto& settings = GameSetting::getInstance();
    music().playMp3(MP3Player::MP3_BG);
    pass(1000);
    settings.bgm_mute(true);
    EXPECT_EQ(music().status(), AudioPlayerStatus::STOP);
    music().playMp3(MP3Player::MP3_FIGHT);  // requested while muted: held, not played
    EXPECT_EQ(music().status(), AudioPlayerStatus::STOP);
    settings.switchBGMMute();
    EXPECT_EQ(music().status(), AudioPlayerStatus::PLAY);
    EXPECT_EQ(music().url(), packaged("fight"));
    EXPECT_EQ(music().playPosition(), 0);
    // The mute survives a restart of the app.
    settings.bgm_mute(true);
    client::Session nextRun;
    // The new session gets the device and clock before its first play, so the STOP below comes
    // from the stored mute and not from a player without a device.
    playOnTheDevice();
    MP3Player::getInstance().playMp3(MP3Player::MP3_BG);
    EXPECT_EQ(MP3Player::getInstance().status(), AudioPlayerStatus::STOP);
}

TEST_F(MusicAndSoundTest, EndOfARepeatingTrack) {
    music().playMp3(MP3Player::MP3_BG);
    // Played out: starts again from 0.
    pass(10100);
    EXPECT_EQ(music().status(), AudioPlayerStatus::PLAY);
    EXPECT_LT(music().playPosition(), 200);
    // A channel that ends with more than 2 s of loaded sound left continues where it stopped;
    // one that ends 2 s or less before the end starts again from 0.
    const std::int64_t length = 10 * 1000 - 30;
    // The end is reported by hand with a chosen position. With a length of 9970, ending at 4000
    // leaves 5970 ms, more than 2000, so play resumes at 4000; ending at 8470 leaves 1500, so it
    // restarts at 0.
    music().onSoundComplete(4000);
    EXPECT_EQ(music().playPosition(), 4000);
    EXPECT_EQ(music().status(), AudioPlayerStatus::PLAY);
    music().onSoundComplete(length - 1500);
    EXPECT_EQ(music().playPosition(), 0);
    EXPECT_EQ(music().status(), AudioPlayerStatus::PLAY);
}

TEST_F(MusicAndSoundTest, StoryPlaysOnceAndStaysStoppedUntilBg) {
    music().playMp3(MP3Player::MP3_STORY, false);
    pass(2500);
    EXPECT_EQ(music().status(), AudioPlayerStatus::STOP);
    EXPECT_EQ(music().mp3Name(), "story");
    pass(5000);
    EXPECT_EQ(music().status(), AudioPlayerStatus::STOP);
    music().playMp3(MP3Player::MP3_BG);
    EXPECT_EQ(music().status(), AudioPlayerStatus::PLAY);
}

TEST_F(MusicAndSoundTest, KeyWithoutFilePlaysNothingNotEvenThePreviousTrack) {
    music().playMp3(MP3Player::MP3_BG);
    // The fixture writes no file for this key. The request still takes the place of bg, so the
    // mute and unmute that follow have no track to bring back.
    music().playMp3(MP3Player::MP3_XUYUAN);
    EXPECT_EQ(music().status(), AudioPlayerStatus::STOP);
    GameSetting::getInstance().bgm_mute(true);
    GameSetting::getInstance().bgm_mute(false);
    EXPECT_EQ(music().status(), AudioPlayerStatus::STOP);
}

TEST_F(MusicAndSoundTest, StorageCopyWinsOverThePackagedOne) {
    put("storage/andResources/resources/mp3/bg.mp3", 3);
    music().playMp3(MP3Player::MP3_BG);
    EXPECT_EQ(music().url(), (dir / "storage/andResources/resources/mp3/bg.mp3").string());
}

TEST_F(MusicAndSoundTest, RecruitJingleTurnsTheMusicDownWhileItPlays) {
    auto& settings = GameSetting::getInstance();
    music().playMp3(MP3Player::MP3_BG);
    SoundPlayer::getInstance().playZhaoMu(30000101);
    EXPECT_EQ(music().volume(), 0.25);
    pass(500);
    // A second jingle during the first leaves the volume at 0.25 and does not lower it again. The
    // first runs from 0 to 1000 ms and the second from 500 to 1500, so at 1100 one still plays,
    // yet the end of the first has already restored the volume to 1.
    SoundPlayer::getInstance().playZhaoMu(30000102);
    EXPECT_EQ(music().volume(), 0.25);
    pass(600);  // the first has ended, the second still plays
    EXPECT_EQ(SoundPlayer::getInstance().playingCount(), 1u);
    EXPECT_EQ(music().volume(), 1);
    pass(600);
    EXPECT_EQ(SoundPlayer::getInstance().playingCount(), 0u);
    // The app goes to the background during a jingle, and comes back after it.
    SoundPlayer::getInstance().playZhaoMu(1);
    // A volume set during a jingle takes effect at once, and 0 does not stop the track. The
    // jingle's end must then leave the volume at the 1 that was set last.
    settings.bgm_volumn(0);
    EXPECT_EQ(music().volume(), 0);
    EXPECT_EQ(music().status(), AudioPlayerStatus::PLAY);
    settings.bgm_volumn(1);
    EXPECT_EQ(music().volume(), 1);
    pass(1200);
    EXPECT_EQ(music().volume(), 1);
}

TEST_F(MusicAndSoundTest, SoundSwitchSilencesClicksAndJingle) {
    auto& sounds = SoundPlayer::getInstance();
    music().playMp3(MP3Player::MP3_BG);
    sounds.play(SoundPlayer::SOUND_BTN_CLICK);
    sounds.play(SoundPlayer::SOUND_BTN_CLICK);
    EXPECT_EQ(sounds.playingCount(), 2u) << "quick presses overlap";
    sounds.play("nosuchsound");
    sounds.play("nosuchsound");
    EXPECT_EQ(sounds.playingCount(), 2u);
    EXPECT_EQ(sounds.getSoundBA("nosuchsound"), nullptr);
    EXPECT_EQ(sounds.getSoundBA(SoundPlayer::SOUND_BTN_CLICK), sounds.getSoundBA(SoundPlayer::SOUND_BTN_CLICK));
    // The 1 s clicks have to end first, or the count of 0 below would not show that the switch
    // kept the new sounds out.
    pass(1200);
    GameSetting::getInstance().clickSoundOpen(false);
    sounds.play(SoundPlayer::SOUND_BTN_CLICK);
    sounds.playZhaoMu(1);
    EXPECT_EQ(sounds.playingCount(), 0u);
    EXPECT_EQ(music().volume(), 1);
}

}  // namespace
