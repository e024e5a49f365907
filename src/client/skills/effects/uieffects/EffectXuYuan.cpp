/*
 * Plays the prayer clip over a full-stage picture that is managed apart from the clip. The faces'
 * atlases and the backdrop's files are requested first, the faces and the count then become symbol
 * replacements, and starting the effect puts the picture into the container before the base class
 * starts. The container holds the picture while _picture only refers to it, so start, stop and
 * destruction all go through removePicture.
 */
#include "client/skills/effects/uieffects/EffectXuYuan.h"

#include <algorithm>

#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/skills/battle/BattleRes.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextureAtlas.h"

namespace client::skills::effects::uieffects {

using client::utils::Constants;

namespace {

struct Copy {
    const char* symbol;
    const char* face;
    float alpha;
};

// The first two faces fill four symbols each, one opaque and three ever fainter down to 0.2; the
// third face fills a single opaque one. Each symbol needs an entry of its own because a display
// object is moved into the map and cannot be shared.
constexpr Copy COPIES[] = {
    {"rw02", "face1", 1},      {"rw022", "face1", 0.68f}, {"rw023", "face1", 0.39f},
    {"rw024", "face1", 0.2f},  {"rw01", "face2", 1},      {"rw012", "face2", 0.68f},
    {"rw013", "face2", 0.39f}, {"rw014", "face2", 0.2f},  {"rw020", "face3", 1},
};

}  // namespace

EffectXuYuan::EffectXuYuan(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {}

EffectXuYuan::~EffectXuYuan() { removePicture(); }

double EffectXuYuan::scale() const { return Constants::RationScreenMax; }

const char* EffectXuYuan::countPicture(int count) {
    switch (count) {
        case 5:
            return "wu";
        case 10:
            return "shi";
        default:
            return "yi";
    }
}

std::vector<battle::BattleResNeed> EffectXuYuan::resNeedVec() const {
    auto needs = EffectBase::resNeedVec();
    needs.emplace_back(battle::BattleResNeed::TYPE_BITMAP, BACKGROUND_ATF);
    needs.emplace_back(battle::BattleResNeed::TYPE_XML, BACKGROUND_XML);
    for (const char* face : {"face1", "face2", "face3"}) {
        // The same face may be given more than once, so a need equal to one already listed is
        // skipped: with ids 7, 7 and 9 the second 7 adds nothing.
        battle::BattleResNeed need(battle::BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(data().intAt(face)));
        if (std::find(needs.begin(), needs.end(), need) == needs.end()) needs.push_back(std::move(need));
    }
    return needs;
}

EffectBase::ReplaceMap EffectXuYuan::replaceObj() {
    ReplaceMap map;
    for (const Copy& copy : COPIES) {
        auto face = getFaceIconReplaceObj(data().intAt(copy.face), true, true);
        // On the picture: the clip's frames set the holder's own opacity in every frame.
        if (face->numChildren() > 0) face->getChildAt(0)->setAlpha(copy.alpha);
        map[copy.symbol] = std::move(face);
    }
    // The count pictures come from a hook and are not among the needs listed above. With the hook
    // unset, or no atlas returned, "sz" still gets its holder, without a picture.
    const auto& hook = croe::GameHandle::getInstance().data().hooks.xuyuanCountAtlas;
    const auto counts = hook ? hook() : nullptr;
    auto count = counts ? common::KLUtil::getImage(countPicture(data().intAt("count")), counts) : nullptr;
    if (count) count->setPosition(-12, -10);
    map["sz"] = holder(std::move(count), false);
    return map;
}

void EffectXuYuan::startProcess() {
    // Clears the picture of an earlier start, so that starting twice does not leave two of them in
    // the container.
    removePicture();
    auto* res = battleRes();
    const auto atlas = res ? res->getAtlasByPNGXML(BACKGROUND_ATF, BACKGROUND_XML) : nullptr;
    auto* into = container();
    if (auto image = atlas && into ? common::KLUtil::getImage("xuyuanbg", atlas) : nullptr) {
        const float w = image->width(), h = image->height();
        if (w > 0 && h > 0) {
            // The larger ratio makes the picture cover the stage, and the excess is split evenly:
            // 500 by 500 on a stage of 1000 by 600 is scaled by 2, giving x 0 and y -200.
            const float s = std::max(float(Constants::StageWidth) / w, float(Constants::StageHeight) / h);
            image->setScaleX(s);
            image->setScaleY(s);
            image->setX((float(Constants::StageWidth) - w * s) * 0.5f);
            image->setY((float(Constants::StageHeight) - h * s) * 0.5f);
        }
        _picture = &into->addChild(std::move(image));
    }
    // The picture is added before this call so that children appended to the container afterwards
    // are drawn over it.
    EffectBase::startProcess();
}

void EffectXuYuan::stopProcess() {
    EffectBase::stopProcess();
    removePicture();
}

void EffectXuYuan::removePicture() {
    // Disposes through the reference and then empties it, so a second call, such as the
    // destructor's after a stop, finds nothing to dispose.
    if (auto* picture = _picture.get()) picture->dispose();
    _picture.reset();
}

engine::display::Image* EffectXuYuan::picture() const { return _picture.get(); }

}  // namespace client::skills::effects::uieffects
