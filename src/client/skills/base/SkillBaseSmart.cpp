/*
 * Plays one clip that stands in for the attacker's and the target's cells, which are hidden while
 * it runs. The base class builds the clip through createMC() and ends the skill when it completes;
 * on top of that, the damage number and the outcome clip are prepared at the start but held back
 * until the clip reaches tfStartFrame. From then on the clip's frame callback shows them and moves
 * and fades the number. Both extras live outside the main clip, so stopping has to remove them
 * separately.
 */
#include "client/skills/base/SkillBaseSmart.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/frelk/ConvertedClip.h"
#include "client/skills/base/SkillCell.h"
#include "client/skills/base/ShownClip.h"
#include "client/skills/base/SkillDirection.h"
#include "client/skills/base/SkillType.h"
#include "client/skills/battle/BattleRes.h"
#include "client/ui/fonts/FontBloodInFight.h"
#include "client/ui/fonts/FontManager.h"
#include "client/ui/kit/Units.h"
#include "client/ui/kit/StagePixels.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"
#include "engine/core/Graveyard.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::skills::base {

using battle::BattleResNeed;
using engine::display::Sprite;
using engine::display::TextField;
using frelk::ConvertedClip;
using utils::Constants;
namespace units = ui::kit::units;
using ui::kit::StagePixels;

namespace {

// The dodge outcome. Codes above it still get an outcome clip here, but without replacement
// pictures.
constexpr int DODGE = 3;

}  // namespace

SkillBaseSmart::SkillBaseSmart() = default;

SkillBaseSmart::SkillBaseSmart(Params params) : _params(std::move(params)) {}

// A number already on the stage belongs to the container, so it would stay there if it were not
// removed here. One not yet shown is freed with its owner pointer.
SkillBaseSmart::~SkillBaseSmart() {
    _frames.disconnect();
    if (auto* text = _tfShown.get()) text->removeFromParent(true);
}

std::string SkillBaseSmart::PNGResUrl() const { return FOLDER + _params.reskey + "." + Constants::imageExtension(); }

std::string SkillBaseSmart::XMLresUrl() const { return FOLDER + _params.reskey + "-clipData.xml"; }

// Names the same two clip files that createMC() loads, plus the icons of both fighters. The
// outcome files are asked for whatever uniqueEffect() is.
std::vector<BattleResNeed> SkillBaseSmart::resNeedVec() const {
    std::vector<BattleResNeed> needs{BattleResNeed(BattleResNeed::TYPE_BITMAP, PNGResUrl()),
                                     BattleResNeed(BattleResNeed::TYPE_XML, XMLresUrl())};
    SkillEffectFiles::appendOutcomeNeeds(needs);
    needs.emplace_back(BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(faceRole()));
    needs.emplace_back(BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(uniqueEnemyFaceId()));
    return needs;
}

int SkillBaseSmart::skillType() const { return SkillType::TYPE_SMART; }

void SkillBaseSmart::start() {
    SkillBaseOneAni::start();
    if (auto* cell = targetRole()) cell->setVisible(false);
    if (auto* cell = targetEnemy()) cell->setVisible(false);
}

// The cells come back before the base stop because an owner may restart the skill from the stop
// callback; showing them afterwards would undo the hiding done by the new start.
void SkillBaseSmart::stop() {
    if (auto* cell = targetRole()) cell->setVisible(true);
    if (auto* cell = targetEnemy()) cell->setVisible(true);
    SkillBaseOneAni::stop();
}

frelk::TimelineClipImporter::ReplaceMap SkillBaseSmart::replaceObj() {
    frelk::TimelineClipImporter::ReplaceMap map;
    map["rw001"] = getFaceIconReplaceObj(faceRole());
    auto target = getFaceIconReplaceObj(uniqueEnemyFaceId());
    if (uniqueEffect() == DODGE) {
        // An empty sprite takes the place of "hk", so a dodged attack shows nothing there.
        map["hk"] = std::make_unique<Sprite>();
        // Kept so that onFrame() can hide this face when the dodge clip brings its own. It must be
        // taken before the move below, which leaves target null.
        _rw002Face = target.get();
    }
    map["rw002"] = std::move(target);
    return map;
}

