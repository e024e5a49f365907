#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/croe/UiData.h"
#include "client/ui/data/qiyu/ActivityEntry.h"
#include "engine/core/NodeRef.h"

namespace client::ui::components {
class ActivityHeaderList;
class KLLayerPageList;
}  // namespace client::ui::components

namespace client::ui::kit {

class Builder;
class HubCell;

// The host of an activity hub page ("04", "09"): the header strip of activity icons over a
// paged list of one HubCell per entry, the cell map from cell key to page, and the page
// changes between them. Icon taps and swipes change the shown activity, and the other one
// follows; only the shown page and its two neighbours are built; the shown page is remembered
// in the model (an int the page names), and every build shows it again.
//
// A build (build(entries)) keeps a cell at its place while the entry there is of the cell's
// kind (reuse runs on it), inserts a new cell at i for an entry that differs (the later cells
// move back), and drops the cells behind the last entry. A page adds one row to its cell
// table for each kind of cell it shows (make), and names each entry's cell key.
class HubPages {
public:
    using Entry = data::qiyu::ActivityEntry;
    struct Spec {
        // A new cell for an entry; null for a kind the page cannot show.
        std::function<std::unique_ptr<HubCell>(const Entry&)> make;
        // The entry's key in the cell map.
        std::function<std::string(const Entry&)> cellKey;
        // Runs on a cell a build keeps for the entry at its place; may be empty.
        std::function<void(HubCell&, const Entry&)> reuse;
        // The model's remembered page of this hub.
        int* remembered = nullptr;
        // The page-shown step; empty: the shown cell's onPageShown().
        std::function<void(HubCell&)> pageShown;
    };

    // The strip at `top` of the page (design pixels) and the list below it, down to the
    // bottom of the main board.
    HubPages(const Builder& page, float top, Spec spec);
    ~HubPages();
    HubPages(const HubPages&) = delete;
    HubPages& operator=(const HubPages&) = delete;

    // The list's top (design pixels), where a cell page starts.
    float listTop() const { return _listTop; }
    float listHeight() const { return _listHeight; }

    // Builds the cells for the entries (above), then gives the header the current page and
    // the entries, and shows the remembered page (the last one when it is past the end).
    void build(const std::vector<Entry>& entries);
    // Shows a page (force: also when it is the current one): it and its neighbours are built,
    // the others stripped, the list jumps to it and the page-shown step runs.
    void onPageChanged(int page, bool force = false);
    // The list reports a page after a swipe or a jump; the page-shown step runs for a page
    // that was not the current one.
    void followList(int page);

    int currentPage() const { return _current; }
    // The cell of the current page, or null.
    HubCell* current() const;
    std::vector<HubCell*> cells() const;
    // The cell mapped under a cell key, or null.
    HubCell* cellAt(std::string_view cellKey) const;
    // Hands a key's value to the cell mapped under a cell key; false when none is.
    bool deliver(std::string_view cellKey, std::string_view key, const croe::UiData& value) const;
    // Removes the first cell that `which` picks, drops `cellKey` from the map (the keys behind
    // it move one lower) and disposes the cell; a current page now past the end shows the last
    // cell, else the cell that moved into its place is built and shown without the page-shown
    // step. The header then takes the current page and the entries. False when none was picked.
    bool removeCell(const std::function<bool(HubCell&)>& which, std::string_view cellKey,
                    const std::vector<Entry>& entries);

    // The page cache: the current cell's own hooks.
    void addToCache() const;
    void resetCacheView() const;

    components::ActivityHeaderList* header() const;
    components::KLLayerPageList* list() const;

private:
    void showUpdated(const std::vector<Entry>& entries);
    void pageShown();

    Spec _spec;
    engine::core::NodeRef<components::ActivityHeaderList> _header;
    engine::core::NodeRef<components::KLLayerPageList> _list;
    std::map<std::string, int, std::less<>> _map;
    int _current = -1;
    float _listTop = 0;
    float _listHeight = 0;
};

}  // namespace client::ui::kit
