#pragma once

#include <memory>

#include "client/fight/FightIntro.h"

namespace engine::display {
class DisplayObjectContainer;
}
namespace client::skills::effects {
class EffectSet;
}

namespace client::fight {

// The fight's banners as the clip engine's named effects: the fight-start banner and the round
// banner with data 0, 1 and 2 (round one, two, three), in one effect set drawn into the fight's
// effect container.
class EffectSetIntro : public FightIntro {
public:
    explicit EffectSetIntro(engine::display::DisplayObjectContainer& container);
    ~EffectSetIntro() override;

    engine::core::Connection loadRes(std::function<void()> done) override;
    void startByIndex(int index) override;
    void setOnEffectStop(std::function<void(int index)> stop) override;
    void clear() override;

private:
    std::unique_ptr<skills::effects::EffectSet> _set;
};

}  // namespace client::fight
