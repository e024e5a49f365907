#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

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
    void present();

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
    int width_ = 0, height_ = 0;
};

}  // namespace engine::display
