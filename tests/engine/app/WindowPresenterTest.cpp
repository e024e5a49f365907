// A window shown by its changed regions: what the screen shows after a few frames, each
// presenting only what it changed, is the whole picture, and the target still holds that
// picture when a frame is presented whole. On the dummy driver the software window's surface is
// looked at; under an X server with SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=opengl (as the window
// check runs it), the window's pixels as the X server holds them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/WindowPresenter.h"

namespace {

constexpr int W = 64, H = 64;

struct Paint {
    SDL_Rect box;
    std::uint32_t rgb;
};

// The colour the screen shows at a point of the window, 0xRRGGBB.
using Shown = std::function<std::uint32_t(int x, int y)>;

Shown shownBy(SDL_Window& window) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
#if defined(SDL_VIDEO_DRIVER_X11)
    if (SDL_GetWindowWMInfo(&window, &wm) && wm.subsystem == SDL_SYSWM_X11) {
        Display* display = wm.info.x11.display;
        const ::Window id = wm.info.x11.window;
        return [display, id](int x, int y) {
            XSync(display, False);
            XImage* image = XGetImage(display, id, x, y, 1, 1, AllPlanes, ZPixmap);
            if (!image) return std::uint32_t(0xdeadbeef);
            const auto pixel = std::uint32_t(XGetPixel(image, 0, 0) & 0xffffff);
            XDestroyImage(image);
            return pixel;
        };
    }
#endif
    return [&window](int x, int y) {
        SDL_Surface* surface = SDL_GetWindowSurface(&window);
        if (!surface) return std::uint32_t(0xdeadbeef);
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
        std::uint8_t r = 0, g = 0, b = 0;
        SDL_GetRGB(pixel, surface->format, &r, &g, &b);
        return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
    };
}

struct WindowPresenterTest : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("regions", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, W, H, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, 0);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        presenter = std::make_unique<engine::app::WindowPresenter>(*window, *renderer);
        // The window is mapped before anything is shown on it.
        for (int i = 0; i < 10; ++i) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {}
            SDL_Delay(10);
        }
    }
    void TearDown() override {
        presenter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void paint(const Paint& p) {
        SDL_SetRenderDrawColor(renderer, std::uint8_t(p.rgb >> 16), std::uint8_t(p.rgb >> 8), std::uint8_t(p.rgb), 255);
        SDL_RenderFillRect(renderer, &p.box);
    }
    // Paints each box and shows only those boxes.
    void frame(const std::vector<Paint>& paints) {
        std::vector<SDL_Rect> changed;
        for (const Paint& p : paints) {
            paint(p);
            changed.push_back(p.box);
        }
        presenter->present(changed);
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::app::WindowPresenter> presenter;
};

}  // namespace

TEST_F(WindowPresenterTest, FramesShownByTheirChangedRegionsAddUpToTheWholePicture) {
    if (!presenter->keepsPixels()) GTEST_SKIP() << "this window is swapped whole";
    const Paint background{{0, 0, W, H}, 0xff0000};
    const Paint green{{4, 4, 16, 16}, 0x00ff00}, blue{{40, 30, 10, 20}, 0x0000ff}, white{{20, 50, 8, 8}, 0xffffff};
    paint(background);
    presenter->present();
    frame({green, blue});
    frame({white});
    const Shown shown = shownBy(*window);
    const auto expectPicture = [&](const char* when) {
        SCOPED_TRACE(when);
        // Each box at its corners and middle, the background between them; rows count from the top.
        for (const Paint& p : {green, blue, white}) {
            const SDL_Rect& b = p.box;
            for (const auto& [x, y] : std::vector<std::pair<int, int>>{
                     {b.x, b.y}, {b.x + b.w - 1, b.y + b.h - 1}, {b.x + b.w / 2, b.y + b.h / 2}})
                EXPECT_EQ(shown(x, y), p.rgb) << x << "," << y;
            EXPECT_EQ(shown(b.x + b.w, b.y + b.h / 2), background.rgb) << "right of " << b.x;
        }
        EXPECT_EQ(shown(W - 1, 0), background.rgb);
        EXPECT_EQ(shown(0, H - 1), background.rgb);
    };
    expectPicture("shown by regions");
    // The target kept all three frames: a whole present shows the same picture.
    presenter->present();
    expectPicture("shown whole");
}
