/*
 * Draws a bar by clipping itself to the filled share of its size. The setters ignore an unchanged
 * value and otherwise mark the bar invalid, and draw turns the range and value into the clip
 * rectangle. Background and fill may be one and the same child, which the skin setters take into
 * account.
 */
#include "client/ui/displays/chongzhu/ProgressBar.h"

#include <algorithm>

namespace client::ui::displays::chongzhu {

void ProgressBar::setMinimum(float minimum) {
    if (_minimum == minimum) return;
    _minimum = minimum;
    invalidate(INVALIDATION_FLAG_DATA);
}

void ProgressBar::setMaximum(float maximum) {
    if (_maximum == maximum) return;
    _maximum = maximum;
    invalidate(INVALIDATION_FLAG_DATA);
}

void ProgressBar::setValue(float value) {
    // Ordering the bounds keeps std::clamp valid even if the minimum exceeds the maximum. A later
    // change of range doesn't touch the stored value; ratio() clamps again for that.
    value = std::clamp(value, std::min(_minimum, _maximum), std::max(_minimum, _maximum));
    if (_value == value) return;
    _value = value;
    invalidate(INVALIDATION_FLAG_DATA);
}

void ProgressBar::setDirection(std::string direction) {
    if (_direction == direction) return;
    _direction = std::move(direction);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ProgressBar::setBackgroundSkin(std::unique_ptr<engine::display::DisplayObject> skin) {
    // A skin shared with the fill stays a child, since the fill still points to it.
    if (auto* old = _background.get(); old && old != _fill.get()) removeChild(*old, true);
    _background.reset();
    if (!skin) return;
    skin->setTouchable(false);
    _background = &addChildAt(std::move(skin), 0);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void ProgressBar::setFillSkin(std::unique_ptr<engine::display::DisplayObject> skin) {
    if (auto* old = _fill.get(); old && old != _background.get()) removeChild(*old, true);
    _fill.reset();
    if (!skin) return;
    skin->setTouchable(false);
    _fill = &addChild(std::move(skin));
    invalidate(INVALIDATION_FLAG_SKIN);
}

void ProgressBar::shareBackgroundAsFill() {
    _fill = _background.get();
    invalidate(INVALIDATION_FLAG_SKIN);
}

float ProgressBar::ratio() const {
    // An empty or reversed range gives 0 and avoids dividing by zero.
    if (_maximum <= _minimum) return 0;
    return std::clamp((_value - _minimum) / (_maximum - _minimum), 0.0f, 1.0f);
}

void ProgressBar::draw() {
    auto* sizing = _background.get() ? _background.get() : _fill.get();
    if (!hasExplicitWidth() && !hasExplicitHeight() && sizing) setSizeInternal(sizing->width(), sizing->height());
    const float w = actualWidth();
    const float h = actualHeight();
    const float r = ratio();
    // Vertical bars fill from the bottom: at height 100 and ratio 0.25 the clip starts at 75 and
    // is 25 tall.
    if (_direction == VERTICAL)
        setClipRect(engine::display::Rectangle{0, h * (1 - r), w, h * r});
    else
        setClipRect(engine::display::Rectangle{0, 0, w * r, h});
}

}  // namespace client::ui::displays::chongzhu
