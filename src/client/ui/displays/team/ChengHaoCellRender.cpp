/*
 * Draws one page of titles: a backdrop, a bar with two totals, and a grid of cells that open an
 * info window when tapped. The fixed parts are built once, on first show or first update, and
 * afterwards only hidden and shown, while the cells and their shadow are made anew by createCell.
 * Cells are created in the order of _titles, so a cell's place in _cells is also the index of its
 * title, which the touch handling relies on.
 */
#include "client/ui/displays/team/ChengHaoCellRender.h"

#include <algorithm>
#include "engine/display/Image.h"

#include <cmath>

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Stack.h"
#include "engine/display/TextField.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/chenghao/ChengHaoCell.h"
#include "client/ui/displays/chenghao/ChengHaoInfoWindow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/ui/kit/Units.h"
#include "client/utils/Constants.h"
#include "engine/display/TouchEvent.h"

namespace client::ui::displays::team {

namespace {

using chenghao::ChengHaoCell;
using kit::Builder;

// The room the team screen keeps above the page (its header strip and the bottom bar's rim).
constexpr float TEAM_CHROME = 193;
constexpr float HEADER_TOP = 150;  // the totals' bar
constexpr float GRID_GAP = 20;     // between the bar and the grid, its shadow's margin within
constexpr const char* WORTH_PREFIX = "总身价：      ";
constexpr const char* MOMENTUM_PREFIX = "气势：      ";

// The page is laid out in what the board leaves once the team screen's own parts are taken off, so
// a shorter board moves the centred backdrop up.
float pageHeight() { return kit::boardHeight() - TEAM_CHROME; }

// Light on the header bar, which is dark in the placeholder art.
kit::TextStyle totalStyle() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::getFontSizeFromPC(5));
    style.color = welcome::UIConfig::COLOR_BEIGE;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    style.wordWrap = false;
    style.markup = false;
    return style;
}

}  // namespace

ChengHaoCellRender::ChengHaoCellRender(std::vector<data::crew::ChengHaoInfo> titles, Atlas atlas, std::string worth,
                                       std::string momentum, Atlas teamAtlas)
    : components::KLLayerPageListRender(true),
      _atlas(std::move(atlas)),
      _worth(std::move(worth)),
      _momentum(std::move(momentum)),
      _teamAtlas(std::move(teamAtlas)) {
    // Each title is held by a shared pointer because tapCell hands that pointer to the info
    // window, which may then outlast this list.
    for (auto& title : titles) _titles.push_back(std::make_shared<data::crew::ChengHaoInfo>(std::move(title)));
}

ChengHaoCellRender::~ChengHaoCellRender() = default;

// Takes the momentum before the worth, the reverse of the constructor. Both are strings, so
// swapped arguments would compile and show up under the wrong labels.
void ChengHaoCellRender::updateView(std::vector<data::crew::ChengHaoInfo> titles, std::string momentum,
                                    std::string worth) {
    _titles.clear();
    for (auto& title : titles) _titles.push_back(std::make_shared<data::crew::ChengHaoInfo>(std::move(title)));
    _momentum = std::move(momentum);
    _worth = std::move(worth);
    // Before the first build the labels do not exist. The values are stored above in any case, and
    // build then creates the labels with them.
    if (auto* label = _worthLabel.get()) label->setText(_worth);
    if (auto* label = _momentumLabel.get()) label->setText(_momentum);
    if (!_built) build();
    setVisible(true);
    createCell();
}

// Runs its body once per creation. When the page returns after being hidden, the parts are still
// there and only need to become visible.
void ChengHaoCellRender::createUIWidthData() {
    if (isCreate()) return;
    components::KLLayerPageListRender::createUIWidthData();
    if (!_built) build();
    setVisible(true);
}

void ChengHaoCellRender::removeDisExceptData() {
    // Hidden only: coming back costs no rebuild.
    if (_built) setVisible(false);
    components::KLLayerPageListRender::removeDisExceptData();
}

void ChengHaoCellRender::build() {
    // Set before anything is drawn, because createCell returns early while this is false and build
    // calls it near its end.
    _built = true;
    const Builder page(*this, _teamAtlas, _subscriptions, kit::band(0, pageHeight()));
    auto* bg = page.image("bg", kit::centre());
    // The box the centred backdrop covers: on a page 640 wide, a picture 600 wide starts at 20.
    // Without the picture the whole page serves as the box, so the title and the grid still get a
    // place.
    const kit::Box bgBox = bg ? kit::Box{(page.width() - Builder::sizeOf(*bg).width) / 2,
                                         (page.height() - Builder::sizeOf(*bg).height) / 2, Builder::sizeOf(*bg).width,
                                         Builder::sizeOf(*bg).height}
                              : page.fill();
    page.withAtlas(GameUI::atlas_icon2()).image("tipSkin", kit::topCentre(0, HEADER_TOP));
    const Builder titles = page.within(bgBox).withAtlas(_atlas);
    titles.image("title", kit::topCentre(0, 60));
    const kit::Size bar = page.withAtlas(GameUI::atlas_icon2()).regionSize("tipSkin");
    // A bar region without height falls back to 40, which keeps room for the totals.
    const kit::Box headerBox{(page.width() - bar.width) / 2, HEADER_TOP, bar.width, bar.height > 0 ? bar.height : 40};
    const Builder header = page.within(headerBox).withAtlas(GameUI::atlas_icon());
    // Each total: its label, its icon in the gap, its number.
    auto worth = header.row(kit::centre(-95), 4);
    worth.text("总身价：", {90, 30}, totalStyle());
    worth.image("icon_gold");
    _worthLabel = &worth.text(_worth, {70, 30}, totalStyle());
    auto momentum = header.row(kit::centre(100), 4);
    momentum.text("气势：", {70, 30}, totalStyle());
    momentum.image("icon_qishi");
    _momentumLabel = &momentum.text(_momentum, {60, 30}, totalStyle());
    // The grid and its shadow start under the header bar, however the backdrop stands on a
    // page the bars make short.
    const float gridTop = std::max(bgBox.y + GRID_TOP, headerBox.y + headerBox.height + GRID_GAP);
    // The height stays 0 here; createCell works it out from the number of cells.
    _grid = {bgBox.x + (bgBox.width - GRID_WIDTH) / 2, gridTop, GRID_WIDTH, 0};
    createCell();
    flatten();
}

