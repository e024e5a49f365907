/*
 * Shows a list of items in a popup, two to a row, under a headline and above an OK button. The
 * constructor only stores the items and the mode string; configUI turns them into nodes later and
 * fills the list a single time, so _headline, _ok and _list are not set before it has run. The
 * mode string picks title and headline. The two callback fields are emptied as they are taken,
 * which is what limits each to one run per assignment.
 */
#include "client/ui/displays/bag/LiBaoInfoWindow.h"

#include <utility>

#include "client/ui/components/KLButton.h"
#include "client/ui/displays/bag/LiBaoItemRanderer.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::bag {

namespace {

constexpr float HEADLINE_TOP = 15;
constexpr float HEADLINE_HEIGHT = 40;
constexpr float SIDE = 20;
// The OK button sits half below the panel's bottom edge; the list stops above its top half.
constexpr float LIST_BOTTOM = 50;
constexpr float GAP = 10;

}  // namespace

LiBaoInfoWindow::LiBaoInfoWindow(Items data, std::string winType)
    : components::KLPopupWindow(true), _data(std::move(data)), _winType(std::move(winType)) {
    addAtlas(ATLAS);
}

LiBaoInfoWindow::~LiBaoInfoWindow() = default;

engine::display::TextField* LiBaoInfoWindow::headline() const { return _headline.get(); }
engine::ui::Button* LiBaoInfoWindow::okButton() const { return _ok.get(); }
kit::List<LiBaoInfoWindow::Line>* LiBaoInfoWindow::list() const { return _list.get(); }

// Title and headline test different modes: "bag" gives the received title with the congratulation,
// "libao" the preview title with the contents line, and another string the preview title with the
// congratulation.
const char* LiBaoInfoWindow::titleOf(const std::string& winType) { return winType == BAG ? "获得物品" : "预览物品"; }

const char* LiBaoInfoWindow::headlineOf(const std::string& winType) {
    return winType == LIBAO ? "礼包包含以下物品：" : "恭喜您获得";
}

std::vector<LiBaoInfoWindow::Line> LiBaoInfoWindow::linesOf(const Items& items) {
    std::vector<Line> lines;
    // Five entries give three lines, the last without a right half; an empty list gives no lines.
    for (std::size_t i = 0; i < items.size(); i += 2)
        lines.push_back({items[i], i + 1 < items.size() ? std::optional(items[i + 1]) : std::nullopt});
    return lines;
}

void LiBaoInfoWindow::configUI() {
    setTitle(titleOf(_winType));
    const kit::Builder panel(*this, _atlas, _subscriptions, panelBox());
    kit::TextStyle bold = kit::styles::windowBold();
    bold.wordWrap = false;
    _headline =
        &panel.text(headlineOf(_winType), {SIDE, HEADLINE_TOP, panel.width() - 2 * SIDE, HEADLINE_HEIGHT}, bold);
    const kit::Box listBox =
        panel.fill({.top = HEADLINE_TOP + HEADLINE_HEIGHT, .right = SIDE, .bottom = LIST_BOTTOM, .left = SIDE});
    const float column = listBox.width / 2;
    // The column width is captured by value, because the list keeps this function for filling
    // cells after configUI has returned.
    auto& list = panel.list<Line>(listBox, {.rowHeight = LiBaoItemRanderer::HEIGHT, .gap = GAP},
                                  [column](kit::Cell& cell, const Line& line) {
                                      LiBaoItemRanderer::fill(cell, line.left, 0, column);
                                      if (line.right) LiBaoItemRanderer::fill(cell, *line.right, column, column);
                                  });
    list.setRows(linesOf(_data));
    _list = &list;
    // A box of no height on the bottom edge: centring in it puts the button's middle on that edge.
    const kit::Builder edge = panel.within({0, panel.height(), panel.width(), 0});
    _ok = &edge.button(kit::looks::redBig("text_ok"), kit::centre(), [this] { onOk(); });
}

void LiBaoInfoWindow::onOk() {
    // Taken first, so that it runs once however often OK is pressed.
    auto sure = std::exchange(sureFun, nullptr);
    if (sure) sure();
    closeWindow();
}

void LiBaoInfoWindow::onClosing() {
    // Emptied before the call, so a callback that leads back here does not run again.
    if (auto close = std::exchange(closeFun, nullptr)) close();
}

}  // namespace client::ui::displays::bag
