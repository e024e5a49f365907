/*
 * Shows the auction's goods, the time to the next free refresh and what a manual refresh costs.
 * initUI() builds the empty frame once and then applies an offer the manager may already hold;
 * later offers come in through setData(). That stores the refresh time and lets fill() write the
 * rows, labels and timer. The timer calls run(), which works out the time left from the offer's
 * arrival, and onRefresh() only sends a request, so the page changes with the next offer.
 */
#include "client/ui/displays/secretshop/CorvassePage.h"

#include <cmath>

#include "client/common/KLUtil.h"
#include "client/common/TimerManager.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/mystery/MysteryData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLHelpWindow.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/KLTitlePanel.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CorvasseDataManager.h"
#include "client/ui/displays/secretshop/CorvasseRender.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::secretshop {

namespace {

using data::CorvasseDataManager;
using kit::Builder;

constexpr float FRAME_MARGIN = 20;
constexpr float STRIP_HEIGHT = 56;
constexpr float FOOT_HEIGHT = 140;
constexpr float LABEL_WIDTH = 120;
// helpText() numbers these by their position, so the order here is the order shown.
constexpr const char* RULES[] = {
    "每3小时拍卖行自动刷新1次，刷新多种道具，每种道具均可兑换1次。",
    "点击刷新按钮时，优先消耗1枚刷新令道具，刷新令不足时，点击之后消耗50元宝。",
    "手动刷新有更高几率出现贵重物品。",
    "VIP等级越高，每日元宝刷新次数越多。",
    "可以使用刻印图纸兑换珍稀的各种刻印和刻印碎片。",
    "刻印图纸可在神秘商店的拍卖行中兑换获得，也可以出售其他刻印获得。",
};

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }
CorvasseDataManager& shop() { return dataCentre().manager<CorvasseDataManager>(); }

// Without bag data everything counts as not owned, which puts the page in its gold mode.
int owned(int itemId) { return dataCentre().bagData ? dataCentre().bagData->getItemCount(itemId) : 0; }

kit::TextStyle stripStyle() {
    kit::TextStyle style = kit::styles::onDark();
    style.size = kit::styles::windowBold().size;
    return style;
}

components::KLIconLabel& iconLabel(const Builder& at, const kit::Place& place) {
    return at.put(kit::iconLabel({.width = LABEL_WIDTH}), place);
}

}  // namespace

CorvassePage::CorvassePage() : UIWindow(0) {}

CorvassePage::~CorvassePage() = default;

kit::List<CorvassePage::Good>* CorvassePage::list() const { return _list.get(); }

// Searches from the last child back, so with several pages on the board the last one is returned.
// Disposed pages are passed over; null when there is no UI or no such page.
CorvassePage* CorvassePage::onStage() {
    GameUI* ui = GameUI::current();
    if (!ui) return nullptr;
    auto& board = ui->stageView();
    for (int i = board.numChildren() - 1; i >= 0; --i)
        if (auto* page = dynamic_cast<CorvassePage*>(board.getChildAt(i)); page && !page->disposed()) return page;
    return nullptr;
}

