#pragma once

#include "client/ui/components/TouchTap.h"
#include "client/ui/components/VJBaseControl.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/ScrollContainer.h"

namespace engine::display {
class TouchEvent;
}

namespace client::ui::components {

// One page of a KLLayerPageList. A page is built (createUIWidthData runs initUI) only while it
// is the current page or next to it; otherwise it keeps its data and frees its display objects
// (cell classes override removeDisExceptData to do that, then call this one). A cell made with
// canTouch calls onTouch for a touch that ended less than 8 stage pixels sideways from its
// start while the pages did not move.
class KLLayerPageListRender : public VJBaseControl {
public:
    static constexpr float TAP_LIMIT = 8;
    static constexpr float CANCEL_LIMIT = 10;

    explicit KLLayerPageListRender(bool canTouch = false);
    ~KLLayerPageListRender() override;

    int index() const { return _index; }
    void setIndex(int index) { _index = index; }
    float ownerWidth() const { return _ownerWidth; }
    float ownerHeight() const { return _ownerHeight; }
    void setOwnerWidth(float w) { _ownerWidth = w; }
    void setOwnerHeight(float h) { _ownerHeight = h; }
    engine::ui::ScrollContainer* owner() const { return _owner.get(); }
    void setOwner(engine::ui::ScrollContainer* owner);

    bool isCreate() const { return _isCreate; }
    virtual void createUIWidthData();
    virtual void removeDisExceptData();
    // A screen back from the page cache refreshes its current cell's view.
    virtual void resetCacheView() {}
    // Cells never take the cached state.
    void addToCache() override {}

    void dispose() override;

    int touchPointID() const { return _tap.touchPointID; }

protected:
    void touchEventHandle(engine::display::TouchEvent& event);
    virtual void onTouch(engine::display::TouchEvent&) {}

    int _index = 0;
    bool _isCreate = false;
    float _ownerWidth = 0;
    float _ownerHeight = 0;
    bool _canTouch;

private:
    TouchTap _tap{TAP_LIMIT, CANCEL_LIMIT};
    engine::core::NodeRef<engine::ui::ScrollContainer> _owner;
    engine::core::Connection _ownerScroll;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::components
