/*
 * Shows a text banner for an index, and after SHOW_SECONDS on the fight's juggler removes it and
 * reports the index through _onStop. Each index has its own banner slot and generation counter, so
 * different banners can be up together. A delayed stop acts only while its generation is still the
 * current one.
 */
#include "client/fight/BannerIntro.h"

#include "client/fight/FightCache.h"
#include "client/ui/kit/Units.h"
#include "client/ui/kit/StagePixels.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Juggler.h"
#include "engine/display/TextField.h"

namespace client::fight {

using client::utils::Constants;

const std::array<const char*, FightIntro::COUNT> BannerIntro::TEXTS = {"战斗开始", "第一回合", "第二回合", "第三回合"};

BannerIntro::BannerIntro(engine::display::DisplayObjectContainer& container) : _container(&container) {}

BannerIntro::~BannerIntro() { clear(); }

engine::core::Connection BannerIntro::loadRes(std::function<void()> done) {
    // Nothing to load: the texts are drawn with the app's font.
    if (done) done();
    // done has already run by now, so there is nothing for a connection to cancel.
    return {};
}

void BannerIntro::startByIndex(int index) {
    if (index < 0 || index >= COUNT) return;
    auto* container = _container.get();
    if (!container) return;
    // Starting an index that is still showing replaces its banner instead of stacking a second
    // one.
    if (auto* old = _shown[std::size_t(index)].get()) old->removeFromParent(true);
    auto& banner = container->addChild(std::make_unique<engine::display::TextField>(
        float(Constants::StageWidth), ui::kit::StagePixels::px(120), TEXTS[std::size_t(index)],
        welcome::UIConfig::COMMON_FONT, ui::kit::StagePixels::px(60), 0xFFE066, true));
    banner.setHAlign(engine::display::TextField::HAlign::CENTER);
    banner.setMarkup(false);
    banner.setTouchable(false);
    banner.setY((float(Constants::StageHeight) - banner.height()) / 2);
    _shown[std::size_t(index)] = &banner;
    // If the counter stands at 4, a start takes 5 and a restart takes 6; the first delayed stop
    // then finds 6, not 5, and leaves the newer banner its full time.
    const int generation = ++_generation[std::size_t(index)];
    // The delayed call may outlive this object, so it holds a reference it can test rather than a
    // bare this.
    engine::core::NodeRef<BannerIntro> self(this);
    FightCache::juggler().delayCall(
        banner,
        [self, index, generation] {
            if (BannerIntro* intro = self.get()) intro->stop(index, generation);
        },
        SHOW_SECONDS);
}

void BannerIntro::stop(int index, int generation) {
    if (generation != _generation[std::size_t(index)]) return;
    if (auto* banner = _shown[std::size_t(index)].get()) banner->removeFromParent(true);
    _shown[std::size_t(index)].reset();
    // Comes after the slot is emptied, so the callback can start the same index again.
    if (_onStop) _onStop(index);
}

void BannerIntro::clear() {
    for (std::size_t i = 0; i < _shown.size(); ++i) {
        // Makes the stops still pending return early, so _onStop is not called for banners removed
        // here.
        ++_generation[i];
        if (auto* banner = _shown[i].get()) banner->removeFromParent(true);
        _shown[i].reset();
    }
}

}  // namespace client::fight
