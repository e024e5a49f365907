/*
 * Builds a popup that shows the activity's dates, the gold recharged and a scrolling list of
 * tiers. The rebate manager hands over one mixed list: its "time" row feeds the line at the top,
 * and its tier rows feed the list. configUI creates the nodes and then fills them through
 * updateListData, which can be called again for later changes. The nodes are held by NodeRef and
 * tested before use, so an update that finds one missing skips it.
 */
#include "client/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"

#include <algorithm>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/ArrivalClock.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/displays/chongzhiyouli/ChongZhiYouLiListRender.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/Units.h"

namespace client::ui::displays::chongzhiyouli {

namespace {

constexpr float STRIP_TOP = 70;
constexpr float STRIP_HEIGHT = 56;
constexpr float LINE_HEIGHT = 44;

data::CzylDataManager& rebate() { return croe::GameHandle::getInstance().data().manager<data::CzylDataManager>(); }

}  // namespace

ChongZhiYouLiPopWindow::ChongZhiYouLiPopWindow() : KLPopupWindow(true, false) {
    setDesignHeight(HEIGHT);
    addAtlas(ATLAS);
}

ChongZhiYouLiPopWindow::~ChongZhiYouLiPopWindow() = default;

kit::List<ChongZhiYouLiPopWindow::Row>* ChongZhiYouLiPopWindow::list() const { return _list.get(); }

std::string ChongZhiYouLiPopWindow::timeLine(const Row& time) {
    return "在" + time.beginTime + "-" + time.endTime + "期间，累计充值";
}

std::vector<ChongZhiYouLiPopWindow::Row> ChongZhiYouLiPopWindow::tierRows(const std::vector<Row>& all) {
    std::vector<Row> tiers;
    std::copy_if(all.begin(), all.end(), std::back_inserter(tiers), [](const Row& row) { return row.isTier(); });
    return tiers;
}

void ChongZhiYouLiPopWindow::configUI() {
    setTitle(TITLE);
    components::Loading::hideLoading();
    const kit::Builder panel(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    const kit::Builder strip = panel.within({0, STRIP_TOP, panel.width(), STRIP_HEIGHT});
    strip.withAtlas(GameUI::atlas_icon2()).image("tipSkin", kit::centre());
    kit::TextStyle header = kit::styles::onDark();
    header.size = kit::styles::windowBold().size;
    strip.text(HEADER, {0, 0, strip.width(), STRIP_HEIGHT}, header);

    auto line = panel.row(kit::topCentre(0, STRIP_TOP + STRIP_HEIGHT + 6), 4);
    kit::TextStyle time = kit::styles::rowText();
    time.wordWrap = false;
    _time = &line.text("", {420, LINE_HEIGHT}, time);
    _sum = &line.add(kit::iconLabel({.width = 120, .icon = "gold"}));

    // The line above runs from 70 + 56 + 6 = 132 to 176, and the list starts at 70 + 56 + 44 + 16
    // = 186, which leaves 10 between them.
    const kit::Box box =
        panel.fill({.top = STRIP_TOP + STRIP_HEIGHT + LINE_HEIGHT + 16, .right = 20, .bottom = 30, .left = 20});
    _list = &panel.list<Row>(box, {.rowHeight = ROW_HEIGHT, .gap = kit::units::dpi(2)},
                             [](kit::Cell& cell, const Row& row) { ChongZhiYouLiListRender::fill(cell, row); });
    // Comes last because it writes through _time, _sum and _list; called earlier it would find
    // them empty and show nothing.
    updateListData();
}

void ChongZhiYouLiPopWindow::updateListData() {
    const auto all = rebate().getCZYLRenderListData();
    for (const Row& row : all) {
        if (row.type != "time") continue;
        if (auto* time = _time.get()) time->setText(timeLine(row));
        if (auto* sum = _sum.get()) sum->setText(std::to_string(row.totalCharge));
    }
    auto* list = _list.get();
    if (!list) return;
    // Read before the rows are replaced, then capped by the new maximum: at 500 with a new maximum
    // of 340, the list ends up at 340.
    const float position = list->verticalScrollPosition();
    list->setRows(tierRows(all));
    list->setVerticalScrollPosition(std::min(position, list->maxVerticalScrollPosition()));
}

// Type and index together form the key, so claims of different tiers don't hold each other up. A
// refused call leaves the stored time alone, so repeated taps don't lengthen the wait.
bool ChongZhiYouLiPopWindow::takeClaim(const std::string& type, int index) {
    const int now = net::data::ArrivalClock::nowMs();
    const auto key = std::make_pair(type, index);
    if (const auto last = _sent.find(key);
        last != _sent.end() && now - last->second < ChongZhiYouLiListRender::GUARD_MS)
        return false;
    _sent[key] = now;
    return true;
}

std::string ChongZhiYouLiPopWindow::timeShown() const { return _time ? _time->text() : std::string(); }
std::string ChongZhiYouLiPopWindow::sumShown() const { return _sum ? _sum->text() : std::string(); }

void ChongZhiYouLiPopWindow::close() {
    if (!disposed()) closeWindow();
}

void ChongZhiYouLiPopWindow::dispose() {
    if (disposed()) return;
    _sent.clear();
    KLPopupWindow::dispose();
    // The manager's pop is removed only if it is this window; another one registered there stays.
    if (auto& manager = rebate(); manager.pop() == static_cast<data::ICzylPop*>(this)) manager.removePop();
}

}  // namespace client::ui::displays::chongzhiyouli
