/*
 * Keeps the header's selected icon, the list's page and _current in step. A header tap enters
 * through onPageChanged(), which moves the list; a swipe enters through followList(), which moves
 * the header. build() and removeCell() change the cells and the key map, then refresh the header
 * through showUpdated(). The page's display tree takes the header and the list, so they are held
 * here by NodeRef and tested before use.
 */
#include "client/ui/kit/HubPages.h"

#include <algorithm>

#include "client/ui/components/ActivityHeaderList.h"
#include "client/ui/components/KLLayerPageList.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/StagePixels.h"
#include "client/ui/kit/TitledBoard.h"

namespace client::ui::kit {

HubPages::HubPages(const Builder& page, float top, Spec spec) : _spec(std::move(spec)) {
    auto& header = page.put(std::make_unique<components::ActivityHeaderList>(), at(0, top));
    // This callback and the list's below capture this, so the object must stay alive while either
    // can still report a page.
    header.pageChangedFun = [this](int index) { onPageChanged(index); };
    _header = &header;
    _listTop = top + components::ActivityHeaderList::HEIGHT;
    const Box area = board(_listTop);
    _listHeight = area.height;
    auto& list = page.put(std::make_unique<components::KLLayerPageList>(), at(area.x, area.y));
    // The page size is the scroller's and every cell's clip: the list takes it by its own
    // setters, in stage pixels.
    list.setWidth(StagePixels::px(area.width));
    list.setHeight(StagePixels::px(area.height));
    list.setOnScrollComplete([this](int index) { followList(index); });
    _list = &list;
}

HubPages::~HubPages() = default;

// Read afresh from the list on each call. Positions in the result serve as page numbers, which
// holds as long as the list contains nothing but HubCells.
std::vector<HubCell*> HubPages::cells() const {
    std::vector<HubCell*> out;
    if (auto* list = _list.get())
        for (auto* cell : list->cells())
            if (auto* hubCell = dynamic_cast<HubCell*>(cell)) out.push_back(hubCell);
    return out;
}

void HubPages::build(const std::vector<Entry>& entries) {
    auto* list = _list.get();
    if (!list) return;
    _map.clear();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const Entry& entry = entries[static_cast<std::size_t>(i)];
        // Read again for each entry, since an insertion moves the later cells. With cells A, B, C
        // and entries A, C, a new C goes in at 1, giving A, C, B, C; the old B and C are then
        // dropped from the back.
        const auto present = cells();
        HubCell* here = i < static_cast<int>(present.size()) ? present[static_cast<std::size_t>(i)] : nullptr;
        if (here && here->kind() == entry.page) {
            // Only the kind was compared, so the kept cell may have stood for another entry; reuse
            // hands it the new one.
            if (_spec.reuse) _spec.reuse(*here, entry);
        } else {
            auto made = _spec.make(entry);
            if (!made) continue;
            list->addCellAt(std::move(made), i);
        }
        // Of two entries with the same key, the later one keeps the place in the map.
        _map[_spec.cellKey(entry)] = i;
    }
    for (auto present = cells(); static_cast<int>(present.size()) > static_cast<int>(entries.size());
         present = cells()) {
        if (auto taken = list->removeCell(*present.back())) taken->dispose();
    }
    showUpdated(entries);
    const int last = std::max(0, list->numCells() - 1);
    // Forced, because the page number may be unchanged while the cells behind it are new. A
    // remembered page 6 with 4 cells becomes 3.
    onPageChanged(std::min(_spec.remembered ? *_spec.remembered : 0, last), true);
}

void HubPages::showUpdated(const std::vector<Entry>& entries) {
    if (auto* header = _header.get()) {
        header->setSelectedItemIndex(_current);
        header->setDataProvider(entries);
    }
}

// The header is not set here: the list reports the page it jumped to, and followList() selects the
// icon.
void HubPages::onPageChanged(int page, bool force) {
    if (page == _current && !force) return;
    // Set before the list moves, so that followList() finds the page already current and does not
    // run the page-shown step again.
    _current = page;
    if (_spec.remembered) *_spec.remembered = page;
    if (auto* list = _list.get()) {
        list->setQiYuCellInitState(page);
        list->scrollToPageIndex(page);
    }
    pageShown();
}

void HubPages::followList(int page) {
    // The list also reports the page a jump (onPageChanged) moved it to, whose page-shown step
    // that jump runs itself: the step runs once for each page shown.
    const bool changed = page != _current;
    _current = page;
    if (_spec.remembered) *_spec.remembered = page;
    if (auto* header = _header.get()) header->setSelectedItemIndex(page);
    if (changed) pageShown();
}

void HubPages::pageShown() {
    HubCell* cell = current();
    if (!cell) return;
    if (_spec.pageShown)
        _spec.pageShown(*cell);
    else
        cell->onPageShown();
}

// Null before the first build, when _current is still -1, and when no cells are left.
HubCell* HubPages::current() const {
    const auto all = cells();
    if (_current < 0 || _current >= static_cast<int>(all.size())) return nullptr;
    return all[static_cast<std::size_t>(_current)];
}

// The map holds positions, not pointers, so each lookup goes through the present cells and tests
// the range.
HubCell* HubPages::cellAt(std::string_view cellKey) const {
    const auto found = _map.find(cellKey);
    if (found == _map.end()) return nullptr;
    const auto all = cells();
    return found->second >= 0 && found->second < static_cast<int>(all.size())
               ? all[static_cast<std::size_t>(found->second)]
               : nullptr;
}

// True says that a cell was found, not that it makes use of the key.
bool HubPages::deliver(std::string_view cellKey, std::string_view key, const croe::UiData& value) const {
    HubCell* cell = cellAt(cellKey);
    if (!cell) return false;
    cell->setData(key, value);
    return true;
}

// `which` and `cellKey` are applied separately, so the caller must have both name the same cell.
// `entries` is the list without the removed one, since the header's icons are matched to pages by
// position.
bool HubPages::removeCell(const std::function<bool(HubCell&)>& which, std::string_view cellKey,
                          const std::vector<Entry>& entries) {
    auto* list = _list.get();
    if (!list) return false;
    const auto all = cells();
    const auto found = std::find_if(all.begin(), all.end(), [&](HubCell* cell) { return which(*cell); });
    if (found == all.end()) return false;
    const int removed = static_cast<int>(found - all.begin());
    if (auto taken = list->removeCell(**found)) taken->dispose();
    if (const auto key = _map.find(cellKey); key != _map.end()) _map.erase(key);
    // Taking out page 1 of a:0, b:1, c:2 leaves a:0, c:1; without the shift, c would point past
    // its cell.
    for (auto& [key, index] : _map)
        if (index > removed) --index;
    // With 4 cells and page 3 current, a removal leaves page 2 as the last, and it is shown as a
    // normal change. When the only cell goes, page 0 is asked for while already current, so
    // nothing runs.
    if (_current > list->numCells() - 1) {
        onPageChanged(std::max(0, list->numCells() - 1));
    } else {
        // The cell that moved into the current place is shown (built, with its neighbours),
        // without the page-shown step.
        list->setQiYuCellInitState(_current);
        list->scrollToPageIndex(_current);
    }
    showUpdated(entries);
    return true;
}

void HubPages::addToCache() const {
    if (HubCell* cell = current()) cell->addToCache();
}

void HubPages::resetCacheView() const {
    if (HubCell* cell = current()) cell->resetCacheView();
}

components::ActivityHeaderList* HubPages::header() const { return _header.get(); }
components::KLLayerPageList* HubPages::list() const { return _list.get(); }

}  // namespace client::ui::kit
