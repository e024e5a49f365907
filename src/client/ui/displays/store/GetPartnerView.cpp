/*
 * Builds the row of recruit cells and passes page events on to them. The constructor sends the
 * cool-down request and builds the cells in their waiting state; the reply comes back later
 * through setData(), which gives each cell its own record.
 */
#include "client/ui/displays/store/GetPartnerView.h"

#include <cmath>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/displays/store/GetPartnerCell.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"

#include "client/ui/kit/TitledBoard.h"
namespace client::ui::displays::store {

GetPartnerView::GetPartnerView(Atlas atlas, float contentHeight) {
    if (auto& shop = croe::GameHandle::getInstance().data().cashShopData) shop->requestRecruitCooldown();
    // Rounded down to whole pixels: a content height of 701 gives (701 - 554) / 2 = 73.5, so the
    // row starts at 73.
    const kit::Builder view(*this, atlas, _subscriptions, kit::band(0, contentHeight));
    // The three cells side by side, the row centred in the content.
    const kit::Builder centred =
        view.within({std::floor((view.width() - ROW_WIDTH) / 2),
                     std::floor((contentHeight - GetPartnerCell::HEIGHT) / 2), ROW_WIDTH, GetPartnerCell::HEIGHT});
    // Cells start at 0, 207 and 414; the last one ends at 414 + 202 = 616, which is ROW_WIDTH. A
    // change to the cell width or GAP must change ROW_WIDTH too.
    for (int tier = 1; tier <= TIERS; ++tier)
        _cells[tier - 1] = &centred.put(std::make_unique<GetPartnerCell>(tier, atlas),
                                        kit::at(float(tier - 1) * (GetPartnerCell::WIDTH + GAP), 0));
}

GetPartnerView::~GetPartnerView() = default;

GetPartnerCell* GetPartnerView::cell(int tier) const {
    return tier >= 1 && tier <= TIERS ? _cells[tier - 1].get() : nullptr;
}

void GetPartnerView::setData(const net::data::cashshop::RecruitInfoRes& res) {
    // A tier without a record passes null, and its cell keeps what it shows.
    for (int tier = 1; tier <= TIERS; ++tier)
        if (auto* c = cell(tier)) c->setData(res.cell(tier));
}

void GetPartnerView::addToCache() {
    for (auto& c : _cells)
        if (auto* shown = c.get()) shown->stopTimer();
}

// Needs a parent to find the stage position, so it does nothing until the view has been added.
void GetPartnerView::offerGuide() {
    const auto* holder = parent();
    if (!holder) return;
    const auto origin = holder->localToGlobal({0, 0});
    if (auto* richest = cell(TIERS)) richest->showGuide(origin.x + x(), origin.y + y());
}

}  // namespace client::ui::displays::store
