#pragma once

#include "engine/display/Point.h"

namespace engine::display {
class DisplayObject;
class TouchEvent;
struct Touch;
}  // namespace engine::display

namespace engine::ui {

// Follows one touch on an object and tells whether it was a tap: it began on the object,
// ended over it, and never moved further than the threshold (stage pixels) from where it began.
class TapTracker {
public:
    enum class Result { None, Began, Moved, Cancelled, Tap, Released };

    explicit TapTracker(float threshold = 10) : threshold_(threshold) {}

    float threshold() const { return threshold_; }
    void setThreshold(float t) { threshold_ = t; }

    // Feeds a touch event that reached the object; says what happened to the followed touch.
    Result handle(const display::TouchEvent& event, const display::DisplayObject& object);
    void cancel() { touchId_ = -1; }
    bool tracking() const { return touchId_ >= 0; }
    // The followed touch is over the object (or it is not followed).
    bool over() const { return over_; }

private:
    float threshold_;
    int touchId_ = -1;
    bool over_ = false;
    display::Point begin_;
};

}  // namespace engine::ui
