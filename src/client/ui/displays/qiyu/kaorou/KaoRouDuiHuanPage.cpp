/*
 * Shows the coupon counts and two offers, and trades coupons for training items. The constructor
 * draws everything from the counts it is given and sends no request of its own. A tap runs
 * exchange, which checks the coupons, remembers the offer in _prizeid and asks the server;
 * onExchange then takes the new counts from the reply and the offer from _prizeid to open the
 * result window. The counts never change before a reply.
 */
#include "client/ui/displays/qiyu/kaorou/KaoRouDuiHuanPage.h"

#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/net/data/huodong/TeaQueryResult.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/KaoRouDataManager.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouDuiHuanResultPopWindow.h"
#include "client/ui/kit/Skin.h"
#include "client/ui/kit/TextBounds.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu::kaorou {

namespace {

using data::KaoRouDataManager;
using welcome::UIConfig;

constexpr float COUNT_TOP = 30;
constexpr float COUNT_HEIGHT = 36;
constexpr float TIP_BELOW = 14;
constexpr float ROW_WIDTH = 560;
constexpr float ROW_HEIGHT = 190;
constexpr float ROW_GAP = 14;
constexpr float BADGE_HEIGHT = 24;

}  // namespace

std::string KaoRouDuiHuanPage::ownedText(int owned) {
    return "当前拥有优惠券：<font color='#fad218'>" + std::to_string(owned) + "</font>";
}

std::string KaoRouDuiHuanPage::todayText(int today) {
    return "优惠券可兑换奖励  今日获得优惠券：<font color='#FF0000'>" + std::to_string(today) + "</font>张";
}

std::string KaoRouDuiHuanPage::costText(int coupons) {
    return "<font color='#FF0000'>" + std::to_string(coupons) + "</font>张优惠券";
}

// Gives an empty name when the item has no table row, so the offer is still drawn, just without a
// name.
std::string KaoRouDuiHuanPage::itemName() {
    const auto* row = ::client::common::dat::itemRow(KaoRouDataManager::JUANZHOU_ITEM);
    return row ? row->shownName() : std::string();
}

KaoRouDuiHuanPage::KaoRouDuiHuanPage(kit::Builder::Atlas atlas, const kit::Box& box, int today, int owned)
    : _todayQuan(today), _totalQuan(owned) {
    // Here the whole page is flattened by the callback, since the item icons that use this pool's
    // id are spread over its rows. The pool must exist before offerRow passes that id on.
    _pool = ::client::common::image::ResTexturePool::getInstance().addOnePool([this] { flatten(); });
    const kit::Builder page(*this, std::move(atlas), _subscriptions, box);
    page.imageOfHeight("cell_bg", page.height(), kit::topCentre());
    const kit::Box count = page.box(kit::area(page.width() / 2 - 50, COUNT_HEIGHT).centreX().top(COUNT_TOP));
    page.skin(kit::picture("countBg", GameUI::atlas_icon2()), count);
    _owned = &page.text(ownedText(_totalQuan), count, parts::boldLine(UIConfig::COLOR_NEW_WHITE));
    const kit::Box tip = parts::wideStrip(page, count.y + count.height + TIP_BELOW);
    _today = &page.text(todayText(_todayQuan), kit::Box{tip.x + 20, tip.y, tip.width - 40, tip.height},
                        parts::stripLine(UIConfig::COLOR_NEW_WHITE, true));
    const float rows = tip.y + tip.height + ROW_GAP;
    offerRow(page, rows, 0);
    // The second row starts 190 + 14 = 204 below the first.
    offerRow(page, rows + ROW_HEIGHT + ROW_GAP, 1);
    page.image("txt_2", kit::bottomCentre(0, -20));
}

KaoRouDuiHuanPage::~KaoRouDuiHuanPage() = default;

