#include "client/skills/effects/EffectSet.h"

#include "client/skills/battle/BattleRes.h"
#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "engine/core/Graveyard.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Juggler.h"

namespace client::skills::effects {

EffectSet::EffectSet(std::vector<Entry> keys, engine::display::DisplayObjectContainer* container)
    : _aryEffectKey(std::move(keys)), _container(container), _battleRes(std::make_unique<battle::BattleRes>()) {
    createEffects();
}

EffectSet::~EffectSet() {
    // Destroyed is not cleared: nobody hears of the effects that stop now.
    _funcOneEffectStop = nullptr;
    _resOkFunc = nullptr;
    releaseEffects(true);
}

void EffectSet::createEffects() {
    if (refused()) return;
    releaseEffects(true);
    const engine::core::NodeRef<EffectSet> self(this);
    for (const Entry& entry : _aryEffectKey) {
        auto effect = EffectFactory::createEffect(entry.effectKey, entry.data, _battleRes.get());
        effect->setContainer(_container.get());
        effect->setStopFunc([self](base::SkillBase& stopped) {
            if (EffectSet* set = self.get()) set->oneEffectStopHandler(stopped);
        });
        _vecEffects.push_back(std::move(effect));
    }
}

void EffectSet::releaseEffects(bool silently) {
    auto effects = std::move(_vecEffects);
    _vecEffects.clear();
    for (auto& effect : effects) {
        if (!effect) continue;
        if (silently) effect->setStopFunc(nullptr);
        base::SkillBase::release(std::move(effect));
    }
}

void EffectSet::loadRes(std::function<void()> onLoaded) {
    if (refused()) return;
    _resOkFunc = std::move(onLoaded);
    _battleRes->clear();
    for (const auto& effect : _vecEffects)
        for (const auto& need : effect->resNeedVec()) _battleRes->addRes(need.type, need.resUrl);
    _battleRes->setOkFunc([this] { onResLoaded(); });
    const engine::core::NodeRef<EffectSet> self(this);
    _inLoadRes = true;
    _loadedInCall = false;
    _battleRes->startLoad();
    if (!self.get()) return;
    _inLoadRes = false;
    if (!_loadedInCall) return;
    // Everything was known within the call (nothing to read, or no file there): the screen
    // hears of it on the next frame, as it would of any load.
    if (auto* clock = base::SkillBase::frameClockOf(_container.get()))
        clock->delayCall(
            *this, [this] { onResLoaded(); }, 0);
    else
        onResLoaded();
}

void EffectSet::onResLoaded() {
    if (_inLoadRes) {
        _loadedInCall = true;
        return;
    }
    if (refused()) return;
    if (auto onLoaded = _resOkFunc) onLoaded();
}

EffectBase* EffectSet::effectAt(int index) const {
    return index >= 0 && index < int(_vecEffects.size()) ? _vecEffects[std::size_t(index)].get() : nullptr;
}

void EffectSet::startByIndex(int index) {
    if (refused()) return;
    EffectBase* effect = effectAt(index);
    if (!effect) return;
    if (effect->running()) {
        const engine::core::NodeRef<EffectSet> self(this);
        effect->stop();
        // The stop callback may have cleared or dropped the set.
        if (!self.get() || refused() || effectAt(index) != effect) return;
    }
    effect->gotoAndStop(1);
    effect->start();
}

void EffectSet::startByEffectKey(int key) {
    for (std::size_t i = 0; i < _vecEffects.size(); ++i)
        if (_vecEffects[i] && _vecEffects[i]->effectKey() == key) return startByIndex(int(i));
}

void EffectSet::stop(int index) {
    if (refused()) return;
    if (EffectBase* effect = effectAt(index)) effect->stop();
}

void EffectSet::stopAll() {
    const engine::core::NodeRef<EffectSet> self(this);
    for (int i = 0; self.get() && !refused() && i < int(_vecEffects.size()); ++i) stop(i);
}

void EffectSet::clear() {
    if (refused()) return;
    _clearing = true;
    const engine::core::NodeRef<EffectSet> self(this);
    // Disposed in list order; a running one reports its stop, by its index, first.
    for (std::size_t i = 0; i < _vecEffects.size(); ++i) {
        if (_vecEffects[i]) _vecEffects[i]->dispose();
        // A stop callback that destroys the set has had every effect released with it.
        if (!self.get()) return;
    }
    releaseEffects(true);
    _battleRes->clear();
    _resOkFunc = nullptr;
    _clearing = false;
    _cleared = true;
}

void EffectSet::oneEffectStopHandler(base::SkillBase& effect) {
    int index = -1;
    for (std::size_t i = 0; i < _vecEffects.size(); ++i)
        if (_vecEffects[i].get() == &effect) index = int(i);
    if (index < 0) return;
    // Called last: the callback may start effects, clear the set or drop it.
    if (auto callback = _funcOneEffectStop) callback(index);
}

}  // namespace client::skills::effects
