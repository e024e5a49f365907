/*
 * Keeps the player's switches as cached integers over the local settings and passes music changes
 * on to the music player. In each cache -1 means not read yet, 0 off and 1 on. Setters go through
 * writeSwitch, which loads the cache first and stores only a real change.
 */
#include "client/common/GameSetting.h"

#include "client/Session.h"
#include "client/common/LocalParams.h"
#include "client/common/mp3/MP3Player.h"

namespace client::common {

namespace {

std::unique_ptr<GameSetting>& slot() { return Session::current().instances().gameSetting; }

// A switch mirrors its stored number: read once, on when it is 1.
bool readSwitch(int& cache, const char* key) {
    // Any stored number other than 1 reads as off, so 2 becomes 0 in the cache.
    if (cache == -1) cache = LocalParams::getInstance().readInt(key) == 1 ? 1 : 0;
    return cache == 1;
}

// True when the switch changed (and was stored).
bool writeSwitch(int& cache, const char* key, bool on) {
    if (readSwitch(cache, key) == on) return false;
    cache = on ? 1 : 0;
    LocalParams::getInstance().writeInt(key, cache);
    return true;
}

}  // namespace

GameSetting& GameSetting::getInstance() {
    if (!slot()) slot().reset(new GameSetting());
    return *slot();
}

// The next getInstance starts with unread switches and volume 1; references taken earlier are no
// longer valid.
void GameSetting::resetInstance() { slot().reset(); }

void GameSetting::bgm_volumn(double value) {
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(value >= 0 && value <= 1) || value == _bgmVolumn) return;
    _bgmVolumn = value;
    mp3::MP3Player::getInstance().volume(value);
}

bool GameSetting::bgm_mute() { return readSwitch(_bgmMute, LocalParams::PARAM_BGM_MUTE); }

void GameSetting::bgm_mute(bool value) {
    // An unchanged value returns here, so setting the same state twice does not restart or stop
    // the music.
    if (!writeSwitch(_bgmMute, LocalParams::PARAM_BGM_MUTE, value)) return;
    if (value) {
        mp3::MP3Player::getInstance().stop();
    } else {
        mp3::MP3Player::getInstance().play();
    }
}

void GameSetting::switchBGMMute() { bgm_mute(!bgm_mute()); }

bool GameSetting::clickSoundOpen() { return readSwitch(_clickSound, LocalParams::PARAM_BTN_SOUND_OPEN); }
void GameSetting::clickSoundOpen(bool value) { writeSwitch(_clickSound, LocalParams::PARAM_BTN_SOUND_OPEN, value); }
void GameSetting::switchClickSoundOpen() { clickSoundOpen(!clickSoundOpen()); }

bool GameSetting::clickBuffOpen() { return readSwitch(_buffOpen, LocalParams::PARAM_BUFF_OPEN); }
void GameSetting::clickBuffOpen(bool value) { writeSwitch(_buffOpen, LocalParams::PARAM_BUFF_OPEN, value); }

}  // namespace client::common
