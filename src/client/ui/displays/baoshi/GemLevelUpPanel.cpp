/*
 * Lists the gems of the stone bag with a sort button above. The constructor builds the nodes and
 * then asks the server for the bag; rows appear when showList is given a reply. Both showList and
 * sort rebuild all rows through GemStoneDataManger, one from the reply it is handed and the other
 * from the bag cached in the data center.
 */
#include "client/ui/displays/baoshi/GemLevelUpPanel.h"

#include <utility>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/equip/StoneBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/displays/baoshi/GemStoneDataManger.h"
#include "client/ui/displays/baoshi/GemstoneLevelUpRender.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/ListLook.h"
#include "client/ui/kit/Look.h"

namespace client::ui::displays::baoshi {

GemLevelUpPanel::GemLevelUpPanel(kit::Builder::Atlas pageAtlas, float contentW, float contentH) {
    const kit::Builder panel(*this, std::move(pageAtlas), _subscriptions, {0, 0, contentW, contentH});
    kit::Look sort = kit::looks::red("btn_paixu_click");
    sort.downIcon = "btn_paixu_clicked";
    _sort = &panel.button(sort, kit::topCentre(0, 10), [this] { this->sort(); });
    const kit::Box box = panel.fill({.top = 90, .right = 25, .bottom = 20, .left = 25});
    // Added before the list so that it lies behind it, reaching 10 beyond the list's box on each
    // side.
    panel.nine(GameUI::atlas_icon2(), "shadow", {20, 20, 1, 1},
               {box.x - 10, box.y - 10, box.width + 20, box.height + 20});
    _list = &panel.list<StoneRow>(box, {.rowHeight = 112, .gap = 2},
                                  [](kit::Cell& cell, const StoneRow& row) { GemstoneLevelUpRender::fill(cell, row); });
    if (auto& equip = croe::GameHandle::getInstance().data().equipData) equip->requestOpenStoneBag();
}

GemLevelUpPanel::~GemLevelUpPanel() = default;

void GemLevelUpPanel::showList(const net::data::equip::StoneBagData& bag) {
    if (auto* list = _list.get()) list->setRows(GemStoneDataManger::getStoneInfo(&bag, list->poolId()));
}

// Works from the cached bag, not from the rows on show, and does nothing until a bag is cached.
// The order is not remembered: the next showList goes back to bag order.
void GemLevelUpPanel::sort() {
    const auto bag = croe::GameHandle::getInstance().data().get(game::dataCenter::ClientDataType::BAOSHI_OPEN_RES);
    auto* list = _list.get();
    if (!bag || !list) return;
    list->setRows(GemStoneDataManger::getStoneInfo(bag.get(), list->poolId(), true));
}

}  // namespace client::ui::displays::baoshi
