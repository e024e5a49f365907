#pragma once

#include <memory>

#include "engine/core/NodeRef.h"
#include "engine/ui/Control.h"

namespace engine::ui {

// A horizontal bar: the background skin spans the bar, the fill skin grows from the left with
// (value - minimum) / (maximum - minimum). The value is kept within minimum..maximum.
class ProgressBar : public Control {
public:
    ProgressBar() = default;

    float minimum() const { return minimum_; }
    float maximum() const { return maximum_; }
    float value() const { return value_; }
    void setMinimum(float v);
    void setMaximum(float v);
    void setValue(float v);
    // 0 to 1.
    float ratio() const;

    void setBackgroundSkin(std::unique_ptr<display::DisplayObject> skin);
    void setFillSkin(std::unique_ptr<display::DisplayObject> skin);
    display::DisplayObject* backgroundSkin() const { return background_.get(); }
    display::DisplayObject* fillSkin() const { return fill_.get(); }

protected:
    void draw() override;

private:
    display::DisplayObject* swap(display::DisplayObject* old, std::unique_ptr<display::DisplayObject> skin, int index);

    float minimum_ = 0;
    float maximum_ = 1;
    float value_ = 0;
    float fillFullWidth_ = 0;
    // Our children, but a caller can still take them away: held by handle.
    core::NodeRef<display::DisplayObject> background_;
    core::NodeRef<display::DisplayObject> fill_;
};

}  // namespace engine::ui
