#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/core/Trackable.h"
#include "engine/display/Animatable.h"
#include "engine/display/Transitions.h"

namespace engine::display {

class DisplayObject;

// Animates numeric properties from their value at the start to an end value over a time in
// seconds, along a named transition. A tween with a target stops when the target is gone.
// Repeats restart from the start values. Callbacks may destroy or remove the tween.
class Tween : public core::Trackable, public Animatable {
public:
    using Callback = std::function<void()>;
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    // An unknown transition name runs linear.
    explicit Tween(double seconds, std::string_view transition = Transitions::LINEAR);
    Tween(DisplayObject& target, double seconds, std::string_view transition = Transitions::LINEAR);

    // Any numeric property: its start value is read when the tween starts.
    Tween& animate(Getter getter, Setter setter, double endValue);
    // A property of the target display object by name: x, y, mx, my, pivotX, pivotY, scaleX,
    // scaleY, scale, rotation, skewX, skewY, alpha, width, height. Unknown names are ignored.
    Tween& animate(std::string_view property, double endValue);
    Tween& moveTo(double x, double y) { return animate("x", x).animate("y", y); }
    Tween& scaleTo(double s) { return animate("scale", s); }
    Tween& fadeTo(double a) { return animate("alpha", a); }

    Tween& setDelay(double seconds);
    // 1 plays once, 0 repeats for ever.
    Tween& setRepeatCount(int count) {
        repeatCount_ = count;
        return *this;
    }
    Tween& setRepeatDelay(double seconds) {
        repeatDelay_ = seconds;
        return *this;
    }
    Tween& setTransition(std::string_view name);
    Tween& onStart(Callback cb) {
        onStart_ = std::move(cb);
        return *this;
    }
    Tween& onUpdate(Callback cb) {
        onUpdate_ = std::move(cb);
        return *this;
    }
    Tween& onRepeat(Callback cb) {
        onRepeat_ = std::move(cb);
        return *this;
    }
    Tween& onComplete(Callback cb) {
        onComplete_ = std::move(cb);
        return *this;
    }

    void advanceTime(double seconds) override;
    bool isComplete() const override;
    double totalTime() const { return totalTime_; }
    double currentTime() const { return currentTime_; }
    double progress() const;
    DisplayObject* target() const { return target_.get(); }
    bool hasTarget() const { return hasTarget_; }
    // Back to the start: the delay runs again and start values are read again.
    void reset(double seconds, std::string_view transition = Transitions::LINEAR);

private:
    // One step within a round; false when nothing more may happen in this call.
    bool step(double seconds);

    struct Property {
        Getter get;
        Setter set;
        double end;
        double start = 0;
        bool started = false;
    };

    double totalTime_;
    double currentTime_ = 0;
    double delay_ = 0;
    double repeatDelay_ = 0;
    int repeatCount_ = 1;
    int currentCycle_ = -1;
    Transitions::Function transition_;
    std::vector<Property> properties_;
    core::NodeRef<DisplayObject> target_;
    bool hasTarget_ = false;
    Callback onStart_, onUpdate_, onRepeat_, onComplete_;
};

}  // namespace engine::display
