// A road whose player pays recharge tiers through the development payment service of the local
// game world, from the platform coins the world gives him.
#pragma once

#include <string>

#include "client/ui/displays/chongzhi/ChongZhiPage.h"
#include "client/ui/displays/pop/FirstChongZhiMoreWindow.h"
#include "client/ui/displays/pop/NoticePopWindow.h"
#include "client/utils/PaySettings.h"
#include "engine/display/DisplayObject.h"

namespace e2e {

// Road is the road it stands on (NewPlayerRoad, or a road of its own derived from it).
template <class Road>
class PayingRoad : public Road {
protected:
    // The payment service's signing key of these roads; no trace may show it.
    static constexpr const char* PAY_KEY = "5a4b3c2d1e0f99887766554433221100";

    void SetUp() override {
        this->services.chargeSignKey = PAY_KEY;
        Road::SetUp();
        client::utils::PaySettings::configure({this->server.url("/pay/"), PAY_KEY, true});
    }
    void TearDown() override {
        client::utils::PaySettings::reset();
        Road::TearDown();
    }

    // After a tap on a tier that is not the richest: the doubling prompt's own button pays the
    // tier tapped, the confirm page's OK pays it from the platform coins, and the payment's
    // alert is closed. Gives the alert's text, or nothing when a step did not come up.
    std::string payTappedTierThroughTheDoublingPrompt() {
        namespace pop = client::ui::displays::pop;
        using Control = engine::display::DisplayObject;
        if (!this->tapWhenUp([]() -> Control* {
                auto* doubling = Road::template popUp<pop::FirstChongZhiMoreWindow>();
                return doubling ? doubling->tappedButton() : nullptr;
            }))
            return {};
        if (!this->tapWhenUp([]() -> Control* {
                auto* confirm = Road::template popUp<client::ui::displays::chongzhi::ChongZhiPage>();
                return confirm ? confirm->okButton() : nullptr;
            }))
            return {};
        if (!this->waitFor([] { return Road::template popUp<pop::NoticePopWindow>() != nullptr; })) return {};
        const std::string shown = Road::template popUp<pop::NoticePopWindow>()->descStr();
        if (!this->tapWhenUp([]() -> Control* {
                auto* notice = Road::template popUp<pop::NoticePopWindow>();
                return notice ? notice->okButton() : nullptr;
            }))
            return {};
        return shown;
    }
};

}  // namespace e2e
