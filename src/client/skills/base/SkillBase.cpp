/*
 * Runs the life cycle shared by the skills and supplies them with pictures and clips from the
 * resource set. A driver sets the fields and slots, start() puts up the backdrop and calls the
 * subclass's startProcess(), and stop() undoes both before it reports through the callback. The
 * picture getters build an address and a region name and meet in replaceObj(), while importClip()
 * turns a description and its textures into a clip. Both take resources from the set, so what
 * resNeedVec() lists must be loaded before they run.
 */
#include "client/skills/base/SkillBase.h"

#include <pugixml.hpp>

#include <cstdint>

#include "client/common/Assets.h"
#include "client/common/Debug.h"
#include "client/common/KLUtil.h"
#include "client/common/dat/rows/FaceRow.h"
#include "client/frelk/ConvertedClip.h"
#include "client/skills/base/SkillType.h"
#include "client/skills/battle/BattleRes.h"
#include "client/ui/UiStage.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Saturating.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace client::skills::base {

using client::utils::Constants;
using engine::display::Sprite;

SkillBase::SkillBase() = default;

SkillBase::~SkillBase() = default;

void SkillBase::release(std::unique_ptr<SkillBase> skill) {
    if (!skill) return;
    // dispose() is virtual and runs while the object is whole, so a subclass's overrides and
    // stopProcess() are reached; called from this class's destructor, they would not be.
    skill->dispose();
    engine::core::Graveyard::instance().bury(std::move(skill));
}

void SkillBase::dispose() {
    // Comes first because stopProcess() and the stop callback may still read the cells, faces and
    // container dropped below.
    stop();
    _targetRole.reset();
    _targetEnemy.reset();
    _faceEnemys.clear();
    _damageEnemys.clear();
    _faceEffects.clear();
    _battleRes.reset();
    _container.reset();
}

battle::BattleRes* SkillBase::battleRes() const { return _battleRes.get(); }

void SkillBase::setBattleRes(battle::BattleRes* battleRes) { _battleRes = battleRes; }

void SkillBase::setTargetRole(engine::display::DisplayObject* cell) { _targetRole = cell; }

void SkillBase::setTargetEnemy(engine::display::DisplayObject* cell) { _targetEnemy = cell; }

std::unique_ptr<Sprite> SkillBase::replaceObj(const std::string& atlasUrl, const std::string& region, bool flatten,
                                              bool centre, bool wholePixels) const {
    auto holder = std::make_unique<Sprite>();
    const battle::BattleRes* res = battleRes();
    auto atlas = res ? res->getAtlas(atlasUrl) : nullptr;
    if (auto image = atlas ? common::KLUtil::getImage(region, atlas) : nullptr) {
        if (centre) {
            const float w = image->width(), h = image->height();
            // Both forms put the picture's middle on the holder's origin. For a width of 51 the
            // shift gives -26, a whole pixel, and the division gives -25.5.
            image->setX(wholePixels ? float(int(-w) >> 1) : -w / 2);
            image->setY(wholePixels ? float(int(-h) >> 1) : -h / 2);
        }
        holder->addChild(std::move(image));
    }
    if (flatten) holder->flatten();
    return holder;
}

// The last digit of the face id picks one of ten atlases: face 123 is region "Face_123_icon" in
// "Face/icon/icon_3".
std::string SkillBase::getFaceIconResUrl(int face) const { return "Face/icon/icon_" + std::to_string(face % 10); }

std::unique_ptr<Sprite> SkillBase::getFaceIconReplaceObj(int face, bool flatten, bool centre) const {
    return replaceObj(getFaceIconResUrl(face), "Face_" + std::to_string(face) + "_icon", flatten, centre, false);
}

namespace {

// The number that names a face's body atlas, or empty.
std::string bodyNumber(int face) {
    const auto* row = common::dat::row(common::dat::FACE_SHEET, face);
    return row ? row->bodyNumber() : std::string();
}

}  // namespace