void CorvassePage::initialize() {
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void CorvassePage::initUI() {
    UIWindow::initUI();
    const float top = kit::titledPageTop();
    auto& frame = addChild(std::make_unique<components::KLTitlePanel>());
    frame.setY(top);
    // A frame without a title or tabs: the page takes all of it but a margin, the room a title
    // row would take included, so the goods list shows as many rows as the frame holds.
    const Builder::Box box =
        kit::band(kit::titledPageTopDesign() + FRAME_MARGIN, kit::frameHeightOf(frame) - 2 * FRAME_MARGIN);
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, box);
    const Builder shared = page.withAtlas(GameUI::atlas_icon2());
    // Only the shadow is inset by 20 at the sides; the strip, the goods and the foot are placed
    // against the full box.
    const Builder::Box inner = page.fill({.top = 0, .right = 20, .bottom = 0, .left = 20});
    shared.nine(GameUI::atlas_icon2(), "shadow", {20, 20, 1, 1}, inner);

    // The countdown strip.
    shared.image("tipSkin", kit::topCentre());
    // Stands until the first run() replaces it, and for good if the offer has no refresh time.
    _strip = &page.text(STRIP_START, {0, 0, page.width(), STRIP_HEIGHT}, stripStyle());

    // The goods.
    _list = &page.list<Good>(page.fill({.top = STRIP_HEIGHT + 6, .right = 30, .bottom = FOOT_HEIGHT + 6, .left = 30}),
                             {.rowHeight = ROW_HEIGHT, .gap = 5},
                             [](kit::Cell& cell, const Good& good) { CorvasseRender::fill(cell, good); });

    // What the player holds, the refresh with its cost, and the rules.
    const Builder foot = page.within({20, page.height() - FOOT_HEIGHT, page.width() - 40, FOOT_HEIGHT});
    // The foot has two lines: drawings at y 22 and tokens at y 80 on the left, with the cost and
    // the refresh button on the right.
    foot.nine(GameUI::atlas_icon2(), "descBg", {20, 20, 1, 1}, {0, 0, foot.width(), foot.height()});
    foot.text("当前拥有", {20, 22, 110, 36}, kit::styles::windowBold());
    _drawings = &iconLabel(foot, kit::at(130, 22));
    if (auto* drawings = _drawings.get()) drawings->setIcon("copy");
    // This caption belongs to the token label beside it, which shows the refreshes left for gold
    // when no token is held.
    _tokensLine = &foot.text("当前拥有", {20, 80, 110, 36}, kit::styles::windowBold());
    _tokens = &iconLabel(foot, kit::at(130, 80));
    foot.text("需:", {foot.width() - 290, 14, 50, 36}, kit::styles::windowBold());
    _cost = &iconLabel(foot, kit::at(foot.width() - 240, 14));
    kit::Look refresh;
    refresh.up = "refesh_normal";
    refresh.down = "refesh_down";
    // The refresh pictures come from the page's own atlas, so the look has to name it.
    refresh.skins = getAtlas(ATLAS);
    _refresh = &foot.button(refresh, kit::bottomRight(-100, -12), [this] { onRefresh(); });
    foot.button(kit::looks::skinned("btn_help", "btn_help_down"), kit::centreRight(-14), [this] { onHelp(); });
    // Gives both labels an icon even before an offer has come; fill() sets them again with each
    // offer.
    setIcons(owned(CorvasseDataManager::lingpaiId) > 0);

    // An offer that came before the page was built found no list to fill, so it is applied now.
    if (shop().data) setData(shop().data);
}

void CorvassePage::setData(kit::From<data::CorvasseDataManager::MYSTERY_DATA>,
                           const std::shared_ptr<net::data::mystery::MysteryData>& offer) {
    setData(offer);
}

// Takes the refresh time at once but draws only when the atlas, the stage and the list are there.
// A null offer changes nothing.
void CorvassePage::setData(const std::shared_ptr<net::data::mystery::MysteryData>& offer) {
    if (!offer) return;
    // Converting NaN or infinity to an integer is undefined in C++, so such a time becomes 0,
    // which starts no timer.
    _nextFreeTime = std::isfinite(offer->nextFreeTime) ? static_cast<long long>(offer->nextFreeTime) : 0;
    if (!atlasLoadComplete() || !stage() || !_list) return;
    fill();
}

// Draws from the manager's current offer; from setData() it uses only the stored refresh time.
void CorvassePage::fill() {
    if (!shop().data) return;
    const auto& offer = *shop().data;
    if (_nextFreeTime > 0)
        _ticker = common::TimerManager::getInstance().add(common::TimerCallback(this, &_ticker, [this] { run(); }),
                                                          false, 10);
    if (auto* drawings = _drawings.get()) drawings->setText(std::to_string(owned(CorvasseDataManager::tuzhiId)));
    if (auto* list = _list.get()) list->setRows(CorvasseDataManager::getShenMiShangDaiListData(offer));
    const int tokens = owned(CorvasseDataManager::lingpaiId);
    setIcons(tokens > 0);
    // A token is used before gold. With 3 tokens the cost reads "1个" and the holding "3"; with
    // none, a price of 50 and 4 refreshes left, they read "50" and "可刷新4次".
    if (tokens > 0) {
        if (auto* cost = _cost.get()) cost->setText("1个");
        if (auto* label = _tokens.get()) label->setText(std::to_string(tokens));
    } else {
        if (auto* cost = _cost.get()) cost->setText(std::to_string(offer.constYuanbao));
        if (auto* label = _tokens.get()) label->setText("可刷新" + std::to_string(offer.yuanBaoNum) + "次");
    }
}