// The offer is both the key to its cost and item count and the index into _buttons, which has two
// places, so it must be 0 or 1.
void KaoRouDuiHuanPage::offerRow(const kit::Builder& page, float top, int offer) {
    const kit::Box box = page.box(kit::area(ROW_WIDTH, ROW_HEIGHT).centreX().top(top));
    page.nine(GameUI::atlas_icon2(), "listBg", {34, 34, 1, 1}, box);
    const kit::Builder row = page.within(box);
    row.text(costText(KaoRouDataManager::couponsOf(offer)), kit::area(300, 34).centreX().top(10),
             parts::boldLine(0x000000));
    auto& icon = row.add(std::make_unique<components::ItemIcon>(KaoRouDataManager::JUANZHOU_ITEM, _pool.id()),
                         kit::topLeft(40, 44));
    const kit::Box iconBox = row.boxOf(icon);
    kit::TextStyle name = parts::boldLine(0x000000);
    // The name comes from table data, so it is shown as plain text and not parsed for tags like
    // the page's own strings.
    name.markup = false;
    row.text(itemName(), kit::Box{iconBox.x - 20, iconBox.y + iconBox.height + 8, iconBox.width + 40, 30}, name);
    const std::string items = std::to_string(KaoRouDataManager::itemsOf(offer));
    // A throwaway field, added only to measure the number and removed again below. The badge
    // becomes 5 wider than the text and ends at the icon's right edge: a number 30 wide gives a
    // badge 35 wide, starting 35 left of that edge.
    auto& measure = row.text(items, kit::Box{0, 0, 200, BADGE_HEIGHT}, parts::boldLine(0xffffff, false));
    const float width = kit::textBounds(measure).width + 5;
    measure.removeFromParent(true);
    const kit::Box badge{iconBox.x + iconBox.width - width, iconBox.y + iconBox.height - BADGE_HEIGHT, width,
                         BADGE_HEIGHT};
    // Added after the icon, and the number after the badge, because later children are drawn over
    // earlier ones.
    row.nine(GameUI::atlas_icon(), "bg_point", {0, 0, 1, 24}, badge);
    row.text(items, badge, parts::boldLine(0xffffff));
    kit::Look look = kit::looks::red("btn_duihuan_click");
    look.downIcon = "btn_duihuan_clicked";
    look.icons = page.atlas();
    auto& button = row.button(look, kit::centreRight(-30, 10), [this, offer] { exchange(offer); });
    button.setName(std::to_string(offer));
    _buttons[std::size_t(offer)] = &button;
}

// Null for an offer other than 0 or 1, which keeps the index inside the array.
components::KLButton* KaoRouDuiHuanPage::exchangeButton(int offer) const {
    return offer == 0 || offer == 1 ? _buttons[std::size_t(offer)].get() : nullptr;
}

void KaoRouDuiHuanPage::exchange(int offer) {
    // Too few coupons give a notice and return before the loading display goes up, as no reply
    // would follow to end the wait. Owning exactly the cost is enough.
    if (_totalQuan < KaoRouDataManager::couponsOf(offer))
        return croe::GameHandle::getInstance().addSystemNotice(KaoRouDataManager::shortageNotice(offer));
    components::Loading::showLoading();
    // Stored because onExchange takes the offer from here, not from the reply, to choose the item
    // count for the window.
    _prizeid = offer;
    data::kaorouData().requestDuiHuanQuery(offer);
}

void KaoRouDuiHuanPage::onExchange(const net::data::huodong::TeaQueryResult& reply) {
    _todayQuan = reply.teaBagCountToday;
    _totalQuan = reply.teaBagCount;
    if (auto* owned = _owned.get()) owned->setText(ownedText(_totalQuan));
    if (auto* today = _today.get()) today->setText(todayText(_todayQuan));
    components::KLPopUpManager::addPopUp(
        std::make_unique<KaoRouDuiHuanResultPopWindow>(KaoRouDuiHuanResultPopWindow::Data{
            _prizeid, KaoRouDataManager::JUANZHOU_ITEM, KaoRouDataManager::itemsOf(_prizeid), reply.teaBagCount}));
}

// A second call returns at once. The subscriptions go first, so no button can call into the page
// while its children are removed; the pool handle, whose callback holds this page, is given up
// before the base class disposes.
void KaoRouDuiHuanPage::dispose() {
    if (disposed()) return;
    _subscriptions.clear();
    removeAllChildren();
    _pool.reset();
    Sprite::dispose();
}

}  // namespace client::ui::displays::qiyu::kaorou
