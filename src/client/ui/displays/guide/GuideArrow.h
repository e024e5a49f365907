#pragma once

#include <memory>

#include "engine/core/NodeRef.h"
#include "engine/display/Animatable.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
}  // namespace engine::display

namespace client::ui::displays::guide {

// The bouncing arrow of a tutorial step: its picture moves 40 pixels up its container and
// back, 0.8 s each way, for as long as the frame clock advances it. The overlay turns the
// container, so the arrow moves along its own axis, away from the circle and back.
class GuideArrow : public engine::display::Sprite, public engine::display::Animatable {
public:
    static constexpr double HALF_PERIOD = 0.8;
    static constexpr float RISE = 40;

    // The picture, drawn at the layout scale.
    explicit GuideArrow(std::unique_ptr<engine::display::Image> picture);

    void advanceTime(double seconds) override;
    engine::display::Image* picture() const { return _picture.get(); }

private:
    engine::core::NodeRef<engine::display::Image> _picture;
    double _phase = 0;  // seconds into the current up-and-back
};

}  // namespace client::ui::displays::guide
