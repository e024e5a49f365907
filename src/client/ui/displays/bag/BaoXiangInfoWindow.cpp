/*
 * Shows the prizes of opened chests in a pop-up. configUI builds the headline and the OK button at
 * once and defers showRows through callater, so the list appears after the rest. Both take their
 * content from the shared prize data given to the constructor, which may be null: the headline
 * then falls back to a general text and the list stays empty. Names and descriptions come from
 * ItemNames.
 */
#include "client/ui/displays/bag/BaoXiangInfoWindow.h"

#include "client/FontSize.h"
#include "client/net/data/item/LibaoData.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/displays/bag/ItemNames.h"
#include "client/ui/displays/bag/LiBaoItemRanderer.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::bag {

namespace {

using net::data::item::SimpleItemData;

constexpr float HEADLINE_TOP = 15;
constexpr float HEADLINE_HEIGHT = 80;
constexpr float SIDE = 20;
constexpr float LIST_BOTTOM = 50;
constexpr float GAP = 10;
constexpr float NAME_X = 110;
// Height of one text line. In a row the name takes the first line and the description the next
// four: 28 + 4 * 28 = 140 in all.
constexpr float LINE = 28;

// One prize: its icon, its name in bold and what it is (or the amount of a currency).
void itemRenderer(kit::Cell& cell, const SimpleItemData& entry) {
    cell.itemIcon(entry.itemid, kit::at(0, 0));
    kit::TextStyle style;
    style.size = float(FontSize::LITTLE_SMALL());
    style.color = LiBaoItemRanderer::TEXT_COLOR;
    // Table texts are shown literally, so a character that looks like markup is not interpreted.
    style.markup = false;
    const float width = cell.width() - NAME_X;
    kit::TextStyle bold = style;
    bold.bold = true;
    cell.text(ItemNames::chestName(entry.itemid), {NAME_X, 0, width, LINE}, bold);
    cell.text(ItemNames::chestDesc(entry.itemid, entry.quantity), {NAME_X, LINE, width, 4 * LINE}, style);
}

}  // namespace

BaoXiangInfoWindow::BaoXiangInfoWindow(std::shared_ptr<net::data::item::LibaoData> data, bool isTenTimes)
    : components::KLPopupWindow(true), _data(std::move(data)), _isTenTimes(isTenTimes) {
    addAtlas(ATLAS);
}

BaoXiangInfoWindow::~BaoXiangInfoWindow() = default;

engine::display::TextField* BaoXiangInfoWindow::headline() const { return _headline.get(); }
engine::ui::Button* BaoXiangInfoWindow::okButton() const { return _ok.get(); }
kit::List<net::data::item::SimpleItemData>* BaoXiangInfoWindow::list() const { return _list.get(); }

// The order of the tests matters: ten chests get a fixed text whatever the data holds, and the
// empty test must precede front(), which is undefined on an empty list. A first prize of 3 gives
// "获得3个" followed by its name; further prizes appear only in the rows.
std::string BaoXiangInfoWindow::headlineOf(const net::data::item::LibaoData* data, bool isTenTimes) {
    if (isTenTimes) return "恭喜船长，成功开启10次宝箱!";
    if (!data || data->items.empty()) return "恭喜您获得";
    const SimpleItemData& first = data->items.value().front();
    return "恭喜船长，获得" + std::to_string(first.quantity) + "个" + ItemNames::chestName(first.itemid) + "！";
}

void BaoXiangInfoWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, _atlas, _subscriptions, panelBox());
    kit::TextStyle bold = kit::styles::windowBold();
    bold.markup = false;
    _headline = &panel.text(headlineOf(_data.get(), _isTenTimes),
                            {SIDE, HEADLINE_TOP, panel.width() - 2 * SIDE, HEADLINE_HEIGHT}, bold);
    // A band of no height on the panel's lower edge: centring the button in it puts half of the
    // button above the edge and half below.
    const kit::Builder edge = panel.within({0, panel.height(), panel.width(), 0});
    _ok = &edge.button(kit::looks::redBig("text_ok"), kit::centre(), [this] { closeWindow(); });
    callater([this] { showRows(); });
}

void BaoXiangInfoWindow::showRows() {
    const kit::Builder panel(*this, _atlas, _subscriptions, panelBox());
    // The list starts at 15 + 80 = 95, right under the headline, and stops 50 above the panel's
    // bottom, which leaves room for the upper half of the OK button.
    const kit::Box listBox =
        panel.fill({.top = HEADLINE_TOP + HEADLINE_HEIGHT, .right = SIDE, .bottom = LIST_BOTTOM, .left = SIDE});
    auto& list =
        panel.list<SimpleItemData>(listBox, {.rowHeight = LiBaoItemRanderer::HEIGHT + LINE, .gap = GAP},
                                   [](kit::Cell& cell, const SimpleItemData& entry) { itemRenderer(cell, entry); });
    // Without data the list is still created, so list() is set either way.
    if (_data) list.setRows(_data->items.value());
    _list = &list;
}

}  // namespace client::ui::displays::bag
