#pragma once

#include <memory>

#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/HubPages.h"

namespace client::ui::kit {
class Builder;
class HubCell;
}  // namespace client::ui::kit

namespace client::ui::displays {

// The base of the activity hub pages ("04", "09"): a page on the default background that owns
// the header strip and paged cells of its activities. It builds at once (its cells load their
// own atlases), hands the page cache's hooks to the shown cell and drops the cells when it is
// disposed. Back from the page cache after a blood-battle fight, the fight's own state request
// refreshes the cells; otherwise the page asks again for what it shows (requestOnReturn).
class HubWindow : public UIWindow {
public:
    // From the header's top to the top of the stage, in shares of the height ratio.
    static constexpr float HEADER_TOP_RATIO = 50;

    ~HubWindow() override;

    // The cell of the current page, or null.
    kit::HubCell* curentPageView() const;
    int currentPage() const;
    kit::HubPages* pages() const { return _pages.get(); }

    void addToCache() override;
    void createFromCache() override;
    void dispose() override;

protected:
    HubWindow();

    void initialize() override;
    // The header and the paged cells below the page's top part; every hub cell lays itself out
    // in the height left under them.
    void makePages(const kit::Builder& page, kit::HubPages::Spec spec);
    // What the page asks for again when it comes back from the page cache.
    virtual void requestOnReturn() = 0;

    std::unique_ptr<kit::HubPages> _pages;
};

}  // namespace client::ui::displays
