/*
 * Plays one row of the clip table as a skill: initRes() cuts the atlas into frames and builds what
 * can be reused, play() picks one of the play methods by the row's special and placement, and
 * those place the clips or pictures and start them. Each path finishes in end(), reached from a
 * clip's completion or a tween's, and end() goes on to onPlayed(), which clears the screen before
 * handing over. The shared clip and the thrown pictures survive from play to play, so each play
 * resets the rotation, scale or pivot it depends on before it measures them.
 */
#include "client/fight/skill/ClipSkill.h"

#include <cmath>
#include <numbers>
#include <string>

#include "client/fight/cards/Frame.h"
#include "client/fight/skill/ClipSkillTable.h"
#include "client/ui/kit/Units.h"
#include "client/ui/kit/StagePixels.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/Tween.h"

namespace client::fight::skill {

namespace {

using Row = ClipSkillRow;
constexpr float HALF_TURN = float(std::numbers::pi);
constexpr float DEG = float(std::numbers::pi / 180);

// Rounds to whole numbers, halves away from zero: 12.5 and -3.2 give "13,-3".
std::string at(float x, float y) {
    return std::to_string(int(std::lround(x))) + "," + std::to_string(int(std::lround(y)));
}

}  // namespace

// The row is kept by reference, so it has to outlive the skill; the entries of the static table
// do.
ClipSkill::ClipSkill(const ClipSkillRow& row) : SkillBase(row.className), _row(row) { setResurl(row.atlasKey); }

// Each early return leaves the clip, the frame list and the picture unset as far as they were not
// yet filled, and play() takes all three being unset as having nothing to show.
void ClipSkill::initRes() {
    if (!_atlas) return;
    if (_row.special == Row::Special::PICTURE_PER_TARGET) {
        _pictureTexture = _atlas->getTexture(std::string(_row.atlasKey) + "_1");
        return;
    }
    Frames frames = _atlas->getTextures(_row.prefix());
    if (frames.empty()) return;
    if (_row.framesTwice) {
        // The copy is needed because a vector may not insert a range of its own elements: growing
        // could move them while they are read.
        const Frames once = frames;
        frames.insert(frames.end(), once.begin(), once.end());
    }
    if (_row.special == Row::Special::CLIP_THEN_THROW) {
        // The eleventh frame is the one thrown, or the last if there are fewer: 8 frames give
        // index 7.
        _pictureTexture = frames[std::min<std::size_t>(10, frames.size() - 1)];
    } else if (_row.special == Row::Special::THROW_THEN_CLIP) {
        // The first frame is the flying picture and the rest make the clip. A lone frame serves as
        // both, so the clip is never left without frames.
        _pictureTexture = frames.front();
        if (frames.size() > 1) frames.erase(frames.begin());
    }
    // These rows get no shared clip; the frames wait here for playEach() to build one clip per
    // target.
    if (_row.placement == Row::Placement::EACH_TARGET) {
        _vt = std::move(frames);
        return;
    }
    _mc = &makeClip(std::move(frames), _row.fps, ui::kit::units::pictureScale(float(_row.scaleX)),
                    ui::kit::units::pictureScale(float(_row.scaleY)));
    // Set once and used by every later play of this clip. It also ends a flying play, whose tween
    // has no completion of its own. A completion that arrives while the clip is hidden belongs to
    // no running play and is dropped.
    onClipComplete(*_mc, [this] {
        if (!_mc->visible()) return;
        if (_row.special == Row::Special::CLIP_THEN_THROW)
            throwAfterClip();
        else
            end();
    });
}

// Reads the size of the shown object as it is now, so a change of scale or rotation must come
// before this call. The attacker's size stands for every card, and a null card leaves its point at
// 0,0.
ClipPlacement::Input ClipSkill::placeInput(const engine::display::DisplayObject& shown, const cards::Frame* on) const {
    ClipPlacement::Input in;
    in.u = ui::kit::units::pictureScale();
    in.fullWidth = float(utils::Constants::StageWidth);
    in.stageHeight = float(utils::Constants::StageHeight);
    const cards::Frame* card = attacker();
    in.cardWidth = card ? card->frameWidth() : 0;
    in.cardHeight = card ? card->frameHeight() : 0;
    in.clipWidth = shown.width();
    in.clipHeight = shown.height();
    in.team2Acts = _rotation;
    if (card) in.attacker = {card->x(), card->y()};
    if (on) in.target = {on->x(), on->y()};
    if (const cards::Frame* last = target(targetCount() - 1)) in.lastTarget = {last->x(), last->y()};
    return in;
}

void ClipSkill::show(engine::display::MovieClip& clip, const ClipPlacement::Result& place) {
    clip.setRotation(place.turned ? HALF_TURN : 0);
    clip.setX(place.x);
    clip.setY(place.y);
    startClip(clip);
}

void ClipSkill::recordAt(const std::string& what, const engine::display::DisplayObject& shown) {
    record(what + " " + at(shown.x(), shown.y()) + (shown.rotation() != 0 ? " turned" : ""));
}

void ClipSkill::play(cards::Frame& attacker, const Cards& injuredes, const Damages& damageData, bool rotation) {
    SkillBase::play(attacker, injuredes, damageData, rotation);
    // end() ignores every call after the first, so without this reset a second play could not
    // finish.
    _ending = false;
    // Only the clips laid over the field by the screen alone can play without a target.
    const bool byScreen =
        (_row.placement == Row::Placement::ACROSS_FIELD || _row.placement == Row::Placement::OVER_ROW) &&
        _row.team1.anchor != Row::Anchor::LAST_TARGET;
    const bool pictures = _mc || !_vt.empty() || _pictureTexture;
    // The base version is called by name to skip the override here: nothing has been shown that
    // would need clearing.
    if (!pictures || (!byScreen && targetCount() == 0)) {
        record(pictures ? "no target" : "no clip");
        SkillBase::onPlayed();
        return;
    }
    // These three need steps of their own. The other specials leave the path to the placement
    // below and only change a detail of it.
    switch (_row.special) {
        case Row::Special::CLIP_THEN_THROW:
            playClipThenThrow();
            return;
        case Row::Special::THROW_THEN_CLIP:
            playThrowThenClip();
            return;
        case Row::Special::PICTURE_PER_TARGET:
            playPicturePerTarget();
            return;
        default:
            break;
    }
    if (_row.placement == Row::Placement::EACH_TARGET)
        playEach();
    else if (_row.placement == Row::Placement::FLYING)
        playFlying();
    else
        playOne();
}

// The last play may have left the clip turned, so it is set upright before placeInput() measures
// it.
void ClipSkill::playOne() {
    _mc->setRotation(0);
    show(*_mc, ClipPlacement::place(_row, placeInput(*_mc, target(0))));
    recordAt("clip", *_mc);
}

// Builds new clips for each play and lists them in _mcs, from which clearShown() destroys them.
void ClipSkill::playEach() {
    for (std::size_t i = 0; i < targetCount(); ++i) {
        cards::Frame* card = target(i);
        if (!card) continue;
        auto& clip = makeClip(_vt, _row.fps, ui::kit::units::pictureScale(float(_row.scaleX)),
                              ui::kit::units::pictureScale(float(_row.scaleY)));
        _mcs.push_back(&clip);
        show(clip, ClipPlacement::place(_row, placeInput(clip, card)));
        recordAt("clip " + card->place(), clip);
    }
    // With every target missing no clip would ever complete, so the play has to finish here.
    if (_mcs.empty()) {
        SkillBase::onPlayed();
        return;
    }
    // Only the last clip reports; its end stops every clip of this play.
    onClipComplete(*_mcs.back(), guarded([this] { end(); }));
    // The hits are shown now, which is why onPlayed() only schedules the hand-over for such a row.
    if (_row.special == Row::Special::HITS_AT_START) hitAll();
}

void ClipSkill::playFlying() {
    _mc->setRotation(0);
    const bool grow = _row.special == Row::Special::GROW_IN_FLIGHT;
    _mc->setScaleX(ui::kit::units::pictureScale(float(_row.scaleX)));
    _mc->setScaleY(ui::kit::units::pictureScale(float(_row.scaleY)));
    // The end is worked out at full size and the start, below, at the shrunken size, so that the
    // clip is centred on both cards. With a card 100 wide and a clip 100 wide, the clip starts 35
    // in from the attacker's left edge, being 30 wide, and ends flush with the target's.
    const ClipPlacement::Result endAt = ClipPlacement::flightEnd(_row, placeInput(*_mc, target(0)));
    if (grow) {
        _mc->setScaleX(_mc->scaleX() * 0.3f);
        _mc->setScaleY(_mc->scaleY() * 0.3f);
    }
    show(*_mc, ClipPlacement::place(_row, placeInput(*_mc, target(0))));
    recordAt("fly from", *_mc);
    auto& tween = juggler().tween(*_mc, _row.tweenSeconds).moveTo(endAt.x, endAt.y);
    if (grow)
        tween.animate("scaleX", ui::kit::units::pictureScale(float(_row.scaleX)))
            .animate("scaleY", ui::kit::units::pictureScale(float(_row.scaleY)));
    record("fly to " + at(endAt.x, endAt.y));
}

// Grows the pool on demand and never shrinks it: asking for index 2 with one picture present adds
// two. New pictures stay hidden until a play shows them.
engine::display::Image& ClipSkill::picture(std::size_t index) {
    while (_attackTmgs.size() <= index) {
        auto& img = addChild(std::make_unique<engine::display::Image>(_pictureTexture));
        img.setScale(ui::kit::units::pictureScale(float(_row.scaleX)));
        img.setTouchable(false);
        img.setVisible(false);
        _attackTmgs.push_back(&img);
    }
    return *_attackTmgs[index];
}

void ClipSkill::playClipThenThrow() {
    cards::Frame* from = attacker();
    engine::display::Image& img = picture(0);
    // The picture waits hidden at the attacker's corner; throwAfterClip() shows it and starts the
    // flight from there.
    img.setX(from->x());
    img.setY(from->y());
    img.setVisible(false);
    _mc->setRotation(0);
    const auto c = ClipPlacement::centred({from->x(), from->y()}, from->frameWidth(), from->frameHeight(), _mc->width(),
                                          _mc->height());
    show(*_mc, {c.x, c.y, false});
    recordAt("clip", *_mc);
}

// Runs from the shared clip's completion. The clip is stopped first so that only the picture is
// seen, and a missing target ends the play at once, since no tween would do it.
void ClipSkill::throwAfterClip() {
    stopClip(*_mc);
    cards::Frame* to = target(0);
    if (!to || _attackTmgs.empty()) {
        end();
        return;
    }
    engine::display::Image& img = *_attackTmgs.front();
    img.setVisible(true);
    record("throw to " + at(to->x(), to->y()));
    juggler().tween(img, _row.tweenSeconds).moveTo(to->x(), to->y()).onComplete(guarded([this] { end(); }));
}

void ClipSkill::playThrowThenClip() {
    cards::Frame* from = attacker();
    cards::Frame* to = target(0);
    engine::display::Image& img = picture(0);
    img.setRotation(0);
    const float scale = ui::kit::units::pictureScale(float(_row.scaleX));
    const float w = 400 * scale;
    const float clipW = _mc ? (_mc->setRotation(0), _mc->width()) : 0;
    const float clipH = _mc ? _mc->height() : 0;
    img.setX(from->x() + (from->frameWidth() - w) / 2);
    img.setY(from->y() + (from->frameHeight() - clipH) / 2);
    float endX = to->x() + (to->frameWidth() - w) / 2;
    float endY = to->y() + (to->frameHeight() - clipH) / 2 - ui::kit::StagePixels::px(100);
    // For team 1 everything is turned half round, so corners move to the opposite side. The end
    // height first went up by 100 px; adding 200 px with the clip's height makes it 100 px down
    // instead, mirroring the other team's.
    if (!_rotation) {
        img.setX(img.x() + clipW);
        img.setY(img.y() + clipH);
        endX += w;
        endY += clipH + ui::kit::StagePixels::px(200);
        img.setRotation(HALF_TURN);
        if (_mc) _mc->setRotation(HALF_TURN);
    }
    img.setVisible(true);
    // The clip is put at the landing point now but starts only when the picture arrives; its own
    // completion then ends the play.
    if (_mc) {
        _mc->setX(endX);
        _mc->setY(endY);
    }
    recordAt("throw from", img);
    record("throw to " + at(endX, endY));
    juggler().tween(img, _row.tweenSeconds).moveTo(endX, endY).onComplete(guarded([this] {
        _attackTmgs.front()->setVisible(false);
        if (!_mc) {
            end();
            return;
        }
        startClip(*_mc);
        recordAt("clip", *_mc);
    }));
}

void ClipSkill::playPicturePerTarget() {
    cards::Frame* from = attacker();
    // Cannot wrap below zero, because play() has already turned away a thrown row without targets.
    const std::size_t last = targetCount() - 1;
    for (std::size_t i = 0; i < targetCount(); ++i) {
        cards::Frame* to = target(i);
        engine::display::Image& img = picture(i);
        // Pictures are reused, so rotation and pivot are cleared first; w and h are then those of
        // the upright picture.
        img.setRotation(0);
        img.setPivotX(0);
        img.setPivotY(0);
        const float w = img.width(), h = img.height();
        img.setPivotX(w / 2);
        img.setPivotY(h / 2);
        img.setRotation(30 * DEG);
        float x = from->x() + (from->frameWidth() - w) / 2;
        float y = from->y() + (from->frameHeight() - h) / 2;
        if (_rotation) {
            x += w;
            y += h;
            img.setRotation(210 * DEG);
        }
        img.setX(x);
        img.setY(y);
        img.setVisible(true);
        // A missing target makes its picture fly to where it already is. The tween still runs, so
        // the play ends even if that target is the last.
        const float toX = to ? to->x() + (to->frameWidth() - w) / 2 : x;
        const float toY = to ? to->y() + (to->frameHeight() - h) / 2 : y;
        record("throw " + std::to_string(i) + " to " + at(toX, toY));
        auto& tween = juggler().tween(img, _row.tweenSeconds, "easeInBack").moveTo(toX, toY);
        // All flights take the same time, so the last one can report for all.
        if (i == last) tween.onComplete(guarded([this] { end(); }));
    }
}

void ClipSkill::end() {
    if (_ending) return;
    // Set before the clean-up, so that a call coming back in while things are being stopped does
    // nothing.
    _ending = true;
    onPlayed();
}

void ClipSkill::onPlayed() {
    clearShown();
    record("end");
    if (_row.special == Row::Special::HITS_AT_START)
        handOverAfter(HAND_OVER_SECONDS);
    else
        SkillBase::onPlayed();
}

// Kept objects are reset and hidden, per-target clips destroyed. Removing the tweens also keeps a
// flight cut short from completing into a later play.
void ClipSkill::clearShown() {
    if (_mc) {
        juggler().removeTweens(*_mc);
        stopClip(*_mc);
        // A growing flight may stop at any scale from 0.3 of full size upwards, so full size is
        // restored.
        _mc->setScaleX(ui::kit::units::pictureScale(float(_row.scaleX)));
        _mc->setScaleY(ui::kit::units::pictureScale(float(_row.scaleY)));
    }
    for (auto* clip : _mcs) {
        // The juggler has to let go of the clip before it is destroyed, or it would go on
        // advancing a dead object.
        juggler().remove(*clip);
        clip->removeFromParent(true);
    }
    _mcs.clear();
    for (auto* img : _attackTmgs) {
        juggler().removeTweens(*img);
        img->setVisible(false);
    }
}

}  // namespace client::fight::skill