// The atlas is named by the number in the face's row, not by the face id. An empty result means
// there is nothing to load, so callers must test it before listing it as a need.
std::string SkillBase::getFaceBodyResUrl(int face) const {
    const std::string number = bodyNumber(face);
    return number.empty() ? std::string() : "Face/body/Face_" + number;
}

std::unique_ptr<Sprite> SkillBase::getFaceBodyReplaceObj(int face, bool centre) const {
    const std::string number = bodyNumber(face);
    if (number.empty()) return std::make_unique<Sprite>();
    return replaceObj("Face/body/Face_" + number, "Face_" + number + "_body", true, centre, false);
}

// Icons are spread over three atlases by remainder: skill 7 is in "Skill/smallIcon_1", since 7 % 3
// is 1.
std::string SkillBase::getSkillSmallIconResUrl(int skillId) const {
    return "Skill/smallIcon_" + std::to_string(skillId % 3);
}

std::unique_ptr<Sprite> SkillBase::getSkillSmallIconReplaceObj(int skillId, bool flatten) const {
    return replaceObj(getSkillSmallIconResUrl(skillId), "Skill_" + std::to_string(skillId) + "_smallIcon", flatten,
                      false, false);
}

std::string SkillBase::getEquipSmallIconResUrl(int id) const { return "ZhuangBei/smallIcon_" + std::to_string(id % 3); }

std::unique_ptr<Sprite> SkillBase::getEquipSmallIconReplaceObj(int id, bool flatten) const {
    return replaceObj(getEquipSmallIconResUrl(id), "ZhuangBei_" + std::to_string(id) + "_smallIcon", flatten, false,
                      false);
}

std::string SkillBase::getEquipIconResUrl(int id) const { return "ZhuangBei/ZhuangBei_" + std::to_string(id); }

std::unique_ptr<Sprite> SkillBase::getEquipIconReplaceObj(int id, bool flatten, bool centre) const {
    return replaceObj(getEquipIconResUrl(id), "ZhuangBei_" + std::to_string(id) + "_icon", flatten, centre, true);
}

std::string SkillBase::getSkillIconResUrl(int skillId) const { return "Skill/Skill_" + std::to_string(skillId); }

std::unique_ptr<Sprite> SkillBase::getSkillIconReplaceObj(int skillId, bool flatten) const {
    return replaceObj(getSkillIconResUrl(skillId), "Skill_" + std::to_string(skillId) + "_icon", flatten, false, false);
}

int SkillBase::uniqueEnemyFaceId() const { return _faceEnemys.empty() ? 0 : _faceEnemys[0]; }

int SkillBase::uniqueEnemyDamage() const { return _damageEnemys.empty() ? 0 : _damageEnemys[0]; }

int SkillBase::uniqueEffect() const { return _faceEffects.empty() ? 0 : _faceEffects[0]; }

int SkillBase::totalEnemyDamage() {
    // -1 marks a total not yet taken. Slots filled after that first read no longer change the
    // result, so they must be filled before it. Slots of 30, 0 and 12 give 42.
    if (_totalEnemyDamage == -1) {
        // Shown as the total: a sum past the ends of int holds there rather than wrapping.
        std::int64_t sum = 0;
        for (auto it = _damageEnemys.rbegin(); it != _damageEnemys.rend(); ++it) sum += *it;
        _totalEnemyDamage = engine::core::clampToInt(sum);
    }
    return _totalEnemyDamage;
}

// Earlier slots are discarded, so this comes before addEnemyFaceDamageAt(). A negative count is
// taken as 0, which leaves no slots and makes the unique getters return 0.
void SkillBase::initVecEnemy(int count) {
    const std::size_t n = std::size_t(std::max(0, count));
    _faceEnemys.assign(n, 0);
    _damageEnemys.assign(n, 0);
    _faceEffects.assign(n, 0);
}

