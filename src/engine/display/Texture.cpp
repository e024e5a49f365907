/*
 * Builds textures, each a rectangle over a shared pixel source, from files, memory, raw pixels, a
 * single colour or another texture. Most routes end in fromSurface, which wraps an SDL surface and
 * covers it whole; a null surface passes through it as a null texture, so callers need no check of
 * their own. ATF data instead gets a source that decodes later, and a sub-texture reuses its
 * parent's source without copying pixels.
 */
#include "engine/display/Texture.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/app/ImageLibrary.h"
#include "engine/display/AtfDecoder.h"
#include "engine/display/TextureSource.h"

namespace engine::display {

Texture::Texture(std::shared_ptr<const TextureSource> source, Rectangle region, std::optional<Rectangle> frame)
    : source_(std::move(source)), region_(region), frame_(frame) {}

std::shared_ptr<const Texture> Texture::fromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    auto source = std::make_shared<const TextureSource>(surface);
    if (!source->valid()) return nullptr;
    Rectangle whole{0, 0, float(source->width()), float(source->height())};
    return std::make_shared<const Texture>(std::move(source), whole);
}

std::shared_ptr<const Texture> Texture::fromFile(const std::string& path, std::string* error) {
    std::string missing;
    const app::ImageLibrary* image = app::ImageLibrary::load(missing);
    SDL_Surface* s = image ? image->loadFile(path.c_str()) : nullptr;
    if (!s) {
        // The reason depends on the step that failed: `missing` explains an absent image library,
        // otherwise SDL_image's own error is used.
        if (error) *error = "cannot load image " + path + ": " + (image ? IMG_GetError() : missing);
        return nullptr;
    }
    return fromSurface(s);
}

std::shared_ptr<const Texture> Texture::fromMemory(std::span<const std::uint8_t> bytes, std::string* error) {
    std::string missing;
    const app::ImageLibrary* image = app::ImageLibrary::load(missing);
    if (!image) {
        if (error) *error = "cannot decode image: " + missing;
        return nullptr;
    }
    // The stream reads the caller's bytes in place, so they must stay alive until the load below
    // is done; the surface then has its own pixels.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* s = rw ? image->loadRw(rw, 1) : nullptr;
    if (!s) {
        if (error) *error = std::string("cannot decode image: ") + IMG_GetError();
        return nullptr;
    }
    return fromSurface(s);
}

namespace {

// `rgba` must hold at least width * height * 4 bytes; that is not checked here. Null when SDL
// cannot create the surface.
SDL_Surface* surfaceOfRgba(int width, int height, std::span<const std::uint8_t> rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // Copied row by row because SDL may pad its rows: `pitch` can be larger than width * 4, while
    // the input is tightly packed.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, rgba.data() + std::size_t(y) * width * 4,
                    std::size_t(width) * 4);
    return s;
}

}  // namespace

std::shared_ptr<const Texture> Texture::fromAtf(std::span<const std::uint8_t> bytes, std::string* error) {
    // Checked now, so a bad file fails here; the blocks are decoded in software when the
    // texture is first drawn (a copy of the bytes waits until then).
    auto header = AtfDecoder::check(bytes, error);
    if (!header) return nullptr;
    auto source = std::make_shared<const TextureSource>(
        header->width, header->height, [atf = std::vector<std::uint8_t>(bytes.begin(), bytes.end())]() -> SDL_Surface* {
            auto image = AtfDecoder::decode(atf);
            return image ? surfaceOfRgba(image->width, image->height, image->rgba) : nullptr;
        });
    // The region comes from the header, as there is no surface to ask for its size yet.
    Rectangle whole{0, 0, float(header->width), float(header->height)};
    return std::make_shared<const Texture>(std::move(source), whole);
}

std::shared_ptr<const Texture> Texture::fromRgba(int width, int height, std::span<const std::uint8_t> rgba) {
    // The product is computed in size_t, not int. Too few bytes give null, and bytes beyond the
    // needed size are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * height * 4) return nullptr;
    return fromSurface(surfaceOfRgba(width, height, rgba));
}

std::shared_ptr<const Texture> Texture::solid(std::uint32_t argb, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    std::vector<std::uint8_t> px(std::size_t(width) * height * 4);
    // Reorders the packed colour into R, G, B, A bytes: 0xFF336699 is written as 33 66 99 FF.
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = std::uint8_t(argb >> 16);
        px[i + 1] = std::uint8_t(argb >> 8);
        px[i + 2] = std::uint8_t(argb);
        px[i + 3] = std::uint8_t(argb >> 24);
    }
    return fromRgba(width, height, px);
}

std::shared_ptr<const Texture> Texture::sub(const std::shared_ptr<const Texture>& parent, Rectangle region,
                                            std::optional<Rectangle> frame) {
    if (!parent) return nullptr;
    // The region is relative to the parent's region, so it is shifted by the parent's origin and
    // then clipped to it. With a parent at (100, 50) sized 64 by 64, a region at (60, 0) sized 10
    // by 10 starts at (160, 50) and is cut to a width of 4. The frame is passed on unchanged, and
    // the keep-always flag is not inherited.
    Rectangle r{parent->region_.x + region.x, parent->region_.y + region.y, region.width, region.height};
    return std::make_shared<const Texture>(parent->source_, r.intersection(parent->region_), frame);
}

}  // namespace engine::display
