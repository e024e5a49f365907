/*
 * Creates and owns an SDL renderer with its window or memory surface, shows its frames and reads
 * them back. Both factories fill a Screen step by step and return null at the first failure, when
 * the destructor releases what was already made. Only a window gets a presenter, and present()
 * goes through it; a headless screen uses SDL_RenderPresent. savePng() builds on readPixels(),
 * whose RGBA32 surfaces are also what pixelAt() expects.
 */
#include "engine/display/Screen.h"

#include <SDL.h>

#include "engine/app/ImageLibrary.h"
#include "engine/app/WindowPresenter.h"
#include "engine/display/TextureSource.h"

namespace engine::display {

void Screen::SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

std::unique_ptr<Screen> Screen::headless(int width, int height, std::string* error) {
    std::unique_ptr<Screen> s(new Screen);
    s->width_ = width;
    s->height_ = height;
    s->target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failed surface leaves renderer_ null too, so the one check below covers both steps.
    if (s->target_) s->renderer_ = SDL_CreateSoftwareRenderer(s->target_);
    if (!s->renderer_) {
        if (error) *error = std::string("cannot create a software renderer: ") + SDL_GetError();
        return nullptr;
    }
    return s;
}

std::unique_ptr<Screen> Screen::window(const std::string& title, int width, int height, std::string* error) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Screen> s(new Screen);
    s->width_ = width;
    s->height_ = height;
    s->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (!s->window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!s->renderer_) s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!s->renderer_) {
        if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    s->presenter_ = std::make_unique<app::WindowPresenter>(*s->window_, *s->renderer_);
    return s;
}

Screen::~Screen() {
    // The presenter was built on the window and renderer, so it goes first; textures then drop
    // what they hold for the renderer before it is destroyed, and the surface or window it draws
    // into goes last.
    presenter_.reset();
    if (renderer_) {
        TextureSource::forgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (target_) SDL_FreeSurface(target_);
    if (window_) SDL_DestroyWindow(window_);
}

bool Screen::keepsPixels() const { return !window_ || (presenter_ && presenter_->keepsPixels()); }

void Screen::present() {
    if (presenter_)
        presenter_->present();
    else
        SDL_RenderPresent(renderer_);
}

void Screen::present(const std::vector<SDL_Rect>& changed) {
    if (presenter_)
        presenter_->present(changed);
    else
        SDL_RenderPresent(renderer_);
}

Screen::SurfacePtr Screen::readPixels(SDL_Renderer& renderer) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(&renderer, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    // RGBA32 names a byte order, R first in memory on any machine, which pixelAt() relies on.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) return nullptr;
    return s;
}

bool Screen::savePng(SDL_Renderer& renderer, const std::string& path, std::string* error) {
    SurfacePtr s = readPixels(renderer);
    if (!s) {
        if (error) *error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    std::string missing;
    const app::ImageLibrary* image = app::ImageLibrary::load(missing);
    if (!image || image->savePng(s.get(), path.c_str()) != 0) {
        // Without an image library the reason comes from `missing`, as no save was tried.
        if (error) *error = "cannot write " + path + ": " + (image ? IMG_GetError() : missing);
        return false;
    }
    return true;
}

std::uint32_t Screen::pixelAt(const SDL_Surface& surface, int x, int y) {
    // A position outside the surface reads as 0, the same value as a fully transparent black
    // pixel.
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
    // Rows are pitch bytes apart, which may be more than 4 * w. Bytes 12 34 56 ff give 0x123456ff.
    const auto* p = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

}  // namespace engine::display
