/*
 * Draws one side's hp and mp strips and turns falling values into card clips and, at hp 0, the
 * side's death. setMember has to come first for a contest, since it lays out the boundaries and
 * clips that setValue uses up; the totals must be set before setHp and setMp, which divide by
 * them. Clips wait in the FightCache stash and move onto a card when its turn comes. The death
 * animation is created at the first death and reused, and _deathPlay numbers each death so that a
 * late callback can tell it is out of date.
 */
#include "client/fight/skill/HpMpTrough.h"

#include "client/fight/FightCache.h"
#include "client/fight/FightTimeline.h"
#include "client/fight/cards/Frame.h"
#include "client/fight/skill/DieAni.h"
#include "client/ui/kit/Units.h"
#include "client/ui/kit/StagePixels.h"
#include "client/utils/Constants.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextureAtlas.h"

namespace client::fight::skill {

namespace {

void addPicture(engine::display::DisplayObjectContainer& to, const HpMpTrough::Atlas& atlas, const char* name) {
    auto& img = to.addChild(std::make_unique<engine::display::Image>(atlas ? atlas->getTexture(name) : nullptr));
    img.setScale(ui::kit::units::pictureScale());
    img.setTouchable(false);
}

}  // namespace

HpMpTrough::HpMpTrough(Atlas alats, Atlas dieAlats, std::string direct)
    : _alats(std::move(alats)), _dieAlats(std::move(dieAlats)), _direct(std::move(direct)) {
    setTouchable(false);
    addPicture(*this, _alats, "bg");
    _shp.holder = &addChild(std::make_unique<engine::display::Sprite>());
    addPicture(*_shp.holder, _alats, "hp");
    _smp.holder = &addChild(std::make_unique<engine::display::Sprite>());
    addPicture(*_smp.holder, _alats, "mp");
}

HpMpTrough::~HpMpTrough() = default;

void HpMpTrough::setMember(const Cards& members, const std::vector<Member>& membersData, const Atlas& alats) {
    for (Strip* strip : {&_shp, &_smp}) {
        strip->boundaries.clear();
        // The clips of the last contest that no card took are let go.
        for (auto& ref : strip->clips)
            if (auto* clip = ref.get(); clip && clip->parent() == &FightCache::instance().stash())
                clip->removeFromParent(true);
        strip->clips.clear();
        // Only a strip that setValue has cut carries a clip rectangle, so only that one needs
        // widening back to full.
        if (strip->cut)
            strip->holder->setClipRect(
                engine::display::Rectangle{ui::kit::StagePixels::px(6), 0, STRIP_WIDTH, STRIP_HEIGHT});
    }
    _hpWidth = _mpWidth = STRIP_WIDTH;
    hideDeath();
    _deathShown = false;
    // Makes a delayed completion still waiting from the last contest fail its number check in die.
    ++_deathPlay;
    _members.clear();
    for (auto* card : members) _members.emplace_back(card);
    _shp.frames = alats ? alats->getTextures("hp_") : decltype(_shp.frames){};
    _smp.frames = alats ? alats->getTextures("mp_") : decltype(_smp.frames){};
    std::int64_t hpBelow = 0, mpBelow = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // A card without a data entry counts as 0 hp and 0 mp, so it gets the same boundary as the
        // card after it.
        const Member data = i < membersData.size() ? membersData[i] : Member{};
        _shp.boundaries.push_back(hpBelow);
        _smp.boundaries.push_back(mpBelow);
        hpBelow += data.hp;
        mpBelow += data.mp;
        for (Strip* strip : {&_shp, &_smp}) {
            auto clip = std::make_unique<engine::display::MovieClip>(strip->frames, DEPLETE_FPS);
            clip->setLoop(false);
            clip->setScale(ui::kit::units::pictureScale());
            clip->setTouchable(false);
            if (strip == &_shp) {
                clip->setX(ui::kit::StagePixels::px(-24));
                clip->setY(ui::kit::StagePixels::px(-8));
            }
            // Kept in the stash until its card shows it.
            strip->clips.emplace_back(&FightCache::instance().adopt(std::move(clip)));
        }
    }
}

// Sets the current value to full as well, but leaves the strip's width alone and cannot start a
// death.
void HpMpTrough::setHpTotal(std::int64_t value) {
    _hpTotal = value;
    _hp = value;
}

void HpMpTrough::setMpTotal(std::int64_t value) {
    _mpTotal = value;
    _mp = value;
}

