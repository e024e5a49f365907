/*
 * Draws a sideways row of activity icons between two arrows and keeps one of them selected.
 * Entries may arrive before or after the atlas: setDataProvider stores them and draws only once it
 * has loaded, and initUI draws the row if there is none yet. Icon taps, arrows and
 * setSelectedItemIndex all lead to select, which changes the music, refreshes the frames and then
 * calls pageChangedFun. _selected is the remembered index, while _iconSelected tells whether a
 * drawn icon carries it.
 */
#include "client/ui/components/ActivityHeaderList.h"

#include <string_view>

#include "client/common/mp3/MP3Player.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/QiYuCell.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"

namespace client::ui::components {

namespace {

using data::qiyu::ActivityEntry;

// The arrows' width at each end of the strip, which the icon row leaves free.
constexpr float ARROW_WIDTH = 46;

}  // namespace

ActivityHeaderList::ActivityHeaderList() = default;
ActivityHeaderList::~ActivityHeaderList() = default;

const char* ActivityHeaderList::trackOf(const std::string& type) {
    using MP3 = common::mp3::MP3Player;
    // Types are matched exactly, including case; one in neither group gets MP3_BG.
    if (type == "xuYuan" || type == "CanBaiQueryResult") return MP3::MP3_XUYUAN;
    for (std::string_view festive :
         {"zhaocaiQuery", "laMian", "langhuanfudiQuery", "tanBaoOpen", "LevelPrizeData", "continuousLoginResult"})
        if (type == festive) return MP3::MP3_ZHAOCAI;
    return MP3::MP3_BG;
}

void ActivityHeaderList::initialize() {
    addAtlas(ATLAS);
    loadAtlas();
}

void ActivityHeaderList::initUI() {
    const kit::Builder stage(*this, getAtlas(ATLAS), _subscriptions);
    const kit::Builder strip = stage.within(kit::area().height(HEIGHT));
    strip.skin(kit::picture("menuBg", GameUI::atlas_icon2()), strip.fill());
    strip.button(kit::looks::stripArrow(true, GameUI::atlas_icon2()), kit::centreLeft(), [this] { prePage(); });
    strip.button(kit::looks::stripArrow(false, GameUI::atlas_icon2()), kit::centreRight(), [this] { nextPage(); });
    if (!_row) drawRow();
}

void ActivityHeaderList::setDataProvider(std::vector<ActivityEntry> entries) {
    _entries = std::move(entries);
    if (atlasLoadComplete()) drawRow();
}

int ActivityHeaderList::numIcons() const { return _row ? static_cast<int>(_row->size()) : 0; }

void ActivityHeaderList::drawRow() {
    if (auto* old = _row.get()) old->dispose();
    _row = nullptr;
    // Cleared so that the select at the end is not turned away as a repeat of the same index.
    _iconSelected = false;
    if (_entries.empty()) return;
    const kit::Builder stage(*this, getAtlas(ATLAS), _subscriptions);
    const kit::Builder strip = stage.within(kit::area().height(HEIGHT));
    auto& row = strip.list<ActivityEntry>(
        kit::area().across(ARROW_WIDTH),
        {.rowHeight = QiYuCell::HEIGHT, .gap = ICON_GAP, .rowWidth = QiYuCell::WIDTH, .horizontal = true},
        [this](kit::Cell& cell, const ActivityEntry& entry) {
            const int index = cell.row();
            QiYuCell::fill(cell, entry, getAtlas(ATLAS), _iconSelected && index == _selected,
                           [this, index] { select(index); });
        });
    // The selection is kept by this class: a tap reaches select through the callback given to the
    // cell.
    row.setSelectable(false);
    _row = &row;
    row.setRows(_entries);
    // Must follow setRows, as numIcons counts the row's records. A redraw therefore reports the
    // remembered index to pageChangedFun again. If it was 5 and only three entries came, nothing
    // is framed or reported.
    if (_selected >= 0 && _selected < numIcons()) select(_selected);
}

void ActivityHeaderList::select(int index) {
    // A tap on the icon already framed neither restarts the track nor calls pageChangedFun.
    if (_iconSelected && index == _selected) return;
    _selected = index;
    _iconSelected = true;
    if (index >= 0 && index < static_cast<int>(_entries.size()))
        common::mp3::MP3Player::getInstance().playMp3(trackOf(_entries[static_cast<std::size_t>(index)].type));
    if (auto* row = _row.get()) {
        row->scrollToDisplayIndex(index);
        // The cell callback reads _selected and _iconSelected, so both are set before the refill
        // that moves the frame.
        row->refill();
    }
    if (pageChangedFun) pageChangedFun(index);
}

void ActivityHeaderList::setSelectedItemIndex(int index) {
    if (_entries.empty() || index == _selected) return;
    if (index < 0 || index >= static_cast<int>(_entries.size())) return;
    // Without icons the index is only remembered, with no music and no callback; drawRow selects
    // it later.
    if (numIcons() > 0)
        select(index);
    else
        _selected = index;
}

void ActivityHeaderList::prePage() {
    if (_selected > 0) setSelectedItemIndex(_selected - 1);
}

// Stops at the end without wrapping: with five icons, index 4 is the last.
void ActivityHeaderList::nextPage() {
    if (numIcons() > 0 && _selected < numIcons() - 1) setSelectedItemIndex(_selected + 1);
}

kit::List<ActivityEntry>* ActivityHeaderList::row() const { return _row.get(); }

void ActivityHeaderList::dispose() {
    if (disposed()) return;
    // Dropped before the base class is torn down, so no selection made during that can call into
    // the owner.
    pageChangedFun = nullptr;
    VJBaseControl::dispose();
}

}  // namespace client::ui::components
