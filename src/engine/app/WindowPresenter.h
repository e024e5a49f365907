#pragma once

#include <SDL_rect.h>

#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace engine::app {

// Shows on a window what its renderer drew. Where the renderer's target keeps its pixels from
// one frame to the next, a frame that changed a few regions needs to send only those to the
// screen, and the next frame may draw over this one:
// - the software renderer draws into the window's surface, which stays as it is; its changed
//   regions are copied out alone;
// - an OpenGL window on X11 whose GLX copies sub-rectangles of the back buffer to the front
//   (GLX_MESA_copy_sub_buffer) is never swapped: the regions are copied, the back buffer keeps
//   the whole frame.
// Elsewhere (other drivers, GLX without the copy) the frame is presented whole by a swap, after
// which the back buffer holds nothing the next frame can use.
class WindowPresenter {
public:
    WindowPresenter(SDL_Window& window, SDL_Renderer& renderer);

    // The renderer's target still holds the last presented frame when the next one starts.
    bool keepsPixels() const { return way_ != Way::SWAP; }
    // Shows the whole frame.
    void present();
    // Shows the frame where it changed, in the target's pixels; the rest of the window keeps
    // what it showed. On a target that does not keep its pixels, the whole frame.
    void present(const std::vector<SDL_Rect>& changed);

private:
    enum class Way { SWAP, WINDOW_SURFACE, COPY_SUB_BUFFER };
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    // The GLX copy for this window, when its display offers it.
    bool findCopySubBuffer();

    SDL_Window& window_;
    SDL_Renderer& renderer_;
    Way way_ = Way::SWAP;
    CopySubBuffer copySubBuffer_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
};

}  // namespace engine::app
