/*
 * Plays one clip through once and lets its completion trigger the standard end. initRes makes the
 * clip only if the atlas has frames; without it play goes straight to that end.
 */
#include "client/fight/skill/SkillQun.h"

#include <cmath>
#include <string>

#include "client/fight/cards/Frame.h"
#include "client/fight/skill/ClipSkillTable.h"
#include "client/utils/Constants.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextureAtlas.h"

namespace client::fight::skill {

SkillQun::SkillQun() : SkillBase("SkillQun") { setResurl(GROUP_SKILL_ATLAS); }

void SkillQun::initRes() {
    if (!_atlas) return;
    auto frames = _atlas->getTextures(std::string(GROUP_SKILL_ATLAS) + "_");
    if (frames.empty()) return;
    _clip = &makeClip(std::move(frames), FPS, SCALE_X, SCALE_Y);
    // Rounded down to a whole position: a stage of 480 and a clip of 301 give 89.5, so x is 89.
    _clip->setX(std::floor((float(utils::Constants::StageWidth) - _clip->width()) / 2));
    onClipComplete(*_clip, [this] {
        // The listener outlives a single play, so a completion for a clip that clear has already
        // hidden must not cause hits.
        if (!_clip->visible()) return;
        stopClip(*_clip);
        record("sweep end");
        onPlayed();
    });
}

void SkillQun::play(cards::Frame& attacker, const Cards& injuredes, const Damages& damageData, bool rotation) {
    // Has to come first, since target(0) reads the list it fills.
    SkillBase::play(attacker, injuredes, damageData, rotation);
    cards::Frame* first = target(0);
    if (!_clip) {
        record("no sweep");
        onPlayed();
        return;
    }
    _clip->setY(rotation && first ? first->y() : y());
    record("sweep y " + std::to_string(int(std::lround(_clip->y()))));
    startClip(*_clip);
}

void SkillQun::clearShown() {
    if (_clip) stopClip(*_clip);
}

}  // namespace client::fight::skill
