/*
 * Offers a meal that restores stamina and shows how many were eaten, how many are allowed and what
 * the next one costs. The constructor sends the query for today's meals, configUI builds the
 * fields with empty texts, and refreshTili fills them from the data centre, at once and on each
 * later call. Both buttons end by closing the window. The window is also known to the war data
 * manager through tiliPop, a link that dispose has to cut.
 */
#include "client/ui/displays/pop/TiLiAddPopWindow.h"

#include <cmath>

#include "client/FontSize.h"
#include "client/common/dat/rows/NumberRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/quest/BuyTiliRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::pop {

namespace {
game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }
// Without a player the level counts as 0, which gives the first VIP hint.
int vip() { return dataCenter().player ? dataCenter().player->vip : 0; }
}  // namespace

TiLiAddPopWindow::TiLiAddPopWindow() : KLPopupWindow(true) {
    dataCenter().warData->requestQueryBuyTili();
    addAtlas(ATLAS);
}

TiLiAddPopWindow::~TiLiAddPopWindow() = default;

// Rows are numbered from 1 by meal, so used = 2 reads row 3, the third meal. A missing row or a
// row whose value is NaN falls back to DEFAULT_PRICE.
int TiLiAddPopWindow::price(int used) {
    const auto* row = common::dat::row(common::dat::VIP_TILI_SHEET, used + 1);
    return row && !std::isnan(row->value) ? row->number() : DEFAULT_PRICE;
}

// Names the next step above the level, so the bounds are exclusive: level 4 is pointed to VIP5,
// level 5 already to VIP7, and from level 9 on nothing is added.
std::string TiLiAddPopWindow::vipHint(int level) {
    if (level < 5) return "，成为VIP5每天可吃6份";
    if (level < 7) return "，成为VIP7每天可吃21份";
    if (level < 9) return "，成为VIP9每天可吃46份";
    return "";
}

void TiLiAddPopWindow::configUI() {
    setTitle(TITLE);
    // The cook, his word and the meal inside the framed panel; the buttons under it.
    const kit::Builder panel(*this, getAtlas(ATLAS), _subscriptions, panelBox());
    panel.image("cook", kit::at(20, 20));
    const kit::Size cook = panel.regionSize("cook");
    const kit::Builder bubble = panel.within({cook.width + 30, 20, panel.width() - cook.width - 50, cook.height});
    bubble.skin(kit::picture("text_skin"), bubble.fill());
    bubble.text("体力太低，没法继续冒险了！吃一份我做的烤肉，可以恢复8点体力；不然就只能去竞技场玩玩了。",
                bubble.fill({15, 15, 15, 15}), kit::styles::windowBody());
    // The cook stands 20 below the panel's top and the text starts 20 under him: a picture 200
    // high puts the first line at 240.
    const float top = cook.height + 40;
    auto lines = panel.column(kit::at(20, top), 10);
    lines.text("杰克烤肉", {panel.width() - 40, 40}, kit::styles::windowBold());
    // Room for the count line and its VIP hint on two lines; the price 10 under it.
    _count = &lines.text("", {panel.width() - 40, 70}, kit::styles::windowBody());
    // The row's place comes from the size of the column, so it can be made only after both lines
    // are in.
    auto priceRow = panel.row(kit::at(20, top + lines.size().height + 10), 5);
    priceRow.text("价格:", {70, 40}, kit::styles::windowBold());
    _price = &priceRow.add(kit::iconLabel({.width = 120, .icon = "gold", .fontSize = FontSize::NORMAL()}));
    // The captions are pictures of the window's own atlas.
    const kit::Builder frame(*this, _atlas, _subscriptions, contentBox());
    auto buttons = frame.row(kit::bottomCentre(0, -70), 60);
    _arena = &buttons.button(kit::looks::yellowBig("text_pk"), [this] { onArena(); });
    _restore = &buttons.button(kit::looks::redBig("text_huifu"), [this] { onRestore(); });
    // Fills the empty count and price from whatever is already known; without meal data it shows 0
    // of 0 and the price of the first meal.
    refreshTili();
}

void TiLiAddPopWindow::refreshTili() {
    engine::display::TextField* count = _count.get();
    // The count field exists only once configUI has run, so an earlier call has nothing to redraw
    // and returns.
    if (!count) return;
    const auto& tili = dataCenter().tili;
    const int used = tili ? tili->used : 0;
    const int total = tili ? tili->total : 0;
    count->setText("已吃<font color='#FF0000'>" + std::to_string(used) + "</font>份（最多<font color='#FF0000'>" +
                   std::to_string(total) + "</font>份）" + vipHint(vip()));
    if (auto* label = _price.get()) label->setText(std::to_string(price(used)));
}

void TiLiAddPopWindow::onArena() {
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::PK_PAGE);
    closeWindow();
}

void TiLiAddPopWindow::onRestore() {
    auto& data = dataCenter();
    if (data.checkYuanBaoEnough(GOLD_CHECK)) {
        // Meals must be left, strictly: 2 used of 3 sends the request, 3 of 3 gives the notice.
        // Missing meal data counts as none left.
        if (data.tili && data.tili->total > data.tili->used)
            data.warData->requestBuyTili();
        else
            croe::GameHandle::getInstance().addSystemNotice(NO_MEAL_NOTICE);
    }
    closeWindow();
}

void TiLiAddPopWindow::dispose() {
    if (disposed()) return;
    auto& war = *dataCenter().warData;
    // Cleared only while it still points here, so closing this window does not unhook another one
    // registered since. The cast compares the ITiLiPop part, the type that tiliPop refers to.
    if (war.tiliPop.get() == static_cast<data::ITiLiPop*>(this)) war.tiliPop = nullptr;
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::pop
