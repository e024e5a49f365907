#pragma once

#include "client/ui/kit/Geometry.h"

namespace client::ui::kit {

// The size a widget that lays itself out declares, in design pixels of the 640 x 960 layout:
// what its owner places and lines up. Its cWidth and cHeight, which the display list reads in
// stage pixels, return `stageWidth()` and `stageHeight()`.
class DesignSize {
public:
    constexpr DesignSize(float width, float height) : _size{width, height} {}

    constexpr const Size& design() const { return _size; }
    float stageWidth() const;
    float stageHeight() const;

private:
    Size _size;
};

}  // namespace client::ui::kit