// For the right team createMC() mirrors the whole clip, so each face is mirrored once more to look
// as drawn. Scale -1 with x = 100 maps 0 to 100 and 100 to 0, which keeps a 100-wide face in its
// place.
engine::codec::Json SkillBaseSmart::scaleObj() const {
    auto list = engine::codec::Json::array();
    if (direction() != SkillDirection::RIGHT) return list;
    for (const char* name : {"rw001", "rw002"})
        list.push_back({{"name", name}, {"value", {{"scaleX", -1}, {"x", 100}}}});
    return list;
}

void SkillBaseSmart::createMC() {
    auto replace = replaceObj();
    const auto adjust = scaleObj();
    auto clip = importClip(XMLresUrl(), {PNGResUrl()}, &replace, &adjust);
    // With no clip set, the base class ends the skill after a short delay.
    if (!clip) return;
    // The anchor is the target's cell for the right team and the attacker's otherwise. The
    // container's own position is subtracted below, because the clip is placed in the container's
    // coordinates.
    auto* anchorCell = direction() == SkillDirection::RIGHT ? targetEnemy() : targetRole();
    const auto anchor = cellPoint(anchorCell);
    const float containerX = container() ? container()->x() : 0, containerY = container() ? container()->y() : 0;
    clip->setFrameRate(_params.frameRate);
    // Lowering the pivot moves the picture the other way, scaled with the clip: a deltaX of 10 at
    // scale 0.5 shifts it 5 to the right, or 5 to the left when mirrored.
    clip->setPivotX(float(clip->pivotX() - _params.deltaX));
    clip->setPivotY(float(clip->pivotY() - _params.deltaY));
    clip->setX(float(anchor.x - containerX + StagePixels::px(140)));
    clip->setY(float(anchor.y - containerY + StagePixels::px(50)));
    clip->setScaleX(direction() == SkillDirection::RIGHT ? -units::pictureScale() : units::pictureScale());
    clip->setScaleY(units::pictureScale());
    setMC(std::move(clip));
}

// The base start has to come first, since it creates the clip the callback is set on. With
// toShowTfDamage off, neither the number nor the outcome clip is made and onFrame() is never
// connected.
void SkillBaseSmart::startProcess() {
    SkillBaseOneAni::startProcess();
    ConvertedClip* clip = mc();
    if (!_params.toShowTfDamage || !clip) return;
    makeDamageText();
    makeEffectClip();
    _frames = clip->setEnterFrameFunc([this](int frame, ConvertedClip&) { onFrame(frame); });
}

void SkillBaseSmart::makeDamageText() {
    const std::string font =
        _params.nameDamageFont.empty() ? ui::fonts::FontManager::fightBloodFont().name() : _params.nameDamageFont;
    auto text = std::make_unique<TextField>(float(Constants::StageWidth * 0.5), float(FontSize::H2() + 10),
                                            "-" + std::to_string(uniqueEnemyDamage()), font, float(FontSize::H2()),
                                            _params.colorDamageFont & 0xFFFFFF, false);
    text->setHAlign(TextField::HAlign::LEFT);
    text->setVAlign(TextField::VAlign::TOP);
    text->setTouchable(false);
    const auto target = cellPoint(targetEnemy());
    const double gap = common::KLUtil::numberDPITrans(5);
    // For the right team the number ends one gap left of the target, but never starts left of 0.
    // With a gap of 5 and a text 80 wide, a target at 300 gives 215 and one at 60 gives 0 instead
    // of -25. Otherwise it starts past the 100-wide face, at 405 for a target at 300.
    if (direction() == SkillDirection::RIGHT)
        text->setX(float(std::max(0.0, target.x - text->textBounds().width - gap)));
    else
        text->setX(float(target.x + 100 + gap));
    text->setY(float(target.y + 50));
    // Starting at 2 delays the fade: onFrame() takes off 0.2 a frame and clamps to 1, so the
    // number stays opaque for five frames and is gone after ten.
    _tfAlpha = 2;
    _tfOwned = std::move(text);
}