// Holding and cost switch together, so the two labels show the same currency. The token picture is
// in the page's atlas, while the gold one uses the label's default.
void CorvassePage::setIcons(bool token) {
    _withToken = token;
    for (auto* label : {_tokens.get(), _cost.get()}) {
        if (!label) continue;
        if (token)
            label->setIcon("refesh_lingpai", getAtlas(ATLAS));
        else
            label->setIcon("gold");
    }
}

std::string CorvassePage::stripText(long long seconds) {
    return std::string(STRIP_PREFIX) + "<font color='#FF0000'>" + common::KLUtil::getFormatTime(seconds) + "</font>";
}

// Counts from the offer's arrival instead of subtracting per tick, so late or lost ticks do not
// make the clock drift. _nextFreeTime is a span in milliseconds from that arrival: with 90500 and
// 61500 ms passed, 61 whole seconds are taken from 90.5, and 29.5 is floored to 29. The result
// stops at 0.
void CorvassePage::run() {
    const int arrived = shop().arenTime;
    const long long elapsed = (net::data::ArrivalClock::nowMs() - arrived) / 1000;
    const long long left =
        std::max<long long>(0, static_cast<long long>(std::floor(double(_nextFreeTime) / 1000 - double(elapsed))));
    if (auto* strip = _strip.get()) strip->setText(stripText(left));
    // Nothing is asked of the server at zero: the next offer restarts the count.
    if (left == 0) stopTimer();
}

void CorvassePage::stopTimer() { _ticker.disconnect(); }

// Counts the tokens at the tap, not by the last drawing. With a token the gold does not matter;
// without one, at a price of 50, 49 gold brings the notice and 50 sends the request. A missing
// player counts as 0 gold and a missing offer as a price of 0.
void CorvassePage::onRefresh() {
    const auto& player = dataCentre().player;
    const int price = shop().data ? shop().data->constYuanbao : 0;
    if (owned(CorvasseDataManager::lingpaiId) <= 0 && (player ? player->yuanbao : 0) < price)
        return croe::GameHandle::getInstance().addSystemNotice(NO_GOLD);
    shop().requestRefreshMystery();
}

// Gives "1.", a tab and the rule, with an empty line between rules. The break is added before the
// number is raised, so none stands in front of the first rule.
std::string CorvassePage::helpText() {
    std::string text;
    int n = 0;
    for (const char* rule : RULES) {
        if (n > 0) text += "\n\n";
        text += std::to_string(++n) + ".\t" + rule;
    }
    return text;
}

void CorvassePage::onHelp() {
    components::KLPopUpManager::addPopUp(
        std::make_unique<components::KLHelpWindow>(components::KLHelpWindow::Data{HELP_TITLE, helpText()}, true));
}

void CorvassePage::dispose() {
    // The timer's callback uses this page, so it is disconnected before the base class disposes of
    // the window.
    stopTimer();
    UIWindow::dispose();
}

// This and the three getters below return the text on display, or an empty string while the label
// does not exist.
std::string CorvassePage::stripShown() const { return _strip ? _strip->text() : std::string(); }
std::string CorvassePage::drawingsShown() const { return _drawings ? _drawings->text() : std::string(); }
std::string CorvassePage::tokensShown() const { return _tokens ? _tokens->text() : std::string(); }
std::string CorvassePage::costShown() const { return _cost ? _cost->text() : std::string(); }

}  // namespace client::ui::displays::secretshop
