#pragma once

#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/ScrollAxis.h"

namespace engine::display {
class TouchEvent;
struct Touch;
}  // namespace engine::display

namespace engine::ui {

enum class ScrollPolicy { AUTO, ON, OFF };

// A clipped viewport over larger content that the player drags, throws and (optionally)
// snaps to pages; motion runs on the stage's frame clock. Raises "scroll" whenever the scroll
// position changes and "scrollComplete" when a motion comes to rest. Subclasses put their
// content into viewPort() and report its size with setContentSize() from draw().
class Scroller : public Control {
public:
    Scroller();
    ~Scroller() override;

    // The content's parent. A caller may still take it away (removeChildren on the scroller):
    // a fresh, empty one then takes its place.
    display::Sprite& viewPort();
    // The one in place now, null when it was taken away and not yet replaced.
    const display::Sprite* currentViewPort() const;

    ScrollPolicy horizontalScrollPolicy() const { return hPolicy_; }
    ScrollPolicy verticalScrollPolicy() const { return vPolicy_; }
    void setHorizontalScrollPolicy(ScrollPolicy p);
    void setVerticalScrollPolicy(ScrollPolicy p);

    // Pages are the viewport's size.
    bool snapToPages() const { return snapToPages_; }
    void setSnapToPages(bool snap);
    // Pages of this size instead of the viewport's (0 on an axis: the viewport's there).
    void setPageSize(float width, float height);
    void setElasticSnapDuration(double seconds);
    void setPageThrowDuration(double seconds);
    double elasticSnapDuration() const { return horizontal_.settings().elasticSnapDuration; }
    double pageThrowDuration() const { return horizontal_.settings().pageThrowDuration; }
    void setHasElasticEdges(bool elastic);
    // Stage pixels a touch moves before it becomes a drag.
    float minimumDragDistance() const { return minimumDragDistance_; }
    void setMinimumDragDistance(float d) { minimumDragDistance_ = d; }

    float horizontalScrollPosition() const { return horizontal_.position(); }
    float verticalScrollPosition() const { return vertical_.position(); }
    // Moves at once, without animation (and stops any motion).
    void setHorizontalScrollPosition(float x);
    void setVerticalScrollPosition(float y);
    float maxHorizontalScrollPosition() const { return horizontal_.maxPosition(); }
    float maxVerticalScrollPosition() const { return vertical_.maxPosition(); }
    // The page nearest to the scroll position.
    int horizontalPageIndex() const { return horizontal_.pageIndex(); }
    int verticalPageIndex() const { return vertical_.pageIndex(); }
    int horizontalPageCount() const { return horizontal_.pageCount(); }
    int verticalPageCount() const { return vertical_.pageCount(); }

    // Slides to a position or page over the duration (0: at once).
    void scrollToPosition(float x, float y, double duration = 0);
    void scrollToPageIndex(int horizontalPage, int verticalPage, double duration = 0);
    void stopScrolling();
    bool isScrolling() const { return horizontal_.scrolling() || vertical_.scrolling(); }

    Size viewPortSize() const { return {actualWidth(), actualHeight()}; }
    Size contentSize() const { return content_; }

protected:
    // The content's size; sets the scroll range. Without an explicit size the scroller takes it.
    void setContentSize(Size size);
    // Runs whenever the scroll position changed, before "scroll" is raised.
    virtual void scrolled() {}
    void draw() override;
    // The viewport's clip follows the size at once: a control outside its own clip is not
    // drawn, so it would never be validated into its new size.
    void resized() override;

private:
    void onTouch(core::Event& e);
    void onWheel(core::Event& e);
    static constexpr float WHEEL_STEP = 0.2f;
    void beginTouch(const display::Touch& t);
    // The followed touch is over: a drag ends as a release does.
    void endTouch(double time);
    void onEnterFrame(double seconds);
    void updateBounds();
    void apply();
    bool canScrollHorizontally() const;
    bool canScrollVertically() const;
    // Off the stage no frame comes to end a motion: it ends at once, at rest.
    void finishScrolling();
    bool claimTouch();
    void forgetTouch();
    void releaseTouch();

    core::NodeRef<display::Sprite> viewPort_;  // own child, held by handle
    ScrollAxis horizontal_;
    ScrollAxis vertical_;
    ScrollPolicy hPolicy_ = ScrollPolicy::AUTO;
    ScrollPolicy vPolicy_ = ScrollPolicy::AUTO;
    bool snapToPages_ = false;
    float pageWidth_ = 0;
    float pageHeight_ = 0;
    float minimumDragDistance_ = 10;
    Size content_;
    float appliedX_ = 0;
    float appliedY_ = 0;
    bool wasMoving_ = false;

    int touchId_ = -1;
    float beginX_ = 0;
    float beginY_ = 0;
    bool draggingH_ = false;
    bool draggingV_ = false;
    // The followed touch stopped a motion that was under way.
    bool caughtMotion_ = false;
    core::Subscriptions subscriptions_;
};

}  // namespace engine::ui
