#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/DisplayObject.h"

namespace engine::display {

class Texture;

// A texture cut by an inner grid into nine parts: corners keep their size, edges stretch
// along one axis, the centre along both. Setting width or height resizes (it does not
// scale). The grid is in texture pixels; textureScale scales the fixed parts.
class Scale9Image : public DisplayObject {
public:
    Scale9Image(std::shared_ptr<const Texture> texture, Rectangle grid, float textureScale = 1);

    const Rectangle& grid() const { return grid_; }
    float textureScale() const { return textureScale_; }
    void setTextureScale(float s);
    void setSize(float width, float height);
    void setWidth(float w) override;
    void setHeight(float h) override;
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c);

    void render(Painter& painter) override;

protected:
    Rectangle localBounds() const override { return {0, 0, w_, h_}; }

private:
    std::shared_ptr<const Texture> texture_;
    Rectangle grid_;
    float textureScale_;
    float w_, h_;
    std::uint32_t color_ = 0xffffff;
};

}  // namespace engine::display
