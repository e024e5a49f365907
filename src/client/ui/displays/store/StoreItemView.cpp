/*
 * Lists the articles of one shop tab and handles taps on their rows. buildList() takes the rows
 * from CashShopDataManager and gives each to StoreItemElement(), which draws it and ties its
 * picture to preview() and its button to buy(). For the gift-box tab the list is built at once
 * from what is known, and onBoughtBoxes() builds it again when the server's reply arrives. The row
 * handlers are static and work on their own copy of the article, so they do not depend on the
 * view.
 */
#include "client/ui/displays/store/StoreItemView.h"

#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/displays/bag/ItemInfoWindow.h"
#include "client/ui/displays/pop/BuyItemPop.h"
#include "client/ui/displays/store/GiftPreview.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::store {

namespace {

using common::enum_::ItemType;
using data::CashArticle;
using data::CashShopDataManager;

// The list sits inside the tab's content, 30 in from each side and 20 under its top.
constexpr kit::Insets LIST_INSETS{.top = 20, .right = 30, .bottom = 20, .left = 30};
constexpr float SHADOW = 10;
constexpr float TEXT_LEFT = 125;
constexpr float BUTTON_ROOM = 170;
// The special-price badge stands this far right of where the list price begins.
constexpr float BADGE_AFTER = 150;
constexpr float PRICE_WIDTH = 110;

// The row's smaller lines: bold, so that they read on the row's ground.
kit::TextStyle lineStyle() {
    kit::TextStyle style = kit::styles::rowText();
    style.bold = true;
    style.color = kit::styles::rowTitle().color;
    return style;
}

// The type comes from the item id and not from the tab's kind, so a gift box is treated as one in
// whichever tab it is listed.
bool isKind(const CashArticle& article, std::string_view kind) {
    return ItemType::getItemTypeByItemid(article.itemId()) == kind;
}

components::KLIconLabel& goldLabel(const kit::Builder& at, int price, const kit::Place& place) {
    return at.put(kit::iconLabel({.width = PRICE_WIDTH, .icon = "gold", .text = std::to_string(price)}), place);
}

}  // namespace

StoreItemView::StoreItemView(std::string kind, Atlas atlas, kit::Size content)
    : _kind(std::move(kind)), _atlas(std::move(atlas)), _content(content) {
    if (_kind == CashShopDataManager::LIBAO &&
        !croe::GameHandle::getInstance().data().get(game::dataCenter::ClientDataType::LIBAO_LIST_DATA)) {
        // The reply comes back through the shop page, which hands it to this view.
        if (auto& shop = croe::GameHandle::getInstance().data().cashShopData) shop->requestVipLibaoQuery();
    }
    // Does not wait for the reply to the request above.
    buildList();
}

StoreItemView::~StoreItemView() = default;

kit::List<CashArticle>* StoreItemView::list() const { return _list.get(); }

// The static empty vector gives the returned reference something lasting to point to when there is
// no list.
const std::vector<CashArticle>& StoreItemView::rows() const {
    static const std::vector<CashArticle> none;
    return _list ? _list->rows() : none;
}

void StoreItemView::onBoughtBoxes() {
    if (_kind == CashShopDataManager::LIBAO && stage()) buildList();
}

void StoreItemView::buildList() {
    // The old shadow and list go first; without this each rebuild would stack another pair on top
    // of them.
    removeChildren();
    const kit::Builder view(*this, _atlas, _subscriptions, {0, 0, _content.width, _content.height});
    const kit::Box box = view.fill(LIST_INSETS);
    // The shadow reaches 10 beyond the list on each side. For a content 640 wide the list runs
    // from 30 to 610 and the shadow from 20 to 620.
    view.nine(GameUI::atlas_icon2(), "shadow", {20, 20, 1, 1},
              {box.x - SHADOW, box.y - SHADOW, box.width + 2 * SHADOW, box.height + 2 * SHADOW});
    _list = &view.list<CashArticle>(box, {.rowHeight = ROW_HEIGHT, .gap = ROW_GAP},
                                    [](kit::Cell& cell, const CashArticle& row) { StoreItemElement(cell, row); });
    _list->setRows(_kind == CashShopDataManager::LIBAO ? CashShopDataManager::getLiBaoItems()
                                                       : CashShopDataManager::getCashItems(_kind));
}

