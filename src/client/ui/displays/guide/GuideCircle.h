#pragma once

#include <memory>

#include "engine/display/Animatable.h"
#include "engine/display/Image.h"

namespace client::ui::displays::guide {

// The rotating circle over a tutorial step's control: a picture turning about its centre by
// a tenth of a radian on every frame, whatever the frame's length.
class GuideCircle : public engine::display::Image, public engine::display::Animatable {
public:
    static constexpr float TURN_PER_FRAME = 0.1f;

    explicit GuideCircle(std::shared_ptr<const engine::display::Texture> texture);

    void advanceTime(double seconds) override;
};

}  // namespace client::ui::displays::guide
