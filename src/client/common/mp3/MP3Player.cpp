/*
 * Plays one music track through engine::audio::Music and keeps the player's status beside it.
 * playMp3 picks the file, play and load start the stream, and startAt restarts it at a position
 * for resuming, seeking and looping. _hasChannel tells whether there is a current sound, also
 * while paused, and guards the calls that read from it. update has to run regularly, as it drives
 * the end notice and the buffering watch.
 */
#include "client/common/mp3/MP3Player.h"

#include "client/Session.h"
#include "client/common/AudioSlot.h"
#include "client/common/GameSetting.h"
#include "client/utils/Constants.h"
#include "engine/audio/Music.h"

namespace client::common {

// The explicit specialisations have to stand before the first use of Slot below. They keep the
// output and the player in the current session.
template <>
AudioOutput& AudioSlot<mp3::MP3Player>::output() {
    return Session::current().instances().musicOutput;
}

template <>
std::unique_ptr<mp3::MP3Player>& AudioSlot<mp3::MP3Player>::instance() {
    return Session::current().instances().mp3Player;
}

}  // namespace client::common

namespace client::common::mp3 {

namespace {

using Slot = AudioSlot<MP3Player>;

}  // namespace

void MP3Player::setAudio(engine::audio::AudioDevice* device, const engine::app::Clock* clock) {
    // The constructor reads this output, so a change made while a player exists reaches the next
    // one created.
    Slot::output() = AudioOutput{device, clock};
}

MP3Player& MP3Player::getInstance() { return Slot::get(); }

void MP3Player::resetInstance() { Slot::instance().reset(); }

MP3Player::MP3Player() {
    // Without a ready output _sound stays null and _hasChannel false, and the other methods test
    // one of the two before using the sound.
    if (Slot::output().ready()) {
        _sound = std::make_unique<engine::audio::Music>(*Slot::output().device, *Slot::output().clock);
        // The handler captures this. _subscriptions is declared after _sound and is therefore
        // destroyed before it.
        _subscriptions += _sound->ended.connect([this] { onSoundComplete(_sound->positionMs()); });
    }
}

MP3Player::~MP3Player() = default;

void MP3Player::playMp3(const std::string& key, bool repeat) {
    // stop leaves the name in place, so asking for the key of a stopped track does not start it
    // again.
    if (_mp3Name == key) return;
    _mp3Name = key;
    _loop = repeat;
    // Brings a running or paused track to STOP, so that play below loads the new file instead of
    // resuming.
    stop();
    // Without a file for the key nothing plays, not even the previous track, until another
    // key is requested.
    auto file = utils::Constants::getSafeFile("resources/mp3/" + key + ".mp3");
    _url = file ? file->string() : std::string();
    GameSetting& settings = GameSetting::getInstance();
    // While muted the path is still stored, and a later play can load it.
    if (!settings.bgm_mute()) {
        volume(settings.bgm_volumn());
        play();
    }
}

void MP3Player::load(const std::string& location, std::int64_t bufferTimeMs, bool) {
    _url = location;
    if (_sound) _sound->stop();
    _hasChannel = false;
    // _url already holds the new location here, so after a failure play tries that same location
    // again.
    if (!_sound || location.empty() || !_sound->play(location, {bufferTimeMs, 0})) {
        setStatus(AudioPlayerStatus::STOP);  // a load error
        return;
    }
    _sound->setVolume(_soundTransform);
    _soundLength = _sound->lengthMs();
    _hasChannel = true;
    _pausedAt = 0;
    _checkBufferingIntervalId = true;
    setStatus(AudioPlayerStatus::PLAY);
}

void MP3Player::play() {
    if (_status == AudioPlayerStatus::STOP) {
        if (!_url.empty()) load(_url);
        return;
    }
    // A paused track resumes at the stored position: paused at 42000 ms, the stream is opened
    // again at 42000.
    startAt(playPosition());
    setStatus(AudioPlayerStatus::PLAY);
}

void MP3Player::startAt(std::int64_t positionMs) {
    if (!_sound || _url.empty()) return;
    _hasChannel = _sound->play(_url, {1000, positionMs});
    _sound->setVolume(_soundTransform);
    if (_hasChannel) _soundLength = _sound->lengthMs();
    _pausedAt = 0;
}

void MP3Player::pause() {
    if (!_hasChannel) return;
    // Read before the sound stops. _hasChannel stays true, which lets playPosition answer with
    // this value.
    _pausedAt = _sound->positionMs();
    _sound->stop();
    setStatus(AudioPlayerStatus::PAUSE);
}

void MP3Player::replay() {
    if (!_sound || _url.empty()) return;
    startAt(0);
    setStatus(AudioPlayerStatus::PLAY);
}

void MP3Player::stop() {
    if (!_hasChannel) return;
    _sound->stop();
    _hasChannel = false;
    _pausedAt = 0;
    _checkBufferingIntervalId = false;
    setStatus(AudioPlayerStatus::STOP);
}

void MP3Player::volume(double value) {
    // Kept even without a sound, because load and startAt apply it to the next stream.
    _soundTransform = value;
    if (_sound) _sound->setVolume(value);
}

std::int64_t MP3Player::playPosition() const {
    if (!_hasChannel) return 0;
    return _status == AudioPlayerStatus::PAUSE ? _pausedAt : _sound->positionMs();
}

void MP3Player::playPosition(std::int64_t ms) {
    if (!_sound || _url.empty()) return;
    startAt(ms);
    setStatus(AudioPlayerStatus::PLAY);
}

std::int64_t MP3Player::totalTime() const {
    if (!_hasChannel || _sound->bytesLoaded() <= 0) return 0;
    // Scales the loaded length up to the whole file: 30000 ms from 1000000 of 4000000 bytes gives
    // 120000 ms. Multiplying first keeps the integer division from losing more than a fraction of
    // a millisecond.
    return _sound->lengthMs() * _sound->bytesTotal() / _sound->bytesLoaded();
}

double MP3Player::loadedPercent() const {
    if (!_hasChannel || _sound->bytesTotal() <= 0) return 0;
    return static_cast<double>(_sound->bytesLoaded()) / static_cast<double>(_sound->bytesTotal());
}

void MP3Player::update() {
    if (!_sound) return;
    // The end notice may stop or restart the track in here, so the buffering check comes after it.
    _sound->update();
    checkBuffering();
}

void MP3Player::checkBuffering() {
    if (!_checkBufferingIntervalId || !_hasChannel) return;
    bool loaded = _sound->bytesLoaded() >= _sound->bytesTotal();
    if (_sound->buffering() && !loaded) {
        setStatus(AudioPlayerStatus::BUFFERING);
        return;
    }
    // Returns to the status held before the wait, for example PLAY, BUFFERING, PLAY.
    if (_status == AudioPlayerStatus::BUFFERING && _lastStatus != AudioPlayerStatus::BUFFERING) setStatus(_lastStatus);
    // With the whole file loaded the watch has no more to do; load turns it on again.
    if (loaded) _checkBufferingIntervalId = false;
}

void MP3Player::onSoundComplete(std::int64_t channelPositionMs) {
    if (!_loop) {
        stop();
        return;
    }
    // With a length of 180000 ms, an end at 175000 leaves 5000 and continues there; an end at
    // 179000 leaves 1000 and starts over. Exactly 2000 also starts over.
    if (_soundLength - channelPositionMs > RESTART_MARGIN_MS) {
        startAt(channelPositionMs);
        setStatus(AudioPlayerStatus::PLAY);
        return;
    }
    setStatus(AudioPlayerStatus::STOP);
    replay();
}

void MP3Player::setStatus(AudioPlayerStatus status) {
    // A repeated status must not overwrite _lastStatus, or a long BUFFERING would forget what to
    // return to.
    if (status == _status) return;
    _lastStatus = _status;
    _status = status;
}

}  // namespace client::common::mp3
