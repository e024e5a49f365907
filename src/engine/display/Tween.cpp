/*
 * Moves each property from its start value to its end value as time is fed in. advanceTime cuts
 * the time into rounds, and step plays at most one of them, reading start values, applying the
 * transition and running callbacks. Both rely on currentTime_, which is negative while a delay
 * runs, and currentCycle_, which is -1 until the first round starts. Setters and callbacks may
 * destroy the tween, so a NodeRef to it is checked after them before members are touched again.
 */
#include "engine/display/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/DisplayObject.h"

namespace engine::display {

namespace {
Transitions::Function transitionOrLinear(std::string_view name) {
    auto f = Transitions::get(name);
    return f ? f : Transitions::get(Transitions::LINEAR);
}

using Get = float (DisplayObject::*)() const;
using Set = void (DisplayObject::*)(float);
struct Accessor {
    std::string_view name;
    Get get;
    Set set;
};
const Accessor ACCESSORS[] = {
    {"x", &DisplayObject::x, &DisplayObject::setX},
    {"y", &DisplayObject::y, &DisplayObject::setY},
    {"mx", &DisplayObject::mx, &DisplayObject::setMx},
    {"my", &DisplayObject::my, &DisplayObject::setMy},
    {"pivotX", &DisplayObject::pivotX, &DisplayObject::setPivotX},
    {"pivotY", &DisplayObject::pivotY, &DisplayObject::setPivotY},
    {"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {"scale", &DisplayObject::scale, &DisplayObject::setScale},
    {"rotation", &DisplayObject::rotation, &DisplayObject::setRotation},
    {"skewX", &DisplayObject::skewX, &DisplayObject::setSkewX},
    {"skewY", &DisplayObject::skewY, &DisplayObject::setSkewY},
    {"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha},
    {"width", &DisplayObject::width, &DisplayObject::setWidth},
    {"height", &DisplayObject::height, &DisplayObject::setHeight},
};
}  // namespace

Tween::Tween(double seconds, std::string_view transition)
    : totalTime_(std::max(0.0, seconds)), transition_(transitionOrLinear(transition)) {}

Tween::Tween(DisplayObject& target, double seconds, std::string_view transition) : Tween(seconds, transition) {
    target_ = target;
    hasTarget_ = true;
}

void Tween::reset(double seconds, std::string_view transition) {
    totalTime_ = std::max(0.0, seconds);
    transition_ = transitionOrLinear(transition);
    currentTime_ = -delay_;
    currentCycle_ = -1;
    for (auto& p : properties_) p.started = false;
}

Tween& Tween::animate(Getter getter, Setter setter, double endValue) {
    properties_.push_back({std::move(getter), std::move(setter), endValue});
    return *this;
}

Tween& Tween::animate(std::string_view property, double endValue) {
    if (!hasTarget_) return *this;
    for (const auto& a : ACCESSORS) {
        if (a.name != property) continue;
        // The accessors read through the handle, so a destroyed target is never touched.
        auto ref = target_;
        Get get = a.get;
        Set set = a.set;
        return animate(
            [ref, get] {
                auto* t = ref.get();
                return t ? double((t->*get)()) : 0.0;
            },
            [ref, set](double v) {
                if (auto* t = ref.get()) (t->*set)(float(v));
            },
            endValue);
    }
    return *this;
}

// Shifts the clock by the difference between the delays, so time already run is kept: a fresh
// tween given 2 stands at -2, and a later 0.5 moves it to -0.5.
Tween& Tween::setDelay(double seconds) {
    currentTime_ = currentTime_ + delay_ - seconds;
    delay_ = seconds;
    return *this;
}

Tween& Tween::setTransition(std::string_view name) {
    transition_ = transitionOrLinear(name);
    return *this;
}

double Tween::progress() const {
    if (totalTime_ <= 0) return currentTime_ >= 0 ? 1.0 : 0.0;
    return std::clamp(currentTime_ / totalTime_, 0.0, 1.0);
}

// An endless tween, with a count of 0, completes only by losing its target; a counted one is
// complete once its count is down to 1 and that last round has run out.
bool Tween::isComplete() const {
    if (hasTarget_ && !target_) return true;
    return repeatCount_ == 1 && currentCycle_ >= 0 && currentTime_ >= totalTime_;
}

void Tween::advanceTime(double seconds) {
    if (seconds < 0) return;
    core::NodeRef<Tween> self(this);
    // Time left over at the end of a round carries into the next; an endless tween skips
    // whole rounds so a long step stays cheap.
    while (!isComplete()) {
        double rest = totalTime_ - currentTime_;
        double cycle = totalTime_ + repeatDelay_;
        // With a round of 1 s, a repeat delay of 0.5 and 0.2 already played, a step of 10 has rest
        // 0.8 and cycle 1.5. It becomes 0.8 + fmod(9.2, 1.5) = 1.0, so six whole cycles are
        // dropped and 0.2 carries over.
        if (repeatCount_ == 0 && cycle > 0 && seconds > rest + cycle) seconds = rest + std::fmod(seconds - rest, cycle);
        double carryOver = seconds > rest ? seconds - rest : 0.0;
        if (!step(seconds) || !self) return;
        // Rounds of zero length might never use up the time left, so such a tween gets one step
        // per call.
        if (carryOver <= 0 || totalTime_ <= 0) return;
        seconds = carryOver;
    }
}

bool Tween::step(double seconds) {
    core::NodeRef<Tween> self(this);
    double previous = currentTime_;
    // Stopping at the end makes the round's last value the one for progress 1; advanceTime holds
    // on to the excess.
    currentTime_ = std::min(totalTime_, currentTime_ + seconds);
    if (currentTime_ < 0) return false;  // still in the delay

    if (currentCycle_ < 0 && previous <= 0 && currentTime_ >= 0) {
        ++currentCycle_;
        if (onStart_) {
            onStart_();
            if (!self) return false;
        }
    }
    double value = transition_(progress());
    for (auto& p : properties_) {
        // Read at first use, once the delay is over, and kept for later rounds until reset clears
        // the flag.
        if (!p.started) {
            p.start = p.get ? p.get() : 0.0;
            p.started = true;
        }
        p.set(p.start + (p.end - p.start) * value);
        if (!self) return false;
    }
    if (onUpdate_) {
        onUpdate_();
        if (!self) return false;
    }
    if (currentTime_ >= totalTime_ && (previous < totalTime_ || totalTime_ <= 0)) {
        // A count of 3 goes to 2 and then 1 as rounds end, and the third round completes; 0 is
        // never counted down.
        if (repeatCount_ == 0 || repeatCount_ > 1) {
            currentTime_ = -repeatDelay_;
            ++currentCycle_;
            if (repeatCount_ > 1) --repeatCount_;
            if (onRepeat_) {
                onRepeat_();
                if (!self) return false;
            }
        } else {
            // Callers may drop the tween here; nothing of it is touched afterwards.
            if (onComplete_) onComplete_();
            return false;
        }
    }
    return true;
}

}  // namespace engine::display
