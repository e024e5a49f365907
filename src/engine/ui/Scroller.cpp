#include "engine/ui/Scroller.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/display/EventType.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/UiEventType.h"

namespace engine::ui {
namespace {

// The scroller dragging each touch. Scrollers inside scrollers all see the touch; the first to
// start a drag takes it, so a list on a page and the pages never scroll together.
// Never destroyed: a scroller that goes while statics are torn down at exit still finds it.
std::unordered_map<int, core::NodeRef<Scroller>>& dragOwners() {
    static auto* owners = new std::unordered_map<int, core::NodeRef<Scroller>>();
    return *owners;
}

}  // namespace

Scroller::Scroller() : viewPort_(&addChild(std::make_unique<display::Sprite>())) {
    subscriptions_ += addEventListener(display::EventType::TOUCH, [this](core::Event& e) { onTouch(e); });
    subscriptions_ += addEventListener(display::EventType::WHEEL, [this](core::Event& e) { onWheel(e); });
    // Content (or the viewport itself) taken away directly: the content is measured again.
    subscriptions_ += addEventListener(display::EventType::REMOVED, [this](core::Event& e) {
        auto* target = dynamic_cast<display::DisplayObject*>(e.target());
        const display::Sprite* vp = viewPort_.get();
        if (target && vp && (target == vp || target->parent() == vp)) invalidate(INVALIDATION_FLAG_LAYOUT);
    });
    subscriptions_ += addEventListener(display::EventType::ENTER_FRAME, [this](core::Event& e) {
        if (const double* s = e.dataAs<double>()) onEnterFrame(*s);
    });
    // A touch followed when the scroller left the stage never ends here.
    subscriptions_ +=
        addEventListener(display::EventType::REMOVED_FROM_STAGE, [this](core::Event&) { finishScrolling(); });
}

Scroller::~Scroller() { releaseTouch(); }

const display::Sprite* Scroller::currentViewPort() const {
    const display::Sprite* vp = viewPort_.get();
    return vp && vp->parent() == this && !vp->disposed() ? vp : nullptr;
}

display::Sprite& Scroller::viewPort() {
    if (display::Sprite* vp = viewPort_.get(); vp && vp == currentViewPort()) return *vp;
    display::Sprite& fresh = addChildAt(std::make_unique<display::Sprite>(), 0);
    fresh.setPosition(-appliedX_, -appliedY_);
    viewPort_ = &fresh;
    invalidate(INVALIDATION_FLAG_LAYOUT);
    return fresh;
}

void Scroller::setHorizontalScrollPolicy(ScrollPolicy p) {
    hPolicy_ = p;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void Scroller::setVerticalScrollPolicy(ScrollPolicy p) {
    vPolicy_ = p;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void Scroller::setSnapToPages(bool snap) {
    snapToPages_ = snap;
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void Scroller::setPageSize(float width, float height) {
    pageWidth_ = std::max(0.0f, width);
    pageHeight_ = std::max(0.0f, height);
    invalidate(INVALIDATION_FLAG_SCROLL);
}

void Scroller::setElasticSnapDuration(double seconds) {
    horizontal_.settings().elasticSnapDuration = seconds;
    vertical_.settings().elasticSnapDuration = seconds;
}

void Scroller::setPageThrowDuration(double seconds) {
    horizontal_.settings().pageThrowDuration = seconds;
    vertical_.settings().pageThrowDuration = seconds;
}

void Scroller::setHasElasticEdges(bool elastic) {
    const float e = elastic ? ScrollAxis::Settings{}.elasticity : 0.0f;
    horizontal_.settings().elasticity = e;
    vertical_.settings().elasticity = e;
}

bool Scroller::canScrollHorizontally() const {
    return hPolicy_ == ScrollPolicy::ON || (hPolicy_ == ScrollPolicy::AUTO && horizontal_.maxPosition() > 0);
}

bool Scroller::canScrollVertically() const {
    return vPolicy_ == ScrollPolicy::ON || (vPolicy_ == ScrollPolicy::AUTO && vertical_.maxPosition() > 0);
}

void Scroller::setContentSize(Size size) {
    content_ = size;
    setSizeInternal(size.width, size.height);
    updateBounds();
}

void Scroller::updateBounds() {
    horizontal_.setBounds(0, hPolicy_ == ScrollPolicy::OFF ? 0 : std::max(0.0f, content_.width - actualWidth()));
    vertical_.setBounds(0, vPolicy_ == ScrollPolicy::OFF ? 0 : std::max(0.0f, content_.height - actualHeight()));
    horizontal_.setPageSize(snapToPages_ ? (pageWidth_ > 0 ? pageWidth_ : actualWidth()) : 0);
    vertical_.setPageSize(snapToPages_ ? (pageHeight_ > 0 ? pageHeight_ : actualHeight()) : 0);
    setClipRect(display::Rectangle{0, 0, actualWidth(), actualHeight()});
    apply();
}

void Scroller::draw() { updateBounds(); }

// The wheel scrolls the innermost scroller that can move: by a page where it snaps to pages,
// else by a step of a fifth of the viewport a notch, within the content.
void Scroller::onWheel(core::Event& e) {
    const float* notches = e.dataAs<float>();
    const bool vertical = canScrollVertically();
    if (!notches || *notches == 0 || (!vertical && !canScrollHorizontally())) return;
    e.stopPropagation();
    validate();
    const int direction = *notches > 0 ? -1 : 1;
    if (snapToPages_) {
        const int h = horizontalPageIndex() + (vertical ? 0 : direction);
        const int v = verticalPageIndex() + (vertical ? direction : 0);
        scrollToPageIndex(std::clamp(h, 0, std::max(0, horizontalPageCount() - 1)),
                          std::clamp(v, 0, std::max(0, verticalPageCount() - 1)), pageThrowDuration());
        return;
    }
    const float step = (vertical ? actualHeight() : actualWidth()) * WHEEL_STEP * std::abs(*notches);
    if (vertical)
        setVerticalScrollPosition(
            std::clamp(verticalScrollPosition() + float(direction) * step, 0.0f, maxVerticalScrollPosition()));
    else
        setHorizontalScrollPosition(
            std::clamp(horizontalScrollPosition() + float(direction) * step, 0.0f, maxHorizontalScrollPosition()));
}

void Scroller::resized() { setClipRect(display::Rectangle{0, 0, actualWidth(), actualHeight()}); }

void Scroller::setHorizontalScrollPosition(float x) {
    validate();
    horizontal_.setPosition(x);
    apply();
}

void Scroller::setVerticalScrollPosition(float y) {
    validate();
    vertical_.setPosition(y);
    apply();
}

void Scroller::scrollToPosition(float x, float y, double duration) {
    validate();
    horizontal_.animateTo(x, duration);
    vertical_.animateTo(y, duration);
    apply();
}

void Scroller::scrollToPageIndex(int horizontalPage, int verticalPage, double duration) {
    validate();
    const float x = static_cast<float>(horizontalPage) * actualWidth();
    const float y = static_cast<float>(verticalPage) * actualHeight();
    scrollToPosition(x, y, duration);
}

// Takes the followed touch for this scroller's drag; false when another scroller drags it.
bool Scroller::claimTouch() {
    auto& owners = dragOwners();
    const auto it = owners.find(touchId_);
    if (it != owners.end()) {
        if (Scroller* owner = it->second.get(); owner && owner != this && owner->touchId_ == touchId_) return false;
    }
    owners[touchId_] = this;
    return true;
}

void Scroller::releaseTouch() {
    auto& owners = dragOwners();
    if (const auto it = owners.find(touchId_); it != owners.end() && it->second.get() == this) owners.erase(it);
}

void Scroller::stopScrolling() {
    horizontal_.stop();
    vertical_.stop();
    forgetTouch();
}

void Scroller::finishScrolling() {
    horizontal_.finish();
    vertical_.finish();
    forgetTouch();
}

// After the axes were stopped or settled: no touch is followed any more.
void Scroller::forgetTouch() {
    releaseTouch();
    touchId_ = -1;
    draggingH_ = draggingV_ = false;
    caughtMotion_ = false;
    apply();
}

// Moves the content to the axes' positions and tells listeners when it moved.
void Scroller::apply() {
    const float x = horizontal_.position();
    const float y = vertical_.position();
    const bool moving = isScrolling();
    if (x != appliedX_ || y != appliedY_) {
        appliedX_ = x;
        appliedY_ = y;
        viewPort().setPosition(-x, -y);
        scrolled();
        dispatchEventWith(UiEventType::SCROLL);
    }
    if (wasMoving_ && !moving) {
        wasMoving_ = false;
        dispatchEventWith(UiEventType::SCROLL_COMPLETE);
    }
    wasMoving_ = wasMoving_ || moving;
}

void Scroller::onEnterFrame(double seconds) {
    const bool movedH = horizontal_.advance(seconds);
    const bool movedV = vertical_.advance(seconds);
    if (movedH || movedV || wasMoving_) apply();
}

void Scroller::beginTouch(const display::Touch& t) {
    validate();
    // A touch that begins anew ended before: a drag of it that some scroller never saw end
    // (its end went with the content it began on) holds it no longer.
    dragOwners().erase(t.id);
    touchId_ = t.id;
    beginX_ = t.globalX;
    beginY_ = t.globalY;
    draggingH_ = draggingV_ = false;
    caughtMotion_ = horizontal_.moving() || vertical_.moving();
    // A touch catches a throw in flight.
    if (caughtMotion_) {
        horizontal_.stop();
        vertical_.stop();
        apply();
    }
}

void Scroller::endTouch(double time) {
    if (draggingH_) horizontal_.endDrag(time);
    if (draggingV_) vertical_.endDrag(time);
    // A caught snap must not leave the content between pages.
    if (caughtMotion_ && !draggingH_) horizontal_.release();
    if (caughtMotion_ && !draggingV_) vertical_.release();
    forgetTouch();
}

void Scroller::onTouch(core::Event& e) {
    auto* event = dynamic_cast<display::TouchEvent*>(&e);
    if (!event) return;
    const display::Touch* t = touchId_ >= 0 ? event->touchWithId(touchId_) : nullptr;
    // Every touch on the stage comes with the event: a followed one that is not among them (or
    // begins again, or only hovers: the mouse button is up) ended where its end could not reach
    // us, with the content it began on.
    if (touchId_ >= 0 && (!t || t->phase == display::TouchPhase::BEGAN || t->phase == display::TouchPhase::HOVER)) {
        endTouch(event->touches().empty() ? 0 : event->touches().front().timestamp);
        t = nullptr;
    }
    if (touchId_ < 0) {
        if (const display::Touch* began = event->getTouch(*this, display::TouchPhase::BEGAN)) beginTouch(*began);
        return;
    }
    if (!t) return;
    // The threshold is in stage pixels; the content follows the finger in this scroller's own
    // space (which does not move while its content scrolls).
    if (t->phase == display::TouchPhase::MOVED) {
        const display::Point local = t->getLocation(*this);
        const bool startH =
            !draggingH_ && canScrollHorizontally() && std::fabs(t->globalX - beginX_) > minimumDragDistance_;
        const bool startV =
            !draggingV_ && canScrollVertically() && std::fabs(t->globalY - beginY_) > minimumDragDistance_;
        if ((startH || startV) && !claimTouch()) {
            // Another scroller drags this touch: it is not ours to follow any more.
            if (caughtMotion_) {
                horizontal_.release();
                vertical_.release();
            }
            touchId_ = -1;
            draggingH_ = draggingV_ = false;
            caughtMotion_ = false;
            return;
        }
        if (startH) {
            draggingH_ = true;
            horizontal_.beginDrag(local.x, t->timestamp);
        }
        if (startV) {
            draggingV_ = true;
            vertical_.beginDrag(local.y, t->timestamp);
        }
        if (draggingH_) horizontal_.dragTo(local.x, t->timestamp);
        if (draggingV_) vertical_.dragTo(local.y, t->timestamp);
        apply();
    } else if (t->phase == display::TouchPhase::ENDED) {
        endTouch(t->timestamp);
    }
}

}  // namespace engine::ui
