#pragma once

#include <memory>

namespace client::common {

// The player's music, sound-effect and buff-display switches (read from the local settings on
// first use, written back on every change) and the music volume, which lives in memory only.
class GameSetting {
public:
    static GameSetting& getInstance();
    static void resetInstance();

    double bgm_volumn() const { return _bgmVolumn; }
    // Values outside 0..1 are ignored; a new value goes to the music player at once.
    void bgm_volumn(double value);

    bool bgm_mute();
    // Muting stops the music; unmuting starts the last requested track again.
    void bgm_mute(bool value);
    void switchBGMMute();

    bool clickSoundOpen();
    void clickSoundOpen(bool value);
    void switchClickSoundOpen();

    bool clickBuffOpen();
    void clickBuffOpen(bool value);

    GameSetting(const GameSetting&) = delete;
    GameSetting& operator=(const GameSetting&) = delete;

private:
    GameSetting() = default;

    double _bgmVolumn = 1;
    int _bgmMute = -1;
    int _clickSound = -1;
    int _buffOpen = -1;
};

}  // namespace client::common
