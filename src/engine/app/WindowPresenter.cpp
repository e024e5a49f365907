/*
 * Decides once, in the constructor, how frames reach the window, and both present overloads follow
 * that choice. The whole-frame overload builds a full-window rectangle for the GLX copy and
 * otherwise leaves the work to SDL_RenderPresent. The overload with regions flushes the renderer,
 * then sends only those regions, unless the window is swapped.
 */
#include "engine/app/WindowPresenter.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine::app {

WindowPresenter::WindowPresenter(SDL_Window& window, SDL_Renderer& renderer) : window_(window), renderer_(renderer) {
    SDL_RendererInfo info{};
    // An early return leaves the swap in place, which does not depend on the driver's name.
    if (SDL_GetRendererInfo(&renderer_, &info) != 0 || !info.name) return;
    if (std::strcmp(info.name, "software") == 0)
        way_ = Way::WINDOW_SURFACE;
    else if (std::strcmp(info.name, "opengl") == 0 && findCopySubBuffer())
        way_ = Way::COPY_SUB_BUFFER;
}

bool WindowPresenter::findCopySubBuffer() {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo wm;
    // SDL reads this version to know the layout of the struct, so it must be set before the call.
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(&window_, &wm) || wm.subsystem != SDL_SYSWM_X11 || !wm.info.x11.display) return false;
    // Only a display that names the extension has the copy; the address alone proves nothing.
    using QueryExtensions = const char* (*)(Display*, int);
    auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const char* names = query ? query(wm.info.x11.display, DefaultScreen(wm.info.x11.display)) : nullptr;
    if (!names) return false;
    bool named = false;
    constexpr std::string_view wanted = "GLX_MESA_copy_sub_buffer";
    // Names are compared whole, so a longer name that merely contains the wanted one does not
    // match. The min calls handle the last name, which may have no space after it.
    for (std::string_view rest = names; !rest.empty() && !named;) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        named = rest.substr(0, end) == wanted;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (!named) return false;
    copySubBuffer_ = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    display_ = wm.info.x11.display;
    drawable_ = wm.info.x11.window;
    // If the function is not found, the constructor keeps the swap and the stored display goes
    // unused.
    return copySubBuffer_ != nullptr;
#else
    return false;
#endif
}

void WindowPresenter::present() {
    if (way_ != Way::COPY_SUB_BUFFER) {
        SDL_RenderPresent(&renderer_);
        return;
    }
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(&window_, &w, &h);
    present({SDL_Rect{0, 0, w, h}});
}

void WindowPresenter::present(const std::vector<SDL_Rect>& changed) {
    if (way_ == Way::SWAP) {
        SDL_RenderPresent(&renderer_);
        return;
    }
    // What the renderer still holds in its queue reaches the target first.
    SDL_RenderFlush(&renderer_);
    if (way_ == Way::WINDOW_SURFACE) {
        // With no changed regions nothing is sent, and the window keeps its picture.
        if (!changed.empty()) SDL_UpdateWindowSurfaceRects(&window_, changed.data(), int(changed.size()));
        return;
    }
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(&window_, &w, &h);
    for (const SDL_Rect& region : changed) {
        // Regions are cut to the drawable: x = -10 and width 30 become 0 to 20. One wholly outside
        // collapses to nothing and is skipped.
        const int left = std::clamp(region.x, 0, w), right = std::clamp(region.x + region.w, 0, w);
        // With h = 600, a region at y = 10 and 40 high ends at 50, so its copy starts at row 550
        // from below.
        const int top = std::clamp(region.y, 0, h), bottom = std::clamp(region.y + region.h, 0, h);
        if (right <= left || bottom <= top) continue;
        // GL counts rows from the bottom of the window.
        copySubBuffer_(display_, drawable_, left, h - bottom, right - left, bottom - top);
    }
}

}  // namespace engine::app
