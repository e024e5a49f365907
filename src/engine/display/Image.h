#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/DisplayObject.h"

namespace engine::display {

class Texture;

// Shows a texture (an atlas region, a whole picture, rendered text) at its own size,
// tinted by a colour (0xRRGGBB, white for none).
class Image : public DisplayObject {
public:
    explicit Image(std::shared_ptr<const Texture> texture = nullptr);
    ~Image() override;

    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    // Keeps the current size unless readjustSize() is called (as a clip changing frames does).
    void setTexture(std::shared_ptr<const Texture> texture);
    // Sets the unscaled size to the texture's.
    void readjustSize();
    void setSize(float width, float height);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c);

    void render(Painter& painter) override;

    // Draws one texture in a rectangle of the painter's space, honouring its trim frame.
    static void drawTexture(Painter& painter, const Texture& texture, const Rectangle& rect, std::uint32_t color);

protected:
    Rectangle localBounds() const override { return {0, 0, w_, h_}; }

private:
    std::shared_ptr<const Texture> texture_;
    float w_ = 0, h_ = 0;
    std::uint32_t color_ = 0xffffff;
};

}  // namespace engine::display
