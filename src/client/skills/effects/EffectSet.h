#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/skills/effects/EffectData.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Trackable.h"

namespace engine::display {
class DisplayObjectContainer;
}

namespace client::skills::base {
class SkillBase;
}

namespace client::skills::battle {
class BattleRes;
}

namespace client::skills::effects {

class EffectBase;

// The named effects one screen plays: one effect per {effectKey, data} entry, in list order,
// drawing into one container, with one resource set that loads every file of every effect
// once. The screen loads, starts effects by position and learns by position when each one
// stops:
//
//     _effects = std::make_unique<EffectSet>(std::vector<EffectSet::Entry>{{EffectFactory::KEY_FightStart},
//                                            {EffectFactory::KEY_RoundStart, 0}}, &root);
//     _effects->setFuncOneEffectStop([this](int index) { ... });
//     _effects->loadRes([this] { _effects->startByIndex(0); });
//
// The screen owns the set, and so its callbacks: destroying the set (even inside one of its
// own callbacks) stops every effect silently and cancels the load, and nothing is called
// after that. The load callback always comes after loadRes has returned. Effects released by
// clear() live until the end of the frame, so clear may be called from a stop callback.
class EffectSet : public engine::core::Trackable {
public:
    struct Entry {
        Entry(int key = 0, EffectData value = {}) : effectKey(key), data(std::move(value)) {}  // NOLINT
        int effectKey;
        EffectData data;
    };

    EffectSet(std::vector<Entry> keys, engine::display::DisplayObjectContainer* container);
    ~EffectSet() override;
    EffectSet(const EffectSet&) = delete;
    EffectSet& operator=(const EffectSet&) = delete;

    // Makes one effect per entry (called by the constructor).
    void createEffects();
    // Called with the index of every effect that stops while running.
    void setFuncOneEffectStop(std::function<void(int index)> callback) { _funcOneEffectStop = std::move(callback); }
    // Loads (again) every file of every effect, then calls onLoaded.
    void loadRes(std::function<void()> onLoaded);
    // Starts the effect there, from its first frame; a running one is stopped (and reported)
    // first. Indices outside the list do nothing.
    void startByIndex(int index);
    // Starts the first effect of that key; nothing when the set has none.
    void startByEffectKey(int key);
    void stop(int index);
    void stopAll();
    // Disposes every effect (running ones report their stop) and frees the resources. The set
    // is done then: calls made on it while and after it clears do nothing.
    void clear();
    // Receives the stop of every effect of the set.
    void oneEffectStopHandler(base::SkillBase& effect);

    std::size_t size() const { return _vecEffects.size(); }
    EffectBase* effectAt(int index) const;
    battle::BattleRes& battleRes() { return *_battleRes; }
    bool cleared() const { return _cleared; }

private:
    bool refused() const { return _clearing || _cleared; }
    void releaseEffects(bool silently);
    void onResLoaded();

    std::vector<Entry> _aryEffectKey;
    std::vector<std::unique_ptr<EffectBase>> _vecEffects;
    engine::core::NodeRef<engine::display::DisplayObjectContainer> _container;
    std::unique_ptr<battle::BattleRes> _battleRes;
    std::function<void(int)> _funcOneEffectStop;
    std::function<void()> _resOkFunc;
    bool _inLoadRes = false;
    bool _loadedInCall = false;
    bool _clearing = false;
    bool _cleared = false;
};

}  // namespace client::skills::effects
