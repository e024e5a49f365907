/*
 * Offers the arena token for use, or for purchase when none is owned. configUI reads the count
 * from the bag and builds the window, updateItemCount replaces the count later, and drawBadge
 * shows it on the icon. onUse branches on that same count, so the badge and the button act on one
 * number.
 */
#include "client/ui/displays/pk/UseItemWindow.h"

#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/item/ItemData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/displays/pop/BuyItemPop.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::pk {

namespace {

using kit::Builder;

constexpr float HEIGHT = 560;

kit::TextStyle plain(kit::TextStyle style) {
    style.markup = false;
    return style;
}

}  // namespace

UseItemWindow::UseItemWindow()
    : components::KLPopupWindow(true), _pool(::client::common::image::ResTexturePool::getInstance().addOnePool()) {
    setDesignHeight(HEIGHT);
}

UseItemWindow::~UseItemWindow() = default;

// Closes a window of this kind that is still open, so two do not stand together. The new one is
// only made here: the caller owns it and has to put it on screen.
std::unique_ptr<UseItemWindow> UseItemWindow::showWindow() {
    if (auto* shown = open()) shown->closeWindow();
    return std::make_unique<UseItemWindow>();
}

UseItemWindow* UseItemWindow::open() {
    auto* window = components::KLPopUpManager::getPopUpByClassName<UseItemWindow>();
    // A window already disposed may still be found by the manager, and it counts as not open.
    return window && !window->disposed() ? window : nullptr;
}

void UseItemWindow::configUI() {
    const auto* row = ::client::common::dat::itemRow(TOKEN);
    // Without an item row the name is empty, and the title and the text are built around the gap.
    const std::string name = row ? row->infoOrRowName() : std::string();
    setTitle("购买" + name);
    const auto& bag = croe::GameHandle::getInstance().data().bagData;
    _owned = bag ? bag->getItemCount(TOKEN) : 0;
    const Builder window(*this, GameUI::atlas_icon(), _subscriptions, contentBox());
    window.text("船长，" + name + "能增加竞技次数，请购买", {20, 90, window.width() - 40, 36},
                plain(kit::styles::windowBold()));
    const Builder cell = window.within({30, 140, 100, 100});
    cell.put(std::make_unique<components::ItemIcon2>(TOKEN, _pool.id()), kit::at(0, 0));
    window.text(name, {150, 170, window.width() - 180, 36}, plain(kit::styles::windowBold()));
    _badge = cell.nine(GameUI::atlas_icon(), "bg_point", {0, 0, 1, 24}, {60, 76, 44, 24});
    _badgeText = &cell.text("", {60, 76, 44, 24}, kit::styles::onDark());
    // Must follow the creation of both badge nodes, since drawBadge skips those that do not exist.
    drawBadge();
    const Builder desc = window.within({30, 256, window.width() - 60, 190});
    desc.nine(GameUI::atlas_icon2(), "descBg2", {34, 34, 1, 1}, desc.fill());
    desc.text(row ? row->infoOrRowDesc() : std::string(), desc.fill({12, 12, 12, 12}),
              plain(kit::styles::windowBody()));
    // The captions are pictures of the pop-up atlas.
    kit::Look close = kit::looks::yellowBig("text_close");
    kit::Look use = kit::looks::redBig("text_shiyongdaoju");
    close.icons = use.icons = _atlas;
    auto buttons = window.row(kit::bottomCentre(0, -40), 60);
    buttons.button(close, [this] { closeWindow(); });
    _use = &buttons.button(use, [this] { onUse(); });
}

// The badge and its number are hidden together at 0, so an icon without a badge means none owned.
void UseItemWindow::drawBadge() {
    const bool shown = _owned > 0;
    if (auto* badge = _badge.get()) badge->setVisible(shown);
    if (auto* text = _badgeText.get()) {
        text->setText(std::to_string(_owned));
        text->setVisible(shown);
    }
}

std::string UseItemWindow::badgeText() const { return _owned > 0 && _badgeText ? _badgeText->text() : std::string(); }

void UseItemWindow::updateItemCount(const net::data::item::ItemData& item) {
    if (item.itemid != TOKEN) return;
    // The quantity is the new total, not a change: with 2 owned, an update carrying 5 shows 5.
    // Updates for other items are dropped above.
    _owned = item.quantity;
    drawBadge();
}

void UseItemWindow::onUse() {
    // With a token in hand the use request is sent and the window closes. With none the window
    // stays open behind the purchase, so a later updateItemCount can show the new total.
    if (_owned > 0) {
        components::Loading::showLoading();
        if (auto& arena = croe::GameHandle::getInstance().data().pkData) arena->requestUseItem(TOKEN);
        return closeWindow();
    }
    // None owned: the cash shop's row of the token, when it sells one, opens the purchase.
    for (data::CashArticle& article : data::CashShopDataManager::getCashItems(data::CashShopDataManager::DAOJU)) {
        // Articles other than the token are passed over. If the shop does not list it, the loop
        // ends and the tap has no effect. The matching article is moved into the pop-up, and the
        // immediate return keeps the emptied one from being read again.
        if (article.itemId() != TOKEN) continue;
        // The token's count in this window tells of the purchase; the shop's result stays shut.
        return void(
            components::KLPopUpManager::addPopUp(std::make_unique<pop::BuyItemPop>(std::move(article), "", false)));
    }
}

void UseItemWindow::dispose() {
    // Repeated calls stop here, so the icon's texture pool is released once, ahead of the base
    // dispose.
    if (disposed()) return;
    _pool.reset();
    components::KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::pk
