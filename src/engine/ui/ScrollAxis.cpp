/*
 * Keeps one scroll position and moves it by drag, throw or timed slide. A drag is marked by
 * dragging_, the other motions by mode_, and starting one ends the other. Releasing a drag goes
 * through settle(), which picks a page snap, a slide back into bounds, a throw or rest. After that
 * advance() has to be called with each frame's time until the mode is Idle again.
 */
#include "engine/ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Only the last tenth of a second of a drag decides the speed of the release.
constexpr double VELOCITY_WINDOW = 0.1;

float easeOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace

void ScrollAxis::setBounds(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    // Only a resting position is pulled in at once; a drag may be stretched past an edge, and a
    // throw or slide runs on.
    if (!dragging_ && mode_ == Mode::Idle) position_ = clamp(position_);
}

float ScrollAxis::clamp(float p) const { return std::clamp(p, min_, max_); }

int ScrollAxis::pageCount() const {
    if (pageSize_ <= 0) return 1;
    // Rounds to the nearest number of whole steps: a range of 1100 with pages of 300 gives
    // floor(3.67 + 0.5) + 1 = 5 pages. The last would start at 1200, which animateTo clamps to
    // 1100.
    return static_cast<int>(std::floor((max_ - min_) / pageSize_ + 0.5f)) + 1;
}

int ScrollAxis::pageIndex() const {
    if (pageSize_ <= 0) return 0;
    const int page = static_cast<int>(std::lround((position_ - min_) / pageSize_));
    return std::clamp(page, 0, pageCount() - 1);
}

void ScrollAxis::setPosition(float position) {
    dragging_ = false;
    samples_.clear();
    mode_ = Mode::Idle;
    position_ = clamp(position);
}

void ScrollAxis::animateTo(float position, double duration) {
    dragging_ = false;
    const float target = clamp(position);
    // A zero duration must end here, since advance() divides by it.
    if (duration <= 0 || target == position_) {
        mode_ = Mode::Idle;
        position_ = target;
        return;
    }
    mode_ = Mode::Animate;
    // The start is not clamped, so content released beyond an edge slides back from where it was
    // let go.
    animFrom_ = position_;
    animTo_ = target;
    animDuration_ = duration;
    animElapsed_ = 0;
}

void ScrollAxis::animateToPage(int page, double duration) {
    if (pageSize_ <= 0) return;
    page = std::clamp(page, 0, pageCount() - 1);
    animateTo(min_ + static_cast<float>(page) * pageSize_, duration);
}

void ScrollAxis::beginDrag(float pointer, double time) {
    mode_ = Mode::Idle;
    dragging_ = true;
    dragStartPointer_ = pointer;
    // Drags are measured from this pair, so the content does not jump to the pointer when one
    // begins.
    dragStartPosition_ = position_;
    samples_.clear();
    samples_.push_back({time, position_});
}

void ScrollAxis::dragTo(float pointer, double time) {
    if (!dragging_) return;
    // Position runs against the pointer: a finger moving 40 to the left raises it by 40. With
    // elasticity 0.33 and a minimum of 0, a raw position of -30 becomes -9.9.
    float p = dragStartPosition_ - (pointer - dragStartPointer_);
    // Beyond an edge the content follows only part of the finger.
    if (p < min_) p = min_ - (min_ - p) * settings_.elasticity;
    if (p > max_) p = max_ + (p - max_) * settings_.elasticity;
    position_ = p;
    samples_.push_back({time, position_});
    while (samples_.size() > 2 && time - samples_.front().time > VELOCITY_WINDOW) samples_.pop_front();
}

float ScrollAxis::velocity() const {
    if (samples_.size() < 2) return 0;
    const double dt = samples_.back().time - samples_.front().time;
    // Samples with the same timestamp would divide by zero.
    if (dt <= 0) return 0;
    return static_cast<float>((samples_.back().position - samples_.front().position) / dt);
}

void ScrollAxis::endDrag(double time) {
    if (!dragging_) return;
    // A finger that rested before lifting throws nothing.
    const bool rested = !samples_.empty() && time - samples_.back().time > VELOCITY_WINDOW;
    const float v = rested ? 0.0f : velocity();
    dragging_ = false;
    samples_.clear();
    settle(v);
}

