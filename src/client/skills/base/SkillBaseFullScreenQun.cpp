/*
 * Runs a group attack as a chain of clip frame callbacks. Starting it builds the clips and one
 * slot per entry of faceEnemys(), then shows the opening clip alone; that clip's callback hands
 * over to the cycle clip, whose own callback counts the numbers up and ends the skill. Where one
 * of these two clips is missing, a delayed call on the frame clock takes over its part. Slot i,
 * faceEffects()[i] and damageEnemys()[i] belong to the same target, so slots keep their index even
 * when empty. Delayed calls carry the _run value they were made under and do nothing once it has
 * changed.
 */
#include "client/skills/base/SkillBaseFullScreenQun.h"

#include <cmath>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/frelk/ConvertedClip.h"
#include "client/skills/base/SkillCell.h"
#include "client/skills/base/SkillDirection.h"
#include "client/skills/base/SkillType.h"
#include "client/skills/battle/BattleRes.h"
#include "client/ui/fonts/FontBloodInFight.h"
#include "client/ui/fonts/FontManager.h"
#include "client/ui/kit/Units.h"
#include "client/ui/kit/StagePixels.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"

namespace client::skills::base {

using battle::BattleResNeed;
using engine::codec::Json;
using engine::display::Sprite;
using engine::display::TextField;
using frelk::ConvertedClip;
using utils::Constants;
namespace units = ui::kit::units;
using ui::kit::StagePixels;

namespace {

// The highest outcome code handled here: buildSlots() makes an outcome clip for 1, 2 and 3 and
// none for other values.
constexpr int DODGE = 3;

}  // namespace

SkillBaseFullScreenQun::SkillBaseFullScreenQun() = default;

SkillBaseFullScreenQun::SkillBaseFullScreenQun(Params params) : _params(std::move(params)) {}

// Both frame callbacks capture this, so they are cut before the members go.
SkillBaseFullScreenQun::~SkillBaseFullScreenQun() {
    _effectFrames.disconnect();
    _cycleFrames.disconnect();
}

std::string SkillBaseFullScreenQun::pngUrl(const char* part) const {
    return FOLDER + _params.resKey + part + "." + Constants::imageExtension();
}

std::string SkillBaseFullScreenQun::xmlUrl(const char* part) const {
    return FOLDER + _params.resKey + part + "-clipData.xml";
}

// Lists what build() later reads, through the same pngUrl() and xmlUrl(), so a clip part added
// there has to be added here too. Targets that share a face give repeated entries; they are not
// filtered here.
std::vector<BattleResNeed> SkillBaseFullScreenQun::resNeedVec() const {
    std::vector<BattleResNeed> needs;
    for (const char* part : {"_effect", "_cycle", "_hit"}) {
        needs.emplace_back(BattleResNeed::TYPE_BITMAP, pngUrl(part));
        needs.emplace_back(BattleResNeed::TYPE_XML, xmlUrl(part));
    }
    SkillEffectFiles::appendOutcomeNeeds(needs);
    // A role without a body url adds nothing. A face of 0 is an empty place and is skipped, as it
    // is in buildSlots().
    if (auto url = getFaceBodyResUrl(faceRole()); !url.empty()) needs.emplace_back(BattleResNeed::TYPE_ATLAS, url);
    for (int face : faceEnemys())
        if (face != 0) needs.emplace_back(BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(face));
    return needs;
}

int SkillBaseFullScreenQun::skillType() const { return SkillType::TYPE_FULLSCREEN_QUN; }

// Null for a slot past the end as well as for one without a hit clip, so it can be asked before
// the build and after a stop.
ConvertedClip* SkillBaseFullScreenQun::hitClip(std::size_t slot) const {
    return slot < _slots.size() ? _slots[slot].hit.get() : nullptr;
}

ConvertedClip* SkillBaseFullScreenQun::outcomeClip(std::size_t slot) const {
    return slot < _slots.size() ? _slots[slot].outcome.get() : nullptr;
}

TextField* SkillBaseFullScreenQun::hitNumber(std::size_t slot) const {
    return slot < _slots.size() ? _slots[slot].number.get() : nullptr;
}

// Has to run before effectScaleObjAry(), which reads the size and the flag stored here. They are
// taken before the body moves into the map, because the local pointer is null afterwards. A holder
// without children counts as a missing body.
frelk::TimelineClipImporter::ReplaceMap SkillBaseFullScreenQun::effectReplaceObj() {
    frelk::TimelineClipImporter::ReplaceMap map;
    auto body = getFaceBodyReplaceObj(faceRole(), false);
    _hasBody = body->numChildren() > 0;
    _bodyWidth = _hasBody ? body->width() : 0;
    _bodyHeight = _hasBody ? body->height() : 0;
    map[_params.effectRoleMcReplaceName] = std::move(body);
    return map;
}

// Centres the body on the point (235, 245): a 200 x 300 body gets x = 235 - 100 = 135 and y = 245
// - 150 = 95. Without a body the list stays empty.
Json SkillBaseFullScreenQun::effectScaleObjAry() const {
    auto list = Json::array();
    if (_hasBody)
        list.push_back({{"name", _params.effectRoleMcReplaceName},
                        {"value", {{"x", 235 - _bodyWidth / 2}, {"y", 245 - _bodyHeight / 2}}}});
    return list;
}

std::unique_ptr<ConvertedClip> SkillBaseFullScreenQun::createMCCycle() {
    auto clip = importClip(xmlUrl("_cycle"), {pngUrl("_cycle")});
    if (!clip) return nullptr;
    const double R = Constants::RationScreenMax;
    clip->setScale(float(R));
    clip->setX(float(Constants::StageWidth / 2.0));
    // The y is measured from the stage's bottom edge, half of 960 at scale R above it. With R = 1
    // and a stage 1136 high it is 1136 - 480 = 656, not the middle at 568.
    clip->setY(float(Constants::StageHeight - 960 * R / 2));
    // The loop keeps frame callbacks coming however short the clip is; onCycleFrame() ends the
    // skill by its own count.
    clip->setLoop(true);
    clip->setFrameRate(_params.cycleFrameRate);
    return clip;
}

void SkillBaseFullScreenQun::build() {
    _built = true;
    const double R = Constants::RationScreenMax;
    auto replace = effectReplaceObj();
    const auto adjust = effectScaleObjAry();
    if (auto clip = importClip(xmlUrl("_effect"), {pngUrl("_effect")}, &replace, &adjust)) {
        // A scaleMCEffect of 0 or less falls back to R. The position below uses R in both cases.
        clip->setScale(float(_params.scaleMCEffect > 0 ? _params.scaleMCEffect : R));
        clip->setX(float(Constants::StageWidth / 2.0));
        clip->setY(float(Constants::StageHeight - 960 * R / 2));
        clip->setLoop(false);
        _mcEffect.set(std::move(clip));
    }
    _mcCycle.set(createMCCycle());
    buildSlots();
}

void SkillBaseFullScreenQun::buildSlots() {
    const bool right = direction() == SkillDirection::RIGHT;
    const double sw = Constants::StageWidth, sh = Constants::StageHeight;
    const std::size_t n = faceEnemys().size();
    const double gap = StagePixels::px(5);
    // Centres the column of 100-high rows vertically. Three targets take 3 * 100 + 2 * 5 = 310
    // units, so the first row starts 155 above the middle of the stage.
    const double top = sh * 0.5 - (double(n) * StagePixels::px(100) + (double(n) - 1) * gap) * 0.5;
    _slots.clear();
    _slots.resize(n);
    auto* res = battleRes();
    for (std::size_t i = 0; i < n; ++i) {
        const int face = faceEnemys()[i];
        // The slot stays in the list with nothing in it and its row is left blank, so the later
        // rows do not move up.
        if (face == 0) continue;
        Slot& slot = _slots[i];
        // For the right team the 100-wide faces end 25 units left of the stage's middle; otherwise
        // they start 25 units right of it. The fixes are subtracted, so the defaults of 114 and
        // -100 move the clip left by 114 and down by 100.
        const double hx =
            right ? sw * 0.5 - StagePixels::px(25) - StagePixels::px(100) - StagePixels::px(float(_params.hitFixX))
                  : sw * 0.5 + StagePixels::px(25) - StagePixels::px(float(_params.hitFixX));
        const double hy = top + (gap + StagePixels::px(100)) * double(i) - StagePixels::px(float(_params.hitFixY));

        auto number = std::make_unique<TextField>(float(int(sw) >> 1), float(FontSize::H2() * 2), "0",
                                                  ui::fonts::FontManager::fightBloodFont().name(),
                                                  float(FontSize::H2()), 0xFFFFFF, false);
        number->setVAlign(TextField::VAlign::TOP);
        number->setTouchable(false);
        if (right) {
            number->setHAlign(TextField::HAlign::RIGHT);
            // The field is half a stage wide and right-aligned, so this x puts its right edge just
            // left of the face: on a 960-wide stage x is -483 and the edge lies at -483 + 480 =
            // -3. The other side starts at 105, just past a 100-wide face.
            number->setX(float(std::floor((-5 - sw) / 2)));
        } else {
            number->setHAlign(TextField::HAlign::LEFT);
            number->setX(105);
        }
        auto holder = getFaceIconReplaceObj(face, false, false);
        // The holder takes ownership of the number and later moves into the clip, so the slot
        // keeps a reference for onCycleFrame() to write through.
        slot.number = &holder->addChild(std::move(number));
        frelk::TimelineClipImporter::ReplaceMap hitReplace;
        hitReplace[_params.hitRoleMcReplaceName] = std::move(holder);
        if (auto clip = importClip(xmlUrl("_hit"), {pngUrl("_hit")}, &hitReplace)) {
            clip->setScale(units::pictureScale());
            clip->setLoop(true);
            clip->setX(float(hx));
            clip->setY(float(hy));
            slot.hit.set(std::move(clip));
        }

        const int effect = faceEffects()[i];
        if (effect < 1 || effect > DODGE) continue;
        const std::string name = SkillEffectFiles::outcomeName(effect);
        frelk::TimelineClipImporter::ReplaceMap replace;
        if (effect == DODGE) {
            auto target = std::make_unique<Sprite>();
            auto icons = res ? res->getAtlas(getFaceIconResUrl(face)) : nullptr;
            if (auto picture =
                    icons ? common::KLUtil::getImage("Face_" + std::to_string(face) + "_icon", icons) : nullptr) {
                // A mirrored picture is drawn leftwards from its x, so 160 with a 100-wide icon
                // covers 60 to 160, the same place as the unmirrored one at 60.
                picture->setX(StagePixels::px(right ? 160 : 60));
                picture->setY(StagePixels::px(40));
                if (right) picture->setScaleX(-1);
                target->addChild(std::move(picture));
            }
            replace["rw002"] = std::move(target);
            auto word = std::make_unique<Sprite>();
            auto names =
                res ? res->getAtlasByPNGXML(SkillEffectFiles::effectNamesPng(), SkillEffectFiles::effectNamesXml())
                    : nullptr;
            if (auto picture = names ? common::KLUtil::getImage("shanbi", names) : nullptr) {
                if (right) picture->setX(-StagePixels::px(160));
                word->addChild(std::move(picture));
            }
            word->flatten();
            replace["shanbi"] = std::move(word);
        }
        const std::vector<std::string> mirror{"shanbi"};
        auto clip = importClip(SkillEffectFiles::outcomeXml(name), {SkillEffectFiles::outcomePng(name)},
                               effect == 1 ? nullptr : &replace, nullptr, direction(), &mirror);
        // Without an outcome clip the hit clip stays, even for a dodge, because it is released
        // further down.
        if (!clip) continue;
        clip->setScale(units::pictureScale());
        clip->setLoop(false);
        if (effect == DODGE) {
            clip->setPivotY(float(clip->pivotY() - StagePixels::px(270)));
            clip->setPivotX(float(clip->pivotX() + StagePixels::px(20)));
            clip->setX(float(right ? hx + StagePixels::px(288) : hx + StagePixels::px(117)));
            // Has to follow setScale(), which sets both axes and would undo the mirroring.
            if (right) clip->setScaleX(-clip->scaleX());
            clip->setY(float(hy + StagePixels::px(30)));
            // A dodging target shows the dodge clip instead of its hit.
            slot.hit.release();
        } else if (effect == 1) {
            clip->setX(float(hx + StagePixels::px(270)));
            clip->setY(float(hy - StagePixels::px(50)));
        } else {
            clip->setX(float(hx + StagePixels::px(85)));
            clip->setY(float(hy + StagePixels::px(265)));
        }
        slot.outcome.set(std::move(clip));
    }
}

void SkillBaseFullScreenQun::startProcess() {
    ++_run;
    if (!_built) build();
    auto* clock = frameClock();
    if (ConvertedClip* opening = _mcEffect.get()) {
        // The callback is set before the clip is shown, so the first frames are counted too.
        _effectFrames = opening->setEnterFrameFunc([this](int frame, ConvertedClip&) { onEffectFrame(frame); });
        _mcEffect.show(container(), clock);
    } else if (clock) {
        // Without its opening clip the skill goes straight to its cycle, one frame on.
        clock->delayCall(
            *this,
            [this, run = _run] {
                // Passing _cycleStartFrame itself gets through the frame check in onEffectFrame().
                // The run check drops this call if the skill was stopped or restarted meanwhile.
                if (run == _run && running()) onEffectFrame(_cycleStartFrame);
            },
            1.0 / _params.cycleFrameRate);
    }
}

// Does its work once per run: the disconnect keeps later opening frames from showing everything
// again. The opening clip is not released here and stays until stopProcess().
void SkillBaseFullScreenQun::onEffectFrame(int frame) {
    if (frame < _cycleStartFrame) return;
    _effectFrames.disconnect();
    auto* clock = frameClock();
    auto* into = container();
    if (ConvertedClip* cycle = _mcCycle.get()) {
        _cycleFrames = cycle->setEnterFrameFunc([this](int, ConvertedClip&) { onCycleFrame(); });
        _mcCycle.show(into, clock);
    } else if (clock) {
        // No cycle clip to count on: the numbers show their end values and the skill ends when
        // the cycle would have.
        clock->delayCall(
            *this,
            [this, run = _run] {
                if (run != _run || !running()) return;
                // onCycleFrame() adds one before using the counter, so 5 becomes 6 and the full
                // damage is written.
                _damageAniFrames = DAMAGE_ANI_TOTAL_FRAMES - 1;
                onCycleFrame();
                stop();
            },
            double(_cycleFrameTotalNum + 1) / _params.cycleFrameRate);
    }
    // The hits go in before the first outcome, so that one target's hit clip does not cover the
    // outcome of another.
    for (auto& slot : _slots) slot.hit.show(into, clock);
    for (auto& slot : _slots) slot.outcome.show(into, clock);
    _total.make(battleRes(), direction(), TotalDamageView::Layout::Group);
    if (into) _total.show(*into);
}

// Called once per cycle frame. The length check comes first, so a cycle of fewer than six frames
// stops before the numbers reach their full value. After a stop it must return at once, because
// the slots may be gone.
void SkillBaseFullScreenQun::onCycleFrame() {
    if (++_cycleFrameNum > _cycleFrameTotalNum) {
        stop();
        return;
    }
    const int k = ++_damageAniFrames;
    if (k > DAMAGE_ANI_TOTAL_FRAMES) return;
    // The shown value is cut down to a whole number: a damage of 100 reads 16, 33, 50, 66, 83 and
    // then 100. Later frames leave the text alone.
    const double part = double(k) / DAMAGE_ANI_TOTAL_FRAMES;
    const int total = totalEnemyDamage();
    _total.setNumber(k == DAMAGE_ANI_TOTAL_FRAMES ? total : int(total * part));
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        auto* number = _slots[i].number.get();
        // Empty places and targets without a hit clip have no number to write to.
        if (!number) continue;
        const int damage = damageEnemys()[i];
        number->setText("-" + std::to_string(k == DAMAGE_ANI_TOTAL_FRAMES ? damage : int(damage * part)));
    }
}

// Cuts the callbacks before releasing the clips they belong to, since this can run from inside the
// cycle clip's own callback. Raising _run makes a delayed call that is still waiting do nothing.
void SkillBaseFullScreenQun::stopProcess() {
    _effectFrames.disconnect();
    _cycleFrames.disconnect();
    ++_run;
    _mcEffect.release();
    _mcCycle.release();
    for (auto& slot : _slots) {
        slot.hit.release();
        slot.outcome.release();
    }
    _slots.clear();
    _total.release();
}

}  // namespace client::skills::base