void SkillBaseSmart::makeEffectClip() {
    const int effect = uniqueEffect();
    if (effect == 0) return;
    const std::string name = SkillEffectFiles::outcomeName(effect);
    const bool right = direction() == SkillDirection::RIGHT;
    frelk::TimelineClipImporter::ReplaceMap replace;
    if (effect == DODGE) {
        // The dodge word (read the right way round when the clip mirrors) and the target's face.
        auto word = std::make_unique<Sprite>();
        auto* res = battleRes();
        auto names = res ? res->getAtlasByPNGXML(SkillEffectFiles::effectNamesPng(), SkillEffectFiles::effectNamesXml())
                         : nullptr;
        if (auto picture = names ? common::KLUtil::getImage("shanbi", names) : nullptr) {
            if (right) picture->setX(-StagePixels::px(160));
            word->addChild(std::move(picture));
        }
        word->flatten();
        replace["shanbi"] = std::move(word);
        auto face = std::make_unique<Sprite>();
        const int id = uniqueEnemyFaceId();
        auto icons = res ? res->getAtlas(getFaceIconResUrl(id)) : nullptr;
        if (auto picture = icons ? common::KLUtil::getImage("Face_" + std::to_string(id) + "_icon", icons) : nullptr) {
            if (right) {
                // Mirrors the icon about its own middle, so a 100-wide picture covers -50 to 50.
                picture->setPivotX(StagePixels::px(50));
                picture->setScaleX(-1);
            }
            face->addChild(std::move(picture));
        }
        replace["rw002"] = std::move(face);
    }
    const std::vector<std::string> mirror{"shanbi"};
    auto clip = importClip(SkillEffectFiles::outcomeXml(name), {SkillEffectFiles::outcomePng(name)},
                           effect > DODGE ? nullptr : &replace, nullptr, direction(), &mirror, SkillDirection::RIGHT);
    if (!clip) return;
    clip->setLoop(false);
    clip->setTouchable(false);
    if (effect == DODGE) {
        clip->setPivotY(float(clip->pivotY() - StagePixels::px(283)));
        clip->setPivotX(float(clip->pivotX() + StagePixels::px(22)));
        // Replaces the horizontal pivot set just above, so that shift counts only when the clip is
        // not mirrored.
        if (right) clip->setPivotX(0);
    }
    clip->setScale(units::pictureScale());
    const auto target = cellPoint(targetEnemy());
    const double tx = target.x, ty = target.y;
    const bool block = effect == 2, dodge = effect == DODGE;
    // With offsets taken as they stand and a target at x = 200, the left team gets 190 for a
    // block, 160 for a dodge and 360 otherwise; the right team gets 160, 325 and 340.
    double x;
    if (!right)
        x = block ? tx - StagePixels::px(10) : dodge ? tx - StagePixels::px(40) : tx + StagePixels::px(160);
    else if (dodge) {
        // Must come after setScale(), which would make the horizontal scale positive again.
        clip->setScaleX(-clip->scaleX());
        x = std::max(0.0, tx + StagePixels::px(125));
    } else {
        x = std::max(0.0, tx + StagePixels::px(140));
        if (block) x -= StagePixels::px(180);
    }
    const double y = block ? ty + StagePixels::px(370) : dodge ? ty + StagePixels::px(150) : ty + StagePixels::px(40);
    clip->setX(float(x));
    clip->setY(float(y));
    _effect.set(std::move(clip));
}

void SkillBaseSmart::onFrame(int frame) {
    if (frame < _params.tfStartFrame) return;
    if (auto* face = _rw002Face.get()) face->setVisible(false);
    auto* into = container();
    // Happens on the first frame that has a container; after it _tfOwned is empty and the number
    // is reached through _tfShown.
    if (_tfOwned && into) _tfShown = &into->addChild(std::move(_tfOwned));
    if (auto* text = _tfShown.get()) {
        _tfAlpha -= 0.2;
        text->setAlpha(float(std::clamp(_tfAlpha, 0.0, 1.0)));
        // Rises 100 * 0.5 * 0.1 = 5 units a frame, about 50 by the time the number has faded out.
        text->setY(float(text->y() - StagePixels::px(100) * 0.5 * 0.1));
    }
    // Reached on every frame from tfStartFrame on, also when there is no outcome clip, so show()
    // has to put up with repeated and empty calls.
    _effect.show(into, frameClock());
}

// Cuts the callback first so that onFrame() cannot run on parts being taken down. The number is
// dropped in both states, because a stop may come before tfStartFrame, and the base then removes
// the main clip.
void SkillBaseSmart::stopProcess() {
    _frames.disconnect();
    if (auto* text = _tfShown.get()) text->removeFromParent(true);
    _tfShown.reset();
    _tfOwned.reset();
    _effect.release();
    _rw002Face.reset();
    SkillBaseOneAni::stopProcess();
}

// The number while it waits or once it is shown; null before the start and after a stop.
TextField* SkillBaseSmart::damageText() const { return _tfOwned ? _tfOwned.get() : _tfShown.get(); }

ConvertedClip* SkillBaseSmart::effectClip() const { return _effect.get(); }

}  // namespace client::skills::base
