#pragma once

#include <memory>
#include <string>

#include "engine/core/NodeRef.h"
#include "engine/ui/Control.h"

namespace client::ui::displays::chongzhu {

// The reforging page's gauge: a background and a fill skin, shown in proportion to the value
// in the range. Writing the value keeps it within the range as it stands then; changing the
// range later leaves the value as it is. Vertical, it fills from the bottom up by clipping the
// whole control to its lower part; horizontal, from the left.
class ProgressBar : public engine::ui::Control {
public:
    static constexpr const char* HORIZONTAL = "horizontal";
    static constexpr const char* VERTICAL = "vertical";

    float minimum() const { return _minimum; }
    float maximum() const { return _maximum; }
    float value() const { return _value; }
    const std::string& direction() const { return _direction; }
    void setMinimum(float minimum);
    void setMaximum(float maximum);
    void setValue(float value);
    void setDirection(std::string direction);
    // The same image may be given as both skins: it is added once.
    void setBackgroundSkin(std::unique_ptr<engine::display::DisplayObject> skin);
    void setFillSkin(std::unique_ptr<engine::display::DisplayObject> skin);
    void shareBackgroundAsFill();
    // The part shown, 0 to 1; 0 for a range of no width.
    float ratio() const;

protected:
    void draw() override;

private:
    float _minimum = 0;
    float _maximum = 1;
    float _value = 0;
    std::string _direction = HORIZONTAL;
    engine::core::NodeRef<engine::display::DisplayObject> _background;
    engine::core::NodeRef<engine::display::DisplayObject> _fill;
};

}  // namespace client::ui::displays::chongzhu
