/*
 * Lays out a popup for one shop article and leads from it to the item's info window or to the
 * purchase window. The constructor takes a texture pool and the atlas, configUI draws with both,
 * and dispose gives the pool back. The owned count is read while the window is laid out, whereas
 * the player's gold is read at the press of the buy button, so a change of gold in between counts.
 */
#include "client/ui/displays/subTeam/BuyItemPopWindow.h"

#include "client/common/image/RIItemSmallIcon.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/displays/bag/ItemInfoWindow.h"
#include "client/ui/displays/pop/BuyItemPop.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"

namespace client::ui::displays::subTeam {

namespace {

using kit::Builder;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

kit::TextStyle plain(kit::TextStyle style) {
    style.markup = false;
    return style;
}

}  // namespace

BuyItemPopWindow::BuyItemPopWindow(data::CashArticle article, int needed)
    : components::KLPopupWindow(true),
      _article(std::move(article)),
      _needed(needed),
      _pool(common::image::ResTexturePool::getInstance().addOnePool()) {
    addAtlas(ATLAS);
    setDesignHeight(HEIGHT);
}

BuyItemPopWindow::~BuyItemPopWindow() = default;

void BuyItemPopWindow::configUI() {
    setTitle(TITLE);
    const int itemId = _article.row.itemid;
    const Builder window(*this, GameUI::atlas_icon(), _subscriptions, contentBox());
    const Builder icon = window.within({10, 80, 100, 100});
    if (auto* frame = icon.image("head_5", kit::at(0, 0))) icon.onTap(*frame, [this] { onIcon(); });
    auto& small = icon.put(std::make_unique<common::image::RIItemSmallIcon>(itemId, _pool.id()), kit::centre());
    // The small icon lies over the frame that carries the tap handler. It takes no touches itself,
    // so a tap in the middle still reaches the frame.
    small.setTouchable(false);

    auto column = window.column(kit::at(125, 80), 4);
    column.text(_article.name, {window.width() - 135, 32}, plain(kit::styles::windowBold()));
    column.text(_article.desc, {window.width() - 135, 56}, plain(kit::styles::windowBody()));
    // Without bag data the player counts as owning none.
    const int owned = dataCentre().bagData ? dataCentre().bagData->getItemCount(itemId) : 0;
    // The order matters to callers of lines(): owned count first, needed count second, and the
    // price caption appended below as the third.
    _lines = {"拥有数量：" + std::to_string(owned) + "个", "开启位置需：" + std::to_string(_needed) + "个"};
    const Builder counts = window.within({10, 196, window.width() - 20, 40});
    counts.text(_lines[0], {0, 0, counts.width() / 2, 36}, plain(kit::styles::windowBody()));
    counts.text(_lines[1], {counts.width() / 2, 0, counts.width() / 2, 36}, plain(kit::styles::windowBody()));

    const int orig = _article.row.origPrice;
    const int special = _article.row.discountPrice;
    const Builder price = window.within({10, 240, 300, 80});
    auto gold = [&](int value, float y) {
        price.put(kit::iconLabel({.width = 120, .icon = "gold", .text = std::to_string(value)}), kit::at(90, y));
    };
    // A discount price of 0 means there is no special price. With 100 and 80 the caption has two
    // lines and the amounts stand at heights 0 and 38 to match them; with 100 and 0 a single
    // amount of 100 is drawn.
    if (special != 0) {
        _lines.push_back("原价：\n特价：");
        price.text(_lines.back(), {0, 0, 90, 76}, plain(kit::styles::windowBody()));
        gold(orig, 0);
        gold(special, 38);
    } else {
        _lines.push_back("价格：");
        price.text(_lines.back(), {0, 0, 90, 36}, plain(kit::styles::windowBody()));
        gold(orig, 0);
    }
    kit::Look buy = kit::looks::skinned("btn1_upSkin", "btn1_downSkin", "btn_buy_icon");
    buy.downIcon = "btn_buy_down_icon";
    // The builder draws from the general icon atlas by default, so the button's caption pictures
    // need this window's own atlas named here.
    buy.icons = getAtlas(ATLAS);
    _buy = &window.button(buy, kit::at(window.width() - 160, 250), [this] { onBuy(); });
}

void BuyItemPopWindow::onIcon() {
    components::Loading::showLoading();
    components::KLPopUpManager::addPopUp(std::make_unique<bag::ItemInfoWindow>(_article.itemId()));
}

void BuyItemPopWindow::onBuy() {
    // Without player data the gold counts as 0, so an article with a price above 0 ends in the
    // notice and the window stays open.
    const long long gold = dataCentre().player ? dataCentre().player->yuanbao : 0;
    // The regular price decides, also while a special price is shown.
    if (gold < _article.row.origPrice) return croe::GameHandle::getInstance().addSystemNotice(NO_GOLD);
    // Copied before the window closes, so that the purchase window gets its article without
    // reading a member of a closed window.
    data::CashArticle article = _article;
    closeWindow();
    // The bench shows what the bought items open; the shop's result window stays shut.
    components::KLPopUpManager::addPopUp(std::make_unique<pop::BuyItemPop>(std::move(article), "", false));
}

void BuyItemPopWindow::dispose() {
    // A second call returns here, so the pool is released and the base class torn down once.
    if (disposed()) return;
    _pool.reset();
    components::KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::subTeam
