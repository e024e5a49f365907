#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine::app {
class WindowPresenter;
}

namespace engine::display {

// A renderer and what it draws into: a window (accelerated where available, software
// otherwise) or, headless, a surface in memory. It lets textures drop their GPU copies
// before the renderer goes away.
class Screen {
public:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const;
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

    // Null with the reason in `error` when SDL cannot provide one. A headless screen draws
    // into an ARGB8888 surface, the format a stage keeps its picture in (see KeptFrame).
    static std::unique_ptr<Screen> headless(int width, int height, std::string* error = nullptr);
    static std::unique_ptr<Screen> window(const std::string& title, int width, int height,
                                          std::string* error = nullptr);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    SDL_Renderer& renderer() { return *renderer_; }
    SDL_Window* sdlWindow() { return window_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The target still holds the last frame when the next one starts: a headless screen's
    // surface, or a window whose frames are shown by regions (app::WindowPresenter).
    bool keepsPixels() const;
    void present();
    // Shows only the changed regions where the window can, the whole frame elsewhere.
    void present(const std::vector<SDL_Rect>& changed);

    // The last rendered frame as an RGBA32 surface (null on failure).
    static SurfacePtr readPixels(SDL_Renderer& renderer);
    // Writes the last rendered frame as PNG; false with the reason in `error`.
    static bool savePng(SDL_Renderer& renderer, const std::string& path, std::string* error = nullptr);
    // 0xRRGGBBAA of a pixel of a surface from readPixels.
    static std::uint32_t pixelAt(const SDL_Surface& surface, int x, int y);

private:
    Screen() = default;

    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<app::WindowPresenter> presenter_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::display