void SkillBase::addEnemyFaceDamageAt(int face, int damage, int pos, int effect) {
    // The three lists have the same length, so one size check covers them.
    if (pos < 0 || pos >= MAX_ENEMY_NUM || pos >= int(_faceEnemys.size())) return;
    _faceEnemys[std::size_t(pos)] = face;
    _damageEnemys[std::size_t(pos)] = damage;
    _faceEffects[std::size_t(pos)] = effect;
}

void SkillBase::stop() {
    if (!_running) return;
    // Cleared before anything else, so a stop() called again from stopProcess() or the callback
    // returns at once and the callback runs once per start.
    _running = false;
    stopProcess();
    if (auto* shown = _backgroundShown.get()) shown->dispose();
    _backgroundShown.reset();
    // A backdrop not yet shown goes too. With both handles empty, a later start has no backdrop
    // until useBackgroundWidthColor() makes another.
    _backgroundOwned.reset();
    // Held by value and called last: the callback may restart, release or drop this skill.
    if (auto stopFunc = _stopFunc) stopFunc(*this);
}

int SkillBase::skillType() const { return SkillType::TYPE_ERROR; }

void SkillBase::start() {
    if (_running) return;
    _running = true;
    // The backdrop goes in before startProcess(), so what the subclass then adds on top lies above
    // it. Without a container it stays owned here, and the skill starts all the same.
    if (_backgroundOwned) {
        if (auto* into = container()) _backgroundShown = &into->addChild(std::move(_backgroundOwned));
    }
    startProcess();
}

void SkillBase::setContainer(engine::display::DisplayObjectContainer* container) {
    if (container) _container = container;
}

engine::display::Juggler* SkillBase::frameClockOf(const engine::display::DisplayObjectContainer* into) {
    if (into)
        if (auto* stage = into->stage()) return &stage->juggler();
    if (auto* stage = ui::UiStage::get()) return &stage->juggler();
    return nullptr;
}

engine::display::Image* SkillBase::backgroundImage() const {
    return _backgroundOwned ? _backgroundOwned.get() : _backgroundShown.get();
}

void SkillBase::useBackgroundWidthColor() {
    if (backgroundImage()) return;
    auto image = std::make_unique<engine::display::Image>(common::Assets::BlackTexture());
    // The divisor fits a texture 8 units wide and high: scaled by the stage size over 8, it spans
    // the stage exactly.
    image->setScaleX(float(Constants::StageWidth) / 8);
    image->setScaleY(float(Constants::StageHeight) / 8);
    image->setTouchable(true);
    _backgroundOwned = std::move(image);
}

std::unique_ptr<frelk::ConvertedClip> SkillBase::importClip(const std::string& xmlUrl,
                                                            const std::vector<std::string>& textureUrls,
                                                            frelk::TimelineClipImporter::ReplaceMap* replace,
                                                            const engine::codec::Json* adjust, int side,
                                                            const std::vector<std::string>* mirrorNames,
                                                            int mirrorSide) const {
    const battle::BattleRes* res = battleRes();
    const auto* description = res ? res->getXML(xmlUrl) : nullptr;
    if (!description) {
        common::Debug::fmTrace("Skill clip: no description " + xmlUrl);
        return nullptr;
    }
    std::vector<std::shared_ptr<const engine::display::Texture>> textures;
    textures.reserve(textureUrls.size());
    // res is not null here, because a description can only have come from it. The loop keeps the
    // order of textureUrls, on which the match of texture to atlas number rests.
    for (const auto& url : textureUrls) textures.push_back(res->getTexture(url));
    auto imported = frelk::TimelineClipImporter::importFromXMLReplace(*description, textures, true, replace, adjust,
                                                                      side, mirrorNames, mirrorSide);
    if (!imported.ok()) common::Debug::fmTrace("Skill clip " + xmlUrl + ": " + imported.error);
    return std::move(imported.clip);
}

}  // namespace client::skills::base
