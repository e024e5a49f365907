/*
 * Reveals the caller's card over a picture stretched to the stage. The picture is placed before
 * the base class builds the clip, and a callback on that clip's frames then lowers the picture's
 * opacity to zero. Disposing of the effect removes the picture and disconnects the callback before
 * the base class cleans up.
 */
#include "client/skills/effects/uieffects/EffectZhaoMu.h"

#include <algorithm>

#include "client/common/KLUtil.h"
#include "client/frelk/ConvertedClip.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace client::skills::effects::uieffects {

using client::utils::Constants;

EffectZhaoMu::EffectZhaoMu(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {
    useBackgroundWidthColor();
}

EffectZhaoMu::~EffectZhaoMu() { removePicture(); }

double EffectZhaoMu::positionY() const { return Constants::StageHeight * 0.5 - 100 * Constants::RationScreenHeight; }

std::vector<battle::BattleResNeed> EffectZhaoMu::resNeedVec() const {
    auto needs = EffectBase::resNeedVec();
    addPair(needs, BACKGROUND);
    return needs;
}

EffectBase::ReplaceMap EffectZhaoMu::replaceObj() {
    ReplaceMap map;
    // The card is moved out of the data into the map; when there is none to take, no entry is
    // written for the symbol.
    if (auto card = data().takeDisplay()) map["chuanyuan"] = std::move(card);
    // An empty sprite takes this symbol's place, so nothing is drawn for it.
    map["guang"] = std::make_unique<engine::display::Sprite>();
    return map;
}

void EffectZhaoMu::createMC() {
    removePicture();
    const auto atlas = pairAtlas(BACKGROUND);
    auto* into = container();
    if (auto image = atlas && into ? common::KLUtil::getImage("zhaomu_beijing", atlas) : nullptr) {
        image->setPosition(0, 0);
        image->setWidth(float(Constants::StageWidth));
        image->setHeight(float(Constants::StageHeight));
        const auto* backdrop = backgroundImage();
        // The picture goes directly above the backdrop, at index 1 when the backdrop is at 0. If
        // the container holds no backdrop it goes to the very bottom.
        const int at = backdrop && backdrop->parent() == into ? into->getChildIndex(*backdrop) + 1 : 0;
        _picture = &into->addChildAt(std::move(image), at);
    }
    // The callback is attached after this call because it needs the clip that mc() returns.
    EffectBase::createMC();
    if (auto* clip = mc())
        _enterFrame = clip->setEnterFrameFunc([this](int frame, frelk::ConvertedClip&) { onEnterFrame(frame); });
}

void EffectZhaoMu::onEnterFrame(int frame) {
    if (frame <= FADE_AFTER) return;
    // Frames 18, 19, 20 and 21 give 0.75, 0.5, 0.25 and 0. The lower bound matters if frames are
    // skipped: 23 would otherwise give -0.5.
    const double alpha = std::max(0.0, 1 - 0.25 * (frame - FADE_AFTER));
    if (auto* picture = _picture.get()) picture->setAlpha(float(alpha));
    // Only the callback ends here; the picture stays in the container, fully transparent, until
    // removePicture runs.
    if (alpha <= 0) _enterFrame.disconnect();
}

void EffectZhaoMu::removePicture() {
    if (auto* picture = _picture.get()) picture->dispose();
    _picture.reset();
}

void EffectZhaoMu::dispose() {
    removePicture();
    _enterFrame.disconnect();
    EffectBase::dispose();
}

engine::display::Image* EffectZhaoMu::picture() const { return _picture.get(); }

}  // namespace client::skills::effects::uieffects