void ScrollAxis::settle(float releaseVelocity) {
    // The order matters: pages come first because a page slide also brings the position back into
    // bounds, and a throw starts only from inside them.
    if (snapsToPages()) {
        snapToPage(releaseVelocity);
        return;
    }
    if (position_ < min_ || position_ > max_) {
        animateTo(clamp(position_), settings_.elasticSnapDuration);
        return;
    }
    if (std::fabs(releaseVelocity) >= settings_.minimumVelocity) {
        mode_ = Mode::Throw;
        throwVelocity_ = releaseVelocity;
    }
}

void ScrollAxis::snapToPage(float releaseVelocity) {
    // A fast release goes to the next page boundary in its direction, a slow one to the nearest.
    // At 1.2 pages, a speed of 400 gives page 2, -400 gives page 1, and so does a slow release.
    // animateToPage clamps pages past either end.
    const float exact = (position_ - min_) / pageSize_;
    int page = static_cast<int>(std::lround(exact));
    if (releaseVelocity >= settings_.minimumPageThrowVelocity) {
        page = static_cast<int>(std::floor(exact)) + 1;
    } else if (releaseVelocity <= -settings_.minimumPageThrowVelocity) {
        page = static_cast<int>(std::ceil(exact)) - 1;
    }
    const bool outside = position_ < min_ || position_ > max_;
    animateToPage(page, outside ? settings_.elasticSnapDuration : settings_.pageThrowDuration);
}

void ScrollAxis::stop() {
    dragging_ = false;
    samples_.clear();
    mode_ = Mode::Idle;
    position_ = clamp(position_);
}

void ScrollAxis::release() {
    // Acts only on an axis at rest, so a drag or a motion already under way is left alone.
    if (!dragging_ && mode_ == Mode::Idle) settle(0);
}

void ScrollAxis::finish() {
    // The target is taken before stop(), which drops the mode and would leave the position
    // partway.
    if (mode_ == Mode::Animate) position_ = animTo_;
    stop();
    if (snapsToPages()) position_ = clamp(min_ + std::round((position_ - min_) / pageSize_) * pageSize_);
}

bool ScrollAxis::advance(double seconds) {
    if (dragging_ || mode_ == Mode::Idle || seconds <= 0) return false;
    const float before = position_;
    if (mode_ == Mode::Animate) {
        // Frame steps rarely sum to the duration exactly; a microsecond short counts as done.
        animElapsed_ = animElapsed_ + seconds >= animDuration_ - 1e-6 ? animDuration_ : animElapsed_ + seconds;
        const float t = static_cast<float>(animElapsed_ / animDuration_);
        // Fast at first, then slowing: halfway through the time, three quarters of the way is
        // done.
        position_ = animFrom_ + (animTo_ - animFrom_) * easeOut(t);
        if (animElapsed_ >= animDuration_) {
            position_ = animTo_;
            mode_ = Mode::Idle;
        }
        return position_ != before;
    }
    // Inertia: the speed decays by decelerationRate per millisecond; the distance is its integral.
    const double ms = seconds * 1000.0;
    const double logRate = std::log(static_cast<double>(settings_.decelerationRate));
    const double factor = std::pow(static_cast<double>(settings_.decelerationRate), ms);
    const double perMs = throwVelocity_ / 1000.0;
    // Integrating makes the distance independent of the frame rate. At 1000 pixels per second and
    // a rate of 0.998, a 16 ms step moves about 15.7 pixels. A rate of 1 has a logarithm of 0, so
    // that case uses plain speed times time.
    const double distance = logRate < 0 ? perMs * (factor - 1.0) / logRate : perMs * ms;
    position_ = static_cast<float>(position_ + distance);
    throwVelocity_ = static_cast<float>(throwVelocity_ * factor);
    // A throw ends dead at an edge; only drags stretch beyond it.
    if (position_ <= min_ || position_ >= max_) {
        position_ = clamp(position_);
        mode_ = Mode::Idle;
    } else if (std::fabs(throwVelocity_) < settings_.minimumVelocity) {
        mode_ = Mode::Idle;
    }
    return position_ != before;
}

}  // namespace engine::ui
