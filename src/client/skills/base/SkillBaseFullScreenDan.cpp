/*
 * Plays a full-screen clip for one acting member and one target, with both body pictures swapped
 * in and the damage counted up over it. createMC() imports the clip, adjusts it for the direction
 * and hooks onFrame() to its frames; onFrame() then drives the total-damage view by frame number.
 * stopProcess() unhooks the frames before it releases that view, so no frame step reaches a
 * released view.
 */
#include "client/skills/base/SkillBaseFullScreenDan.h"

#include <algorithm>

#include "client/frelk/ConvertedClip.h"
#include "client/skills/base/SkillCell.h"
#include "client/skills/base/SkillDirection.h"
#include "client/skills/base/SkillType.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"
#include "engine/display/Sprite.h"

namespace client::skills::base {

using battle::BattleResNeed;
using engine::codec::Json;
using utils::Constants;

SkillBaseFullScreenDan::SkillBaseFullScreenDan() : SkillBaseFullScreenDan(Params{}) {}

SkillBaseFullScreenDan::SkillBaseFullScreenDan(Params params) : _params(std::move(params)) {
    useBackgroundWidthColor();
}

// The frame function captures this, so the link is cut in case the clip outlives the skill.
SkillBaseFullScreenDan::~SkillBaseFullScreenDan() { _frames.disconnect(); }

std::string SkillBaseFullScreenDan::PNGResUrl() const {
    return FOLDER + _params.resKey + "." + Constants::imageExtension();
}

std::string SkillBaseFullScreenDan::XMLresUrl() const { return FOLDER + _params.resKey + "-clipData.xml"; }

std::vector<BattleResNeed> SkillBaseFullScreenDan::resNeedVec() const {
    std::vector<BattleResNeed> needs{BattleResNeed(BattleResNeed::TYPE_BITMAP, PNGResUrl()),
                                     BattleResNeed(BattleResNeed::TYPE_XML, XMLresUrl()),
                                     BattleResNeed(BattleResNeed::TYPE_BITMAP, SkillEffectFiles::effectNamesPng()),
                                     BattleResNeed(BattleResNeed::TYPE_XML, SkillEffectFiles::effectNamesXml())};
    // A face without a body picture has no atlas to list.
    for (int face : {faceRole(), uniqueEnemyFaceId()})
        if (auto url = getFaceBodyResUrl(face); !url.empty()) needs.emplace_back(BattleResNeed::TYPE_ATLAS, url);
    return needs;
}

int SkillBaseFullScreenDan::skillType() const { return SkillType::TYPE_FULLSCREEN_DAN; }

// With ratios of 1 and 1.5 the scale is 1.5 and the offset -160, -240: half of what a 640 by 960
// picture gains in width and height, so it stays centred.
Json SkillBaseFullScreenDan::getBackgroundScaleObject() {
    const double r = Constants::RationScreenMin, R = Constants::RationScreenMax;
    return {{"scaleX", R / r}, {"scaleY", R / r}, {"x", -640 * (R - r) / 2}, {"y", -960 * (R - r) / 2}};
}

frelk::TimelineClipImporter::ReplaceMap SkillBaseFullScreenDan::replaceObj() {
    frelk::TimelineClipImporter::ReplaceMap map;
    map[_params.roleMcReplaceName] = getFaceBodyReplaceObj(faceRole(), true);
    map[_params.enemyMcReplaceName] = getFaceBodyReplaceObj(uniqueEnemyFaceId(), true);
    return map;
}

Json SkillBaseFullScreenDan::scaleObject() const {
    // Either way, RIGHT ends with the target mirrored and the acting body not. When createMC()
    // flips the whole clip, the acting body's -1 cancels out, -1 times -1 being 1; when it does
    // not, the target takes the -1 itself.
    const bool turnTarget = direction() == SkillDirection::RIGHT && _params.noNeedToTurnDirection;
    const std::string& name = turnTarget ? _params.enemyMcReplaceName : _params.roleMcReplaceName;
    return Json::array({{{"name", name}, {"value", {{"scaleX", -1}}}}});
}

void SkillBaseFullScreenDan::createMC() {
    auto replace = replaceObj();
    const auto adjust = scaleObject();
    auto clip = importClip(XMLresUrl(), {PNGResUrl()}, &replace, &adjust, direction(), &_params.skillNameImages,
                           SkillDirection::RIGHT);
    if (!clip) return;
    const double r = Constants::RationScreenMin;
    clip->setFrameRate(_params.frameRate);
    clip->setScale(float(r));
    clip->setX(float(Constants::StageWidth >> 1));
    clip->setY(float(Constants::StageHeight >> 1));
    // Follows setScale(), whose value it negates; in the other order the sign would be lost.
    if (direction() == SkillDirection::RIGHT && !_params.noNeedToTurnDirection) clip->setScaleX(-clip->scaleX());
    if (showsDamage()) {
        _frames = clip->setEnterFrameFunc([this](int frame, frelk::ConvertedClip& shown) { onFrame(frame, shown); });
        _total.make(battleRes(), direction(), TotalDamageView::Layout::Single, uniqueEffect());
    }
    setMC(std::move(clip));
}

void SkillBaseFullScreenDan::onFrame(int frame, frelk::ConvertedClip& clip) {
    const int start = _params.textDamageStartFrame, frames = std::max(1, _params.textDamageFrames);
    // With start 2 and 5 frames, end is 7: a damage of 100 reads 20 at frame 2, 40 at frame 3 and
    // 100 at frame 6. With 0 frames, end equals start and the count is skipped.
    const int end = start + _params.textDamageFrames;
    const int damage = uniqueEnemyDamage();
    if (frame == _params.textDamageShowFrame) {
        if (auto* into = container()) _total.show(*into);
    } else if (frame >= start && frame < end) {
        _total.setNumber(int(double(damage) * (frame - start + 1) / frames));
    } else if (frame == end) {
        _total.setNumber(damage);
    } else if (frame > end) {
        const int left = clip.totalFrames() - end;
        // Fades linearly over the frames after end: with end 7 and 27 frames in all, frame 17
        // gives 0.5 and frame 27 gives 0.
        const double alpha = left > 0 ? std::max(0.0, 1.0 - double(frame - end) / left) : 0.0;
        _total.setAlpha(float(alpha));
    }
}

void SkillBaseFullScreenDan::stopProcess() {
    _frames.disconnect();
    _total.release();
    SkillBaseOneAni::stopProcess();
}

}  // namespace client::skills::base
