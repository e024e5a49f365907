#pragma once

#include <array>
#include <functional>
#include <memory>

#include "client/fight/FightIntro.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Trackable.h"

namespace engine::display {
class DisplayObjectContainer;
class TextField;
}  // namespace engine::display

namespace client::fight {

// The fight's banners as plain large texts in the middle of the screen, each shown for
// SHOW_SECONDS: what the page shows while no effect set of the clip engine is installed.
class BannerIntro : public FightIntro, public engine::core::Trackable {
public:
    static constexpr double SHOW_SECONDS = 1.0;
    static const std::array<const char*, COUNT> TEXTS;

    explicit BannerIntro(engine::display::DisplayObjectContainer& container);
    ~BannerIntro() override;

    engine::core::Connection loadRes(std::function<void()> done) override;
    void startByIndex(int index) override;
    void setOnEffectStop(std::function<void(int index)> stop) override { _onStop = std::move(stop); }
    void clear() override;

private:
    void stop(int index, int generation);

    engine::core::NodeRef<engine::display::DisplayObjectContainer> _container;
    std::array<engine::core::NodeRef<engine::display::TextField>, COUNT> _shown;
    std::array<int, COUNT> _generation{};
    std::function<void(int)> _onStop;
};

}  // namespace client::fight
