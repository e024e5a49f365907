/*
 * Builds a purchase popup for one chat item: its cell, name, description, owned count and two
 * buttons. The constructor stores the item and opens a texture pool; configUI then lays everything
 * out and hands the pool's id to the cell. The buy button runs onBuy, which looks the item up in
 * the cash shop data, opens the buy dialog for it and closes this window.
 */
#include "client/ui/displays/index/BugLaBaPopWindow.h"

#include <utility>

#include "client/common/dat/rows/ItemRow.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemCell.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/displays/pop/BuyItemPop.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::index {

namespace {

// With markup off, characters in table text that look like tags are drawn as they stand.
kit::TextStyle plain(kit::TextStyle style) {
    style.markup = false;
    return style;
}

}  // namespace

BugLaBaPopWindow::BugLaBaPopWindow(net::data::message::MessageChatItem item)
    : KLPopupWindow(true),
      _item(std::move(item)),
      _pool(common::image::ResTexturePool::getInstance().addOnePool([this] {
          // _cell stays empty until configUI has run, so the callback has to test it before
          // flattening.
          if (auto* cell = _cell.get()) cell->flatten();
      })) {
    setDesignHeight(HEIGHT);
}

BugLaBaPopWindow::~BugLaBaPopWindow() = default;

void BugLaBaPopWindow::configUI() {
    // An item without a table row leaves both strings empty; the window is still built, titled
    // with the bare prefix.
    const auto* row = common::dat::itemRow(_item.itemid);
    const std::string name = row ? row->infoOrRowName() : std::string();
    const std::string desc = row ? row->infoOrRowDesc() : std::string();
    setTitle("购买" + name);
    const kit::Builder panel(*this, GameUI::atlas_icon2(), _subscriptions, contentBox());
    panel.text("报告船长！使用" + name + "可以让世界里其他船长都听到您的发言",
               kit::area().across(40).top(90).height(70), plain(kit::styles::windowBody()));
    _cell = &panel.put(std::make_unique<components::ItemCell>(_item.itemid, _pool.id()), kit::at(40, 170));
    panel.text(name, kit::area().left(170).right(40).top(190).height(40), plain(kit::styles::windowBold()));
    const kit::Box box = panel.box(kit::area().across(40).top(290).height(190));
    panel.nine(GameUI::atlas_icon2(), "descBg2", {34, 34, 1, 1}, box);
    const kit::Builder inside = panel.within(box);
    inside.text("已经拥有数量：" + std::to_string(_item.quantity), kit::area().across(20).top(15).height(40),
                plain(kit::styles::windowBold()));
    kit::TextStyle small = plain(kit::styles::windowBody());
    small.size = kit::styles::rowText().size;
    // The description takes what the 190-high box leaves: 190 - 65 - 15 = 110.
    inside.text(desc, kit::area().across(20).top(65).bottom(15), small);
    auto buttons = panel.row(kit::bottomCentre(0, -50), 40);
    kit::Look close = kit::looks::yellowBig("text_close");
    close.icons = GameUI::atlas_popupwindow();
    buttons.button(close, [this] { closeWindow(); });
    kit::Look buy = kit::looks::redBig("text_buy");
    buy.icons = GameUI::atlas_popupwindow();
    _buy = &buttons.button(buy, [this] { onBuy(); });
}

void BugLaBaPopWindow::onBuy() {
    auto article = data::CashShopDataManager::getCashItem(_item.itemid, data::CashShopDataManager::DAOJU);
    // Without an article nothing opens and this window stays up.
    if (!article) return;
    components::KLPopUpManager::addPopUp(std::make_unique<pop::BuyItemPop>(std::move(*article)));
    closeWindow();
}

}  // namespace client::ui::displays::index
