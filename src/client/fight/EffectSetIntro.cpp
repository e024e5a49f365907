/*
 * Plays the four fight banners by passing each call on to one effect set, whose entry order
 * matches the banner indexes of FightIntro.
 */
#include "client/fight/EffectSetIntro.h"

#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/EffectSet.h"

namespace client::fight {

using skills::effects::EffectFactory;
using skills::effects::EffectSet;

// The position in this list is the banner index: startByIndex(2) starts KEY_RoundStart with data
// 1, the banner of round two. Reordering the entries would change which banner the page gets.
EffectSetIntro::EffectSetIntro(engine::display::DisplayObjectContainer& container)
    : _set(std::make_unique<EffectSet>(std::vector<EffectSet::Entry>{{EffectFactory::KEY_FightStart},
                                                                     {EffectFactory::KEY_RoundStart, 0},
                                                                     {EffectFactory::KEY_RoundStart, 1},
                                                                     {EffectFactory::KEY_RoundStart, 2}},
                                       &container)) {}

EffectSetIntro::~EffectSetIntro() = default;

engine::core::Connection EffectSetIntro::loadRes(std::function<void()> done) {
    // The set owns the callback: it is silent once the set is cleared or gone.
    _set->loadRes(std::move(done));
    // An empty connection: dropping it cancels nothing, clear() does.
    return {};
}

void EffectSetIntro::startByIndex(int index) { _set->startByIndex(index); }

void EffectSetIntro::setOnEffectStop(std::function<void(int index)> stop) {
    _set->setFuncOneEffectStop(std::move(stop));
}

void EffectSetIntro::clear() { _set->clear(); }

}  // namespace client::fight