// Spreads the width left over by the columns evenly between them and at both edges. If the grid
// were 500 wide and a cell 120, there would be 4 columns with gaps of 20 / 5 = 4, and cell 5 would
// fall in column 1 of row 1, at x 128 and y 124. The lower bound of one column avoids a division
// by zero for a cell wider than the grid.
kit::Box ChengHaoCellRender::cellBox(int i, float cellWidth) {
    const int columns = std::max(1, static_cast<int>(GRID_WIDTH / cellWidth));
    const float gap = (GRID_WIDTH - columns * cellWidth) / (columns + 1);
    const int column = i % columns;
    const int row = i / columns;
    return {(column + 1) * gap + column * cellWidth, row * (gap + cellWidth), cellWidth, cellWidth};
}

void ChengHaoCellRender::createCell() {
    // The old cells and shadow go first, even when the page is not built yet, so that no cell of
    // an earlier list stays behind.
    for (auto& cell : _cells)
        if (auto* shown = cell.get()) shown->removeFromParent(true);
    _cells.clear();
    if (auto* shadow = _shadow.get()) shadow->removeFromParent(true);
    if (!_built) return;
    // The last title of the list is never drawn.
    const int count = std::max(0, static_cast<int>(_titles.size()) - 1);
    const Builder page(*this, _atlas, _subscriptions, kit::band(0, pageHeight()));
    // The last drawn cell sets the height of the grid. With no cells the box is empty, the height
    // is 0 and the shadow shrinks to its 20 of margin.
    const kit::Box last = count > 0 ? cellBox(count - 1, ChengHaoCell::SIZE) : kit::Box{};
    const float height = last.y + last.height;
    // Added before the cells so that it lies beneath them, reaching 10 past the grid on each side.
    _shadow = page.nine(GameUI::atlas_icon2(), "shadow", {20, 20, 1, 1},
                        {_grid.x - 10, _grid.y - 10, _grid.width + 20, height + 20});
    const Builder grid = page.within({_grid.x, _grid.y, _grid.width, height});
    for (int i = 0; i < count; ++i) {
        const kit::Box box = cellBox(i, ChengHaoCell::SIZE);
        auto& cell = grid.put(std::make_unique<ChengHaoCell>(*_titles[std::size_t(i)], _atlas), kit::at(box.x, box.y));
        _cells.emplace_back(&cell);
    }
    flatten();
}

// References that no longer give a cell are left out, so a position in the result can differ from
// the title's index.
std::vector<ChengHaoCell*> ChengHaoCellRender::cells() const {
    std::vector<ChengHaoCell*> shown;
    for (const auto& cell : _cells)
        if (auto* c = cell.get()) shown.push_back(c);
    return shown;
}

// Returns copies of the whole list, including the last title that the grid leaves out.
std::vector<data::crew::ChengHaoInfo> ChengHaoCellRender::titles() const {
    std::vector<data::crew::ChengHaoInfo> list;
    for (const auto& title : _titles) list.push_back(*title);
    return list;
}

void ChengHaoCellRender::onTouch(engine::display::TouchEvent& event) {
    const auto* target = dynamic_cast<const engine::display::DisplayObject*>(event.target());
    if (!target) return;
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        auto* cell = _cells[i].get();
        // A touch may land on a picture or text inside a cell, so the cell's descendants count as
        // well as the cell itself.
        if (cell && (cell == target || cell->contains(*target))) return tapCell(static_cast<int>(i));
    }
}

void ChengHaoCellRender::tapCell(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= _titles.size()) return;
    // Recorded before the window is made, so whatever reads the selected position from then on
    // finds this page's.
    if (auto& crew = croe::GameHandle::getInstance().data().roleData) crew->selectRolePos = index();
    auto window = std::make_unique<chenghao::ChengHaoInfoWindow>(_titles[std::size_t(i)]);
    // The reference is taken before the pointer is moved away, since the popup manager owns the
    // window afterwards.
    _window = window.get();
    components::KLPopUpManager::addPopUp(std::move(window), true);
}

void ChengHaoCellRender::dispose() {
    if (disposed()) return;
    // An info window opened from this page is closed along with it, before the base class is torn
    // down.
    if (auto* window = _window.get()) window->closeWindow();
    components::KLLayerPageListRender::dispose();
}

// Put together from the stored value and not read from the label, so it gives the current total
// even before the page is built.
std::string ChengHaoCellRender::worthText() const { return WORTH_PREFIX + _worth; }
std::string ChengHaoCellRender::momentumText() const { return MOMENTUM_PREFIX + _momentum; }

chenghao::ChengHaoInfoWindow* ChengHaoCellRender::infoWindow() const { return _window.get(); }

}  // namespace client::ui::displays::team
