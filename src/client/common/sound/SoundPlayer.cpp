/*
 * Plays short effects from files held in memory and lowers the music while a jingle sounds. play
 * takes its bytes from a cache by key, whereas playZhaoMu reads its file on each call and notes
 * the id of the started sound. update drives the effects, whose end notices reach onEnded, and
 * that raises the music again once a noted jingle has finished.
 */
#include "client/common/sound/SoundPlayer.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "client/Session.h"
#include "client/common/AudioSlot.h"
#include "client/common/GameSetting.h"
#include "client/common/mp3/MP3Player.h"
#include "client/utils/Constants.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundEffects.h"

namespace client::common {

template <>
AudioOutput& AudioSlot<sound::SoundPlayer>::output() {
    return Session::current().instances().soundOutput;
}

template <>
std::unique_ptr<sound::SoundPlayer>& AudioSlot<sound::SoundPlayer>::instance() {
    return Session::current().instances().soundPlayer;
}

}  // namespace client::common

namespace client::common::sound {

namespace {

using Slot = AudioSlot<SoundPlayer>;

// Null means the file could not be opened or read; an empty file gives an empty vector instead.
std::shared_ptr<const std::vector<std::uint8_t>> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    // The stream buffer iterators copy raw bytes and skip no whitespace, as formatted reading
    // would.
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                             std::istreambuf_iterator<char>());
    if (in.bad()) return nullptr;
    return bytes;
}

}  // namespace

void SoundPlayer::setAudio(engine::audio::AudioDevice* device, const engine::app::Clock* clock) {
    Slot::output() = AudioOutput{device, clock};
}

SoundPlayer& SoundPlayer::getInstance() { return Slot::get(); }

void SoundPlayer::resetInstance() { Slot::instance().reset(); }

SoundPlayer::SoundPlayer() {
    if (Slot::output().ready()) {
        _effects = std::make_unique<engine::audio::SoundEffects>(*Slot::output().device, *Slot::output().clock);
        // _subscriptions is declared after _effects, so the handler that captures this is dropped
        // before the effects are destroyed.
        _subscriptions += _effects->ended.connect([this](engine::audio::SoundId id) { onEnded(id); });
    }
}

SoundPlayer::~SoundPlayer() = default;

std::shared_ptr<const std::vector<std::uint8_t>> SoundPlayer::getSoundBA(const std::string& key) {
    auto it = dicNameToBa.find(key);
    if (it != dicNameToBa.end()) return it->second;
    auto file = utils::Constants::getSafeFile("resources/sound/" + key + ".mp3");
    if (!file) return nullptr;
    auto bytes = readBytes(*file);
    // A failed read is not cached, so the next request for the key looks for the file again.
    if (bytes) dicNameToBa[key] = bytes;
    return bytes;
}

void SoundPlayer::play(const std::string& key) {
    if (!GameSetting::getInstance().clickSoundOpen()) return;
    auto bytes = getSoundBA(key);
    // The bytes are fetched before this test, so the cache fills even without an audio output.
    if (!bytes || !_effects) return;
    _effects->play(engine::audio::Sound::fromBytes(*Slot::output().device, *bytes), 1.0);
}

void SoundPlayer::playZhaoMu(long long) {
    GameSetting& settings = GameSetting::getInstance();
    if (!settings.clickSoundOpen()) return;
    auto file = utils::Constants::getSafeFile(ZHAOMU_FILE);
    if (!file) return;
    // Taken from the setting and not from the current volume, so overlapping jingles do not lower
    // the music further: a setting of 0.8 gives 0.2 both times.
    mp3::MP3Player::getInstance().volume(settings.bgm_volumn() / 4);
    auto bytes = readBytes(*file);
    std::shared_ptr<const engine::audio::Sound> jingle;
    if (bytes && _effects) jingle = engine::audio::Sound::fromBytes(*Slot::output().device, *bytes);
    // A non-null jingle implies that _effects exists, as it is created only under that condition.
    engine::audio::SoundId id = jingle ? _effects->play(jingle, 1.0) : 0;
    // A jingle that cannot play has no end notice, so the music comes back up at once.
    if (id == 0) {
        mp3::MP3Player::getInstance().volume(settings.bgm_volumn());
        return;
    }
    _jingles.push_back(id);
}

void SoundPlayer::onEnded(std::uint64_t id) {
    auto it = std::find(_jingles.begin(), _jingles.end(), id);
    // Clicks report their end here too; they are not in the list and must leave the music volume
    // alone.
    if (it == _jingles.end()) return;
    _jingles.erase(it);
    // The setting is read afresh, so a volume changed during the jingle takes effect now.
    mp3::MP3Player::getInstance().volume(GameSetting::getInstance().bgm_volumn());
}

std::size_t SoundPlayer::playingCount() const { return _effects ? _effects->playingCount() : 0; }

void SoundPlayer::update() {
    if (_effects) _effects->update();
}

}  // namespace client::common::sound
