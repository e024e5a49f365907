#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/display/Rectangle.h"

struct SDL_Surface;

namespace engine::display {

class TextureSource;

// A region of a texture source, optionally inside a larger trim frame: an atlas region that
// was trimmed when packed keeps its original size, and the pixels sit at (-frame.x, -frame.y).
// Textures are shared and immutable: std::shared_ptr<const Texture>.
class Texture {
public:
    Texture(std::shared_ptr<const TextureSource> source, Rectangle region,
            std::optional<Rectangle> frame = std::nullopt);

    // Loads a PNG (or any format SDL_image reads); null with the reason in `error` on failure.
    static std::shared_ptr<const Texture> fromFile(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<const Texture> fromMemory(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // Decodes ATF bytes (see AtfDecoder); the bytes stay the caller's.
    static std::shared_ptr<const Texture> fromAtf(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // Takes ownership of the surface.
    static std::shared_ptr<const Texture> fromSurface(SDL_Surface* surface);
    // RGBA bytes, 4 per pixel, rows top to bottom.
    static std::shared_ptr<const Texture> fromRgba(int width, int height, std::span<const std::uint8_t> rgba);
    // A small texture of one colour (0xAARRGGBB); null for a size without pixels.
    static std::shared_ptr<const Texture> solid(std::uint32_t argb, int width = 4, int height = 4);
    // A region of another texture, in that texture's coordinates (its own trim ignored).
    static std::shared_ptr<const Texture> sub(const std::shared_ptr<const Texture>& parent, Rectangle region,
                                              std::optional<Rectangle> frame = std::nullopt);

    const std::shared_ptr<const TextureSource>& source() const { return source_; }
    const Rectangle& region() const { return region_; }
    const std::optional<Rectangle>& frame() const { return frame_; }
    // The displayed size: the trim frame's when there is one.
    float width() const { return frame_ ? frame_->width : region_.width; }
    float height() const { return frame_ ? frame_->height : region_.height; }

    // A keep-always texture stays valid for the whole run: the asset cache pins it.
    bool keepAlways() const { return keepAlways_; }
    void setKeepAlways(bool keep) { keepAlways_ = keep; }

private:
    std::shared_ptr<const TextureSource> source_;
    Rectangle region_;
    std::optional<Rectangle> frame_;
    bool keepAlways_ = false;
};

}  // namespace engine::display