void HpMpTrough::setOnComplete(std::function<void()> onComplete) {
    // The copy kept here serves a death animation created later, and the timed fallback in die
    // when there is no atlas.
    _onComplete = std::move(onComplete);
    if (DieAni* die = _dieMC.get()) die->setOnComplete(_onComplete);
}

void HpMpTrough::setHp(double value) {
    // The fraction is cut off, so 0.9 already counts as 0 and starts the death.
    _hp = std::int64_t(value);
    setValue(_shp, _hp, _hpTotal, _hpWidth, "hp");
    if (_hp <= 0) die();
}

void HpMpTrough::setMp(double value) {
    _mp = std::int64_t(value);
    setValue(_smp, _mp, _mpTotal, _mpWidth, "mp");
}

void HpMpTrough::setValue(Strip& strip, std::int64_t value, std::int64_t total, float& width, const char* what) {
    // 30 of 60 gives 127.5; a total of 0 gives an empty strip instead of a division by zero.
    width = total <= 0 ? 0.f : float(STRIP_WIDTH * double(value) / double(total));
    strip.cut = true;
    strip.holder->setClipRect(engine::display::Rectangle{ui::kit::StagePixels::px(6), 0, width, STRIP_HEIGHT});
    // Boundaries are used from the back, at most one per call, so a value that jumps past several
    // marks one card now and the others on later calls.
    if (strip.boundaries.empty() || value > strip.boundaries.back()) return;
    strip.boundaries.pop_back();
    // Cards are marked from the front: with three members and boundaries 0, 10, 30, a value of 30
    // removes the last one and gives 3 - 2 - 1 = 0, the first card; reaching 10 gives card 1,
    // reaching 0 card 2.
    const std::size_t k = _members.size() - strip.boundaries.size() - 1;
    cards::Frame* card = k < _members.size() ? _members[k].get() : nullptr;
    engine::display::MovieClip* clip = k < strip.clips.size() ? strip.clips[k].get() : nullptr;
    // The cards are held by reference and may be gone; the boundary is used up all the same, so
    // the count stays in step.
    if (!card) return;
    FightTimeline::record(std::string("anim HpMpTrough mark ") + what + " " + card->place());
    card->setLink(true);
    if (!clip) return;
    FightCache::moveInto(*clip, *card);
    card->unflatten();
    clip->setVisible(true);
    clip->stop();
    clip->play();
    FightCache::juggler().add(*clip);
}

void HpMpTrough::die() {
    auto* container = parent();
    DieAni* die = _dieMC.get();
    if (!die && _dieAlats && container) {
        die = &container->addChild(std::make_unique<DieAni>(*_dieAlats, ui::kit::units::pictureScale()));
        _dieMC = die;
        if (_onComplete) die->setOnComplete(_onComplete);
    }
    // setHp comes here on every call at 0 or below; the flag keeps the record to one per contest.
    if (!_deathShown) FightTimeline::record("anim HpMpTrough death " + std::to_string(team()));
    _deathShown = true;
    const int play = ++_deathPlay;
    if (!die) {
        // Without the death atlas the side still dies on time: the completion follows when
        // the animation's would, once.
        FightCache::juggler().delayCall(
            *this,
            [this, play] {
                // If this death was number 3 and setMember or another die has raised the count to
                // 4, the call does nothing.
                if (play != _deathPlay || !_onComplete) return;
                auto done = std::move(_onComplete);
                _onComplete = nullptr;
                done();
            },
            DieAni::COMPLETE_AT);
        return;
    }
    const float w = float(utils::Constants::StageWidth);
    const float h = float(utils::Constants::StageHeight);
    if (_direct == DIRECT_DOWN) {
        // Both scales at -1 turn the picture half round its origin, so it extends left and up from
        // there; the origin therefore goes to the right edge.
        die->setScaleX(-1);
        die->setScaleY(-1);
        die->setX(w);
    } else {
        die->setX(0);
    }
    die->setY(h * 0.5f);
    // A reused animation may still hang in another container; if it is already in this one, it
    // only moves to the top.
    if (container && die->parent() != container)
        FightCache::moveInto(*die, *container);
    else if (container)
        container->setChildIndex(*die, container->numChildren() - 1);
    die->setVisible(true);
    die->play();
    FightCache::juggler().add(*die);
}

DieAni* HpMpTrough::dieAni() const { return _dieMC.get(); }

void HpMpTrough::hideDeath() {
    // The node stays where it is for the next death. Off the juggler it gets no more time from it,
    // so a completion not yet called does not fire.
    if (DieAni* die = _dieMC.get()) {
        FightCache::juggler().remove(*die);
        die->setVisible(false);
    }
}

}  // namespace client::fight::skill
