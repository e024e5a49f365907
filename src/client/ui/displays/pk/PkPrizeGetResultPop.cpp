/*
 * Shows what an arena exchange gave and offers the next step. The constructor keeps the prize and
 * takes a texture pool for the item icon; configUI then fills the window from the prize, the item
 * table and the bag. Both buttons end by closing the window, one after opening the roster page and
 * the other after repeating the request.
 */
#include "client/ui/displays/pk/PkPrizeGetResultPop.h"

#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::pk {

namespace {

using kit::Builder;

constexpr float HEIGHT = 620;
// The training item the arena's exchanges give, as the line names it.
constexpr const char* EXCHANGED_NAME = "训练卷轴";

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }

// Turns markup off, so that names and descriptions from the item table are drawn literally.
kit::TextStyle plain(kit::TextStyle style) {
    style.markup = false;
    return style;
}

}  // namespace

PkPrizeGetResultPop::PkPrizeGetResultPop(net::data::arena::ArenaPrize prize)
    : components::KLPopupWindow(true),
      _prize(std::move(prize)),
      _pool(common::image::ResTexturePool::getInstance().addOnePool()) {
    setDesignHeight(HEIGHT);
}

PkPrizeGetResultPop::~PkPrizeGetResultPop() = default;

void PkPrizeGetResultPop::configUI() {
    setTitle(TITLE);
    const Builder window(*this, GameUI::atlas_icon(), _subscriptions, contentBox());
    _headline = "恭喜船长！此次兑换获得" + std::to_string(_prize.itemCount) + "个" + EXCHANGED_NAME + "！";
    window.text(_headline, {20, 90, window.width() - 40, 40}, plain(kit::styles::windowBold()));
    window.put(std::make_unique<components::ItemIcon2>(_prize.itemId, _pool.id()), kit::at(30, 150));
    auto& bag = dataCenter().bagData;
    // Having a bag manager does not mean its contents have arrived. Until they have, the owned
    // line reads 0 and the bag is requested.
    const bool loaded = bag && bag->storedBag();
    if (bag && !loaded) bag->requestOpenBag();
    _owned = "拥有数量:" + std::to_string(loaded ? bag->getItemCount(data::BagDataManager::XIU_LIAN_JUAN_ZHOU) : 0);
    auto lines = window.column(kit::at(150, 150), 6);
    // An item id without a table row leaves the name and description empty, while the rest of the
    // window is still built.
    const auto* row = common::dat::itemRow(_prize.itemId);
    lines.text(row ? row->infoOrRowName() : "", {window.width() - 170, 34}, plain(kit::styles::windowBold()));
    lines.text(row ? row->infoOrRowDesc() : "", {window.width() - 170, 80}, plain(kit::styles::windowBody()));
    lines.text(_owned, {window.width() - 170, 34}, plain(kit::styles::windowBody()));
    window.text("船员训练，激发潜能，获得更强实力", {20, window.height() - 180, window.width() - 40, 36},
                plain(kit::styles::windowCentred()));
    // The captions are pictures of the pop-up atlas.
    kit::Look foster = kit::looks::redBig("text_disciplefoster");
    kit::Look again = kit::looks::redBig("text_goonexchange");
    foster.icons = again.icons = _atlas;
    auto buttons = window.row(kit::bottomCentre(0, -40), 80);
    _foster = &buttons.button(foster, [this] { onFoster(); });
    _again = &buttons.button(again, [this] { onAgain(); });
}

void PkPrizeGetResultPop::onFoster() {
    // The window closes even when there is no current GameUI to change the page on.
    if (GameUI* ui = GameUI::current()) ui->swapPage(ROSTER_PAGE);
    closeWindow();
}

void PkPrizeGetResultPop::onAgain() {
    // The server decides whether the score still pays for it.
    if (auto& arena = dataCenter().pkData) arena->requestGainPrize(_prize.prizeId);
    closeWindow();
}

void PkPrizeGetResultPop::dispose() {
    // A second call returns here, so the pool is given back and the base dispose run only once.
    if (disposed()) return;
    _pool.reset();
    components::KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::pk
