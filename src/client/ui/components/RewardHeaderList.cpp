/*
 * Draws a sideways strip of activity cells between two arrows and keeps the choice. Activities may
 * arrive before or after the atlas has loaded; whichever comes last leads to drawList(), which
 * rebuilds the cells and then applies the remembered index. Arrows, taps and
 * setSelectedItemIndex() all end in select(), which scrolls, refills the cells and reports the
 * index through pageChangedFun.
 */
#include "client/ui/components/RewardHeaderList.h"

#include "client/net/data/huodong/lt/LTHuodongData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/RewardHeaderCell.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"

#include "client/ui/kit/TitledBoard.h"
namespace client::ui::components {

RewardHeaderList::RewardHeaderList() = default;
RewardHeaderList::~RewardHeaderList() = default;

void RewardHeaderList::initialize() {
    addAtlas(ATLAS);
    loadAtlas();
}

void RewardHeaderList::initUI() {
    const kit::Builder strip(*this, getAtlas(ATLAS), _subscriptions, kit::band(0, HEIGHT));
    strip.skin(kit::picture("menuBg", GameUI::atlas_icon2()), strip.fill());
    strip.button(kit::looks::stripArrow(true, GameUI::atlas_icon2()), kit::centreLeft(), [this] { prePage(); });
    strip.button(kit::looks::stripArrow(false, GameUI::atlas_icon2()), kit::centreRight(), [this] { nextPage(); });
    drawList();
}

void RewardHeaderList::setDataProvider(std::shared_ptr<const std::vector<Activity>> activities) {
    if (!activities) return;
    _activities = std::move(activities);
    if (atlasLoadComplete()) drawList();
}

const std::vector<RewardHeaderList::Activity>& RewardHeaderList::dataProvider() const {
    static const std::vector<Activity> none;
    return _activities ? *_activities : none;
}

int RewardHeaderList::numCells() const { return _list ? static_cast<int>(_list->size()) : 0; }

void RewardHeaderList::drawList() {
    if (_list) _list->dispose();
    _list = nullptr;
    // Without this, select() below would take the remembered index for one already applied and
    // return early.
    _cellSelected = false;
    // Also covers a null `_activities`, which is dereferenced further down.
    if (dataProvider().empty()) return;
    const kit::Builder strip(*this, getAtlas(ATLAS), _subscriptions, kit::band(0, HEIGHT));
    const kit::Box cells = strip.fill({.right = ARROW_WIDTH, .left = ARROW_WIDTH});
    auto& list = strip.list<Activity>(cells,
                                      {.rowHeight = RewardHeaderCell::HEIGHT,
                                       .gap = CELL_GAP,
                                       .rowWidth = RewardHeaderCell::WIDTH,
                                       .horizontal = true},
                                      [this](kit::Cell& cell, const Activity& activity) {
                                          // Captured by value below, since the tap comes after
                                          // this callback has returned.
                                          const int index = cell.row();
                                          if (activity)
                                              RewardHeaderCell::fill(cell, *activity, getAtlas(ATLAS),
                                                                     _cellSelected && index == _selected,
                                                                     [this, index] { select(index); });
                                      });
    list.setSelectable(false);
    _list = &list;
    list.setRows(*_activities);
    // Each redraw therefore reports the choice again; an index beyond the new cells stays
    // remembered with no cell chosen.
    if (_selected >= 0 && _selected < numCells()) select(_selected);
}

void RewardHeaderList::select(int index) {
    if (_cellSelected && index == _selected) return;
    _selected = index;
    _cellSelected = true;
    if (auto* list = _list.get()) {
        list->scrollToDisplayIndex(index);
        // The fill callback decides on the mark, so the cells must be filled again for it to move;
        // both fields are set by then.
        list->refill();
    }
    if (pageChangedFun) pageChangedFun(index);
}

void RewardHeaderList::setSelectedItemIndex(int index) {
    if (index == _selected) return;
    if (numCells() == 0) {
        _selected = index;
        return;
    }
    // With cells present, an index outside them is ignored.
    if (index >= 0 && index < numCells()) select(index);
}

void RewardHeaderList::prePage() {
    if (_selected > 0) select(_selected - 1);
}

void RewardHeaderList::nextPage() {
    // With 5 cells the last step is from 3 to 4; with none and index 0, 0 < -1 fails and nothing
    // happens.
    if (_selected < numCells() - 1) select(_selected + 1);
}

kit::List<RewardHeaderList::Activity>* RewardHeaderList::list() const { return _list.get(); }

}  // namespace client::ui::components
