#pragma once

#include <string>
#include <string_view>

#include "client/croe/UiData.h"
#include "client/ui/components/KLLayerPageListRender.h"
#include "client/ui/data/qiyu/ActivityEntry.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::kit {

// One cell of an activity hub page ("04" and "09"): one page of the hub's paged list, made
// from an activity entry and kept in the page's cell map (kit::HubPages). What every cell
// offers the page:
//
//   - it names its atlas, which loads when the cell first comes on the stage;
//   - createUIWidthData() marks it built and draws it (drawUI) at once when its atlas has
//     loaded, else when the load completes; removeDisExceptData() drops what the draw made
//     (children, handlers, and what onStrip() stops) and keeps the cell's records;
//   - setData(key, value) is a UI data key the page routes to it, with the key it came under:
//     a cell takes its keys with kit::TakesKey<KEY> (or KeyTaker::accept) and ignores others;
//   - addToCache() and resetCacheView() run on the current cell when the page goes into the
//     page cache and comes back;
//   - onPageShown() runs each time it becomes the shown page; onPlayerDataChanged() and
//     updateItemCount() run on the shown cell only, on a player-record push and an item push.
//
// A cell draws over one cell page, QiYuDataManager::pageHeight high and as wide as the stage;
// its background scales evenly to that height and is centred (backdrop()).
class HubCell : public components::KLLayerPageListRender, public virtual KeyTaker {
public:
    using Atlas = Builder::Atlas;
    using Kind = data::qiyu::ActivityPage;

    HubCell(Kind kind, std::string atlas);
    ~HubCell() override;

    Kind kind() const { return _kind; }
    // Whether the cell shows its drawing now.
    bool drawn() const { return _drawn; }

    void createUIWidthData() override;
    void removeDisExceptData() override;
    virtual void setData(std::string_view key, const croe::UiData& value) { take(key, value); }
    virtual void onPageShown() {}
    virtual void onPlayerDataChanged() {}
    virtual void updateItemCount() {}
    void dispose() override;

protected:
    // The cell's background picture, scaled evenly to the cell page's height and centred
    // across it, and the scale of that picture (its offsets are in its own pixels times this).
    struct Backdrop {
        Box box;
        float scale = 1;
        // A length of the background picture in design pixels.
        float px(float backgroundPixels) const { return backgroundPixels * scale; }
    };

    void initialize() override;
    void initUI() override;
    // Draws the cell; it is built and its atlas has loaded.
    virtual void drawUI() = 0;
    // Stops what a drawing started (countdowns); the drawing's objects and handlers go anyway.
    virtual void onStrip() {}
    // Draws again (after a new record) when the cell is drawn; otherwise the next draw shows it.
    void redraw();

    // A builder over the cell page (design pixels), drawing from the cell's atlas.
    Builder page();
    // The background region of the cell's atlas over the page.
    Backdrop backdrop(const Builder& page, std::string_view region);
    // The count bar of a welfare cell: the shared "countBg" plate centred across the page, half
    // of its width less 80 wide, 36 high, 120 background pixels down. Its box, for the count
    // drawn over it and what goes below.
    static Box countBar(const Builder& page, const Backdrop& bg);
    Atlas atlas() const;
    engine::core::Subscriptions& subscriptions() { return _subscriptions; }

private:
    void strip();

    Kind _kind;
    std::string _atlas;
    bool _drawn = false;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::kit
