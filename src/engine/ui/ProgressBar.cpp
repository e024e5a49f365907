/*
 * Turns a value within a range into the width of a fill skin over a background skin. The setters
 * only store state and invalidate; draw() later measures the skins and applies ratio(). The fill's
 * natural width is remembered across draws because drawing overwrites the width it was measured
 * from.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

namespace engine::ui {

void ProgressBar::setMinimum(float v) {
    if (minimum_ == v) return;
    minimum_ = v;
    setValue(value_);
    // Needed even after setValue, which returns early when the value still fits although the ratio
    // has changed.
    invalidate(INVALIDATION_FLAG_DATA);
}

void ProgressBar::setMaximum(float v) {
    if (maximum_ == v) return;
    maximum_ = v;
    setValue(value_);
    invalidate(INVALIDATION_FLAG_DATA);
}

void ProgressBar::setValue(float v) {
    // std::clamp needs ordered bounds, and moving 0..1 to 5..10 passes through 5..1 between the
    // two setters.
    const float lo = std::min(minimum_, maximum_);
    const float hi = std::max(minimum_, maximum_);
    v = std::clamp(v, lo, hi);
    if (value_ == v) return;
    value_ = v;
    invalidate(INVALIDATION_FLAG_DATA);
}

float ProgressBar::ratio() const {
    if (maximum_ <= minimum_) return 0;
    return std::clamp((value_ - minimum_) / (maximum_ - minimum_), 0.0f, 1.0f);
}

display::DisplayObject* ProgressBar::swap(display::DisplayObject* old, std::unique_ptr<display::DisplayObject> skin,
                                          int index) {
    if (old) removeChild(*old, true);
    invalidate(INVALIDATION_FLAG_SKIN);
    return skin ? &addChildAt(std::move(skin), index) : nullptr;
}

void ProgressBar::setBackgroundSkin(std::unique_ptr<display::DisplayObject> skin) {
    background_ = swap(background_.get(), std::move(skin), 0);
}

void ProgressBar::setFillSkin(std::unique_ptr<display::DisplayObject> skin) {
    fillFullWidth_ = 0;
    fill_ = swap(fill_.get(), std::move(skin), numChildren());
}

void ProgressBar::draw() {
    const float bgW = background_ ? background_->width() : 0;
    const float bgH = background_ ? background_->height() : 0;
    // Measured once per skin: a 200 pixel fill at ratio 0.25 is 50 wide afterwards, so measuring
    // again would shrink it further.
    if (fill_ && fillFullWidth_ <= 0) fillFullWidth_ = fill_->width();
    const float fillH = fill_ ? fill_->height() : 0;
    setSizeInternal(std::max(bgW, fillFullWidth_), std::max(bgH, fillH));
    if (background_ && (hasExplicitWidth() || hasExplicitHeight())) {
        background_->setWidth(actualWidth());
        background_->setHeight(actualHeight());
    }
    if (fill_) {
        const float full = hasExplicitWidth() ? actualWidth() : fillFullWidth_;
        const float w = full * ratio();
        fill_->setVisible(w > 0);
        if (w > 0) fill_->setWidth(w);
    }
}

}  // namespace engine::ui
