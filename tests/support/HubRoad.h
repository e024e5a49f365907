#pragma once

// A road through the activity hub, page "04": turning it to a cell by its icon on the header
// strip, as a player does.
#include <string_view>

#include "client/ui/components/ActivityHeaderList.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/HubPages.h"
#include "support/NewPlayerRoad.h"

namespace e2e {

class HubRoad : public NewPlayerRoad {
protected:
    // Turns the open "04" to the first cell of a kind of entry by a tap on its icon of the
    // header strip, once the page has built its cells; the cell shown, or null.
    template <class Cell = client::ui::kit::HubCell>
    Cell* turnTo(std::string_view type) {
        using client::ui::displays::qiyu::QiYuPage;
        auto* hub = page<QiYuPage>();
        if (!hub || !settle()) return nullptr;
        std::size_t at = 0;
        if (!framesUntil([&] {
                if (hub->pageRequested() || !hub->pages() || !hub->pages()->header()) return false;
                const auto entries = QiYuPage::entries();
                at = entries.size();
                for (std::size_t i = 0; i < entries.size() && at == entries.size(); ++i)
                    if (entries[i].type == type) at = i;
                return at < entries.size() && hub->pages()->header()->dataProvider().size() == entries.size();
            }))
            return nullptr;
        if (!tapWhenUp([&]() -> engine::display::DisplayObject* {
                auto* row = hub->pages()->header()->row();
                return row ? cellOf(*row, at) : nullptr;
            }))
            return nullptr;
        Cell* shown = nullptr;
        framesUntil([&] {
            auto* current = hub->pages()->current();
            return current && static_cast<std::size_t>(hub->pages()->currentPage()) == at &&
                   (shown = dynamic_cast<Cell*>(current)) != nullptr;
        });
        return shown;
    }
};

}  // namespace e2e
