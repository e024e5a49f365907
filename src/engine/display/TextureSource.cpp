#include "engine/display/TextureSource.h"

#include <SDL.h>

#include "engine/display/KeptFrame.h"
#include "engine/display/TurnedPieces.h"
#include "engine/display/RendererKind.h"

#include <chrono>
#include <memory>
#include <system_error>
#include <unordered_set>
#include <vector>

namespace engine::display {

namespace {
std::size_t liveSources = 0;

// Sources that hold a GPU copy, so a renderer going away can drop them all. Never destroyed:
// textures pinned for the whole run are released during static destruction.
std::unordered_set<const TextureSource*>& uploaded() {
    static auto* set = new std::unordered_set<const TextureSource*>;
    return *set;
}

// A texture of the pixels in ARGB8888, the format the software renderer's targets are in.
SDL_Texture* targetFormatCopy(SDL_Renderer& renderer, SDL_Surface& pixels) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(&pixels, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(&renderer, argb);
    SDL_FreeSurface(argb);
    return texture;
}
}  // namespace

SDL_Surface* TextureSource::toRgba32(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

TextureSource::TextureSource(SDL_Surface* surface) {
    ++liveSources;
    surface_ = toRgba32(surface);
    if (!surface_) return;
    width_ = surface_->w;
    height_ = surface_->h;
}

TextureSource::TextureSource(int width, int height, Decode decode) : width_(width), height_(height) {
    ++liveSources;
    if (width > 0 && height > 0) decode_ = std::move(decode);
}

void TextureSource::decodeAhead() const {
    if (!decode_) return;
    auto decode = std::make_shared<Decode>(std::move(decode_));
    decode_ = nullptr;
    try {
        ahead_ = std::async(std::launch::async, [decode] { return (*decode)(); });
    } catch (const std::system_error&) {
        // No thread to be had: the pixels are made on first use, as without.
        decode_ = std::move(*decode);
    }
}

bool TextureSource::ready() const {
    return !decode_ && (!ahead_.valid() || ahead_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

void TextureSource::ensureDecoded() const {
    SDL_Surface* made = nullptr;
    if (ahead_.valid()) {
        made = toRgba32(ahead_.get());
    } else if (decode_) {
        const Decode decode = std::move(decode_);
        decode_ = nullptr;
        made = toRgba32(decode());
    } else {
        return;
    }
    // Pixels of another size than announced would be read out of bounds: none are drawn then.
    if (made && (made->w != width_ || made->h != height_)) {
        SDL_FreeSurface(made);
        made = nullptr;
    }
    surface_ = made;
}

TextureSource::~TextureSource() {
    // Pixels still being made ahead are waited for, so the thread never outlives them.
    if (ahead_.valid())
        if (SDL_Surface* made = ahead_.get()) SDL_FreeSurface(made);
    dropGpu();
    if (surface_) SDL_FreeSurface(surface_);
    --liveSources;
}

const SDL_Surface* TextureSource::pixels() const {
    ensureDecoded();
    return surface_;
}

std::uint32_t TextureSource::pixel(int x, int y) const {
    ensureDecoded();
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint8_t* p = row + x * 4;
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

bool TextureSource::opaqueWithin(int x, int y, int w, int h) const {
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width_ || y + h > height_) return false;
    const std::uint64_t key = (std::uint64_t(std::uint16_t(x)) << 48) | (std::uint64_t(std::uint16_t(y)) << 32) |
                              (std::uint64_t(std::uint16_t(w)) << 16) | std::uint16_t(h);
    if (auto it = opaque_.find(key); it != opaque_.end()) return it->second;
    ensureDecoded();
    bool opaque = surface_ != nullptr;
    for (int row = y; row < y + h && opaque; ++row) {
        // RGBA32: the alpha is each pixel's fourth byte.
        const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4 + 3;
        for (int i = 0; i < w && opaque; ++i, p += 4) opaque = *p == 0xff;
    }
    opaque_.emplace(key, opaque);
    return opaque;
}

SDL_Texture* TextureSource::sdlTexture(SDL_Renderer& renderer) const {
    if (texture_ && owner_ == &renderer) return texture_;
    dropGpu();
    ensureDecoded();
    if (!surface_) return nullptr;
    if (drawsInSoftware(renderer) && opaqueWithin(0, 0, width_, height_)) {
        // An opaque picture in the format the software renderer draws into: it is copied and
        // stretched onto the target directly instead of through converted temporaries, with the
        // same pixels (every texel is opaque, so blending it leaves the texels as they are).
        texture_ = targetFormatCopy(renderer, *surface_);
        targetFormat_ = texture_ != nullptr;
    }
    if (!texture_) texture_ = SDL_CreateTextureFromSurface(&renderer, surface_);
    if (!texture_) return nullptr;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    // Layouts scale everything by the screen's ratio; smoothed scaling keeps that legible.
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    owner_ = &renderer;
    uploaded().insert(this);
    return texture_;
}

SDL_Texture* TextureSource::unblendedTexture(SDL_Renderer& renderer) const {
    SDL_Texture* own = sdlTexture(renderer);
    if (!own || targetFormat_) return own;
    if (!unblended_) {
        unblended_ = targetFormatCopy(renderer, *surface_);
        if (!unblended_) return own;
        SDL_SetTextureScaleMode(unblended_, SDL_ScaleModeLinear);
    }
    return unblended_;
}

void TextureSource::dropGpu() const {
    if (unblended_) SDL_DestroyTexture(unblended_);
    unblended_ = nullptr;
    targetFormat_ = false;
    if (!texture_) return;
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    owner_ = nullptr;
    uploaded().erase(this);
}

void TextureSource::forgetRenderer(SDL_Renderer* renderer) {
    std::vector<const TextureSource*> matching;
    for (const auto* s : uploaded())
        if (s->owner_ == renderer) matching.push_back(s);
    for (const auto* s : matching) s->dropGpu();
    KeptFrame::forgetRenderer(renderer);
    TurnedPieces::forgetRenderer(renderer);
    forgetRendererKind(renderer);
}

std::size_t TextureSource::liveCount() { return liveSources; }

}  // namespace engine::display
