#pragma once

#include <deque>

namespace engine::ui {

// The scrolling of one axis of a scroller, in content pixels and seconds: dragging with elastic
// edges, a throw that runs on with inertia, snapping back into bounds, snapping to whole pages
// and animated moves. It knows no display objects; the owner feeds it pointer positions and the
// frame's elapsed time and reads position().
class ScrollAxis {
public:
    struct Settings {
        // Share of a drag beyond an edge that moves the content (0: hard edges).
        float elasticity = 0.33f;
        // Time to slide back inside the bounds after a release beyond an edge.
        double elasticSnapDuration = 0.5;
        // Time to slide to the next page after a release when snapping to pages.
        double pageThrowDuration = 0.5;
        // Speed (pixels per second) from which a release throws to the neighbouring page.
        float minimumPageThrowVelocity = 300.0f;
        // Share of the throw speed left after one millisecond of inertia.
        float decelerationRate = 0.998f;
        // Below this speed (pixels per second) a throw stops.
        float minimumVelocity = 20.0f;
    };

    ScrollAxis() = default;

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    // The range the position rests in; max below min is taken as min.
    void setBounds(float min, float max);
    float minPosition() const { return min_; }
    float maxPosition() const { return max_; }

    // Snapping to pages of this size; 0 turns it off.
    void setPageSize(float size) { pageSize_ = size > 0 ? size : 0; }
    float pageSize() const { return pageSize_; }
    bool snapsToPages() const { return pageSize_ > 0; }
    // The page whose start is nearest to the position (0 without pages).
    int pageIndex() const;
    int pageCount() const;

    float position() const { return position_; }
    // Moves at once, without animation, and stops any motion. Clamped to the bounds.
    void setPosition(float position);
    // Slides to a position over the duration (0: at once).
    void animateTo(float position, double duration);
    void animateToPage(int page, double duration);

    void beginDrag(float pointer, double time);
    void dragTo(float pointer, double time);
    // Ends a drag: throws, snaps to a page or slides back inside the bounds.
    void endDrag(double time);
    // Stops where it is (inside the bounds); a drag in progress is dropped.
    void stop();
    // A finger that held the content without dragging it lifted: the content goes on to rest
    // where a release would leave it (a whole page when snapping).
    void release();
    // Ends any motion at once where it would have come to rest: the target of a slide, inside
    // the bounds, on a whole page when snapping.
    void finish();

    // Advances a throw or an animation; returns true when the position changed.
    bool advance(double seconds);

    bool dragging() const { return dragging_; }
    bool moving() const { return mode_ != Mode::Idle; }
    bool scrolling() const { return dragging_ || moving(); }

private:
    enum class Mode { Idle, Throw, Animate };
    struct Sample {
        double time;
        float position;
    };

    float clamp(float p) const;
    float velocity() const;
    void settle(float releaseVelocity);
    void snapToPage(float releaseVelocity);

    Settings settings_;
    float min_ = 0;
    float max_ = 0;
    float pageSize_ = 0;
    float position_ = 0;

    bool dragging_ = false;
    float dragStartPointer_ = 0;
    float dragStartPosition_ = 0;
    std::deque<Sample> samples_;

    Mode mode_ = Mode::Idle;
    float throwVelocity_ = 0;  // pixels per second
    float animFrom_ = 0;
    float animTo_ = 0;
    double animDuration_ = 0;
    double animElapsed_ = 0;
};

}  // namespace engine::ui