void StoreItemView::StoreItemElement(kit::Cell& cell, const CashArticle& row) {
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
    auto& icon = cell.itemIcon(row.itemId(), kit::centreLeft(10));
    // The article is captured by value, because the tap comes long after this call has returned.
    cell.onTapOn(icon, [row] { preview(row); });

    // Leaves room for the picture on the left and the button on the right: a row 580 wide gives
    // 580 - 125 - 170 = 285.
    const float textWidth = cell.width() - TEXT_LEFT - BUTTON_ROOM;
    cell.text(row.name, {TEXT_LEFT, 12, textWidth, 32}, kit::styles::rowTitle());
    cell.text(row.desc, {TEXT_LEFT, 46, textWidth, 50}, lineStyle());

    const int discount = row.row.discountPrice;
    // The price line takes back the button's room and runs to the row's right edge.
    const kit::Builder price = cell.build().within({TEXT_LEFT, 100, textWidth + BUTTON_ROOM, 34});
    kit::TextStyle label = lineStyle();
    label.wordWrap = false;
    price.text(discount != 0 ? "原价：" : "价格：", {0, 0, 80, 34}, label);
    goldLabel(price, row.row.origPrice, kit::at(80, 0));
    // A discount of 0 means no special price: the row then shows one price under the plain label.
    // Otherwise the list price stays at 80, the badge starts at 230, and the special price follows
    // 4 after the badge's measured width, at 294 for a badge 60 wide.
    if (discount != 0) {
        price.image("tejia", kit::at(80 + BADGE_AFTER, 0));
        goldLabel(price, discount, kit::at(80 + BADGE_AFTER + price.regionSize("tejia").width + 4, 0));
    }
    cell.button(kit::looks::red("text_buy"), kit::centreRight(-10), [row] { buy(row); });
}

std::string StoreItemView::vipRefusal(int reqVip) {
    return "船长，只有达到VIP" + std::to_string(reqVip) + "才能购买此礼包，快去充值吧";
}

// Articles other than gift boxes go straight to the purchase window. A gift box needs a VIP level
// of at least reqVip: a box for level 3 opens the window at level 3 and gives the refusal at level
// 2. Without player data the level counts as 0.
void StoreItemView::buy(const CashArticle& row) {
    if (!isKind(row, ItemType::LiBao()))
        return void(components::KLPopUpManager::addPopUp(std::make_unique<pop::BuyItemPop>(row)));
    const int reqVip = row.reqVip;
    const auto& player = croe::GameHandle::getInstance().data().player;
    if (reqVip <= (player ? player->vip : 0))
        return void(
            components::KLPopUpManager::addPopUp(std::make_unique<pop::BuyItemPop>(row, pop::BuyItemPop::LIBAO)));
    croe::GameHandle::getInstance().addPopNoticeWindow(VIP_REFUSED_TITLE, vipRefusal(reqVip), nullptr);
}

// A tap on a stone shows nothing. A gift box whose item row is not found still opens the preview,
// with an empty list.
void StoreItemView::preview(const CashArticle& row) {
    if (isKind(row, ItemType::Stone())) return;
    if (isKind(row, ItemType::LiBao()))
        return GiftPreview::show(GiftPreview::contents(::client::common::dat::itemRow(row.itemId())));
    components::Loading::showLoading();
    components::KLPopUpManager::addPopUp(std::make_unique<bag::ItemInfoWindow>(row.itemId()));
}

}  // namespace client::ui::displays::store
