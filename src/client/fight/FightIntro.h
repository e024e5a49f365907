#pragma once

#include <functional>

#include "engine/core/Connection.h"

namespace client::fight {

// The fight page's four banners, by index: 0 the fight start, 1 to 3 the banners of rounds
// one to three. Each started banner stops by itself and reports its index.
class FightIntro {
public:
    static constexpr int FIGHT_START = 0;
    static constexpr int COUNT = 4;

    virtual ~FightIntro() = default;
    // done runs once, when the banners' resources are in (or could not be had).
    [[nodiscard]] virtual engine::core::Connection loadRes(std::function<void()> done) = 0;
    // Starts banner index again from its beginning.
    virtual void startByIndex(int index) = 0;
    virtual void setOnEffectStop(std::function<void(int index)> stop) = 0;
    // Takes every banner off; none reports any more.
    virtual void clear() = 0;
};

}  // namespace client::fight
