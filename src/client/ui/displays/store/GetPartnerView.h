#pragma once

#include <array>
#include <memory>

#include "client/net/data/cashshop/RecruitInfoRes.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::displays::store {

class GetPartnerCell;

// The shop's recruit tab: the three recruit tiers side by side, centred in the tab's content.
// Made, it asks the server for the cool-downs; the shop page hands it their reply.
class GetPartnerView : public engine::display::Sprite {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    static constexpr int TIERS = 3;
    // The row of three cells is this wide and high (design pixels).
    static constexpr float ROW_WIDTH = 616;
    static constexpr float GAP = 5;

    GetPartnerView(Atlas atlas, float contentHeight);
    ~GetPartnerView() override;

    void setData(const net::data::cashshop::RecruitInfoRes& res);
    // Stops the cells' countdowns (the page goes into the page cache).
    void addToCache();
    // The tutorial's recruit step on the richest tier, once the view is on the page.
    void offerGuide();

    GetPartnerCell* cell(int tier) const;

private:
    std::array<engine::core::NodeRef<GetPartnerCell>, TIERS> _cells;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::store
