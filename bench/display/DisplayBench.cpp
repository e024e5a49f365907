// One frame of a scene of 5,000 images from 4 atlases, laid out in runs of one atlas:
// the display list's batched frame beside a naive renderer that issues one SDL_RenderCopyEx
// per image, on the same scene and renderer. Also a flattened container of 1,000 images,
// which must cost no traversal of its children while unchanged. And a turn of the headless
// application with an unchanged stage beside one in which an image moves.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/display/Image.h"
#include "engine/display/Screen.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/StageHost.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/TextureSource.h"

using namespace engine::display;

namespace {

constexpr int IMAGES = 5000;
constexpr int ATLASES = 4;
constexpr int RUN = 50;  // consecutive images from one atlas
constexpr int WIDTH = 640, HEIGHT = 960;

std::shared_ptr<const TextureAtlas> makeAtlas(int seed) {
    std::vector<std::uint8_t> px(128 * 128 * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = std::uint8_t(seed * 60);
        px[i + 1] = std::uint8_t(i / 4 % 128 * 2);
        px[i + 2] = std::uint8_t(255 - seed * 50);
        px[i + 3] = 255;
    }
    std::string xml = "<TextureAtlas>";
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            xml += "<SubTexture name='r" + std::to_string(r * 8 + c) + "' x='" + std::to_string(c * 16) + "' y='" +
                   std::to_string(r * 16) + "' width='16' height='16'/>";
    xml += "</TextureAtlas>";
    return TextureAtlas::fromXml(Texture::fromRgba(128, 128, px), xml);
}

// A GPU renderer where one is available (the offscreen video driver gives OpenGL without a
// display), else the software renderer.
std::unique_ptr<Screen> openScreen() {
    if (auto s = Screen::window("bench", WIDTH, HEIGHT)) return s;
    return Screen::headless(WIDTH, HEIGHT);
}

// Submits the frame's commands. The CPU time reported is this thread's: traversal, batching
// and submission; a GPU's rasterising (or the software rasteriser of Mesa's threads) is not
// the display list's work and is left out where it runs elsewhere.
void finishFrame(SDL_Renderer& r) { SDL_RenderFlush(&r); }

struct Scene {
    std::unique_ptr<Screen> screen = openScreen();
    Stage stage{WIDTH, HEIGHT};
    std::vector<std::shared_ptr<const TextureAtlas>> atlases;

    Scene(int images, float scale) {
        // Every frame drawn whole: these time the list's own work, which regions would skip.
        stage.setRedraw(Stage::Redraw::EVERYTHING);
        for (int a = 0; a < ATLASES; ++a) atlases.push_back(makeAtlas(a));
        auto& layer = stage.addChild(std::make_unique<Sprite>());
        for (int i = 0; i < images; ++i) {
            const auto& atlas = atlases[std::size_t(i / RUN % ATLASES)];
            auto& img = layer.addChild(std::make_unique<Image>(atlas->getTexture("r" + std::to_string(i % 64))));
            img.setPosition(float(i * 37 % WIDTH), float(i * 53 % HEIGHT));
            img.setScale(scale);
            if (i % 7 == 0) img.setScaleX(-scale);  // some mirrored, as sprites facing left are
        }
    }
};

// The naive way: walk the tree and draw every image with its own call.
void drawNaive(SDL_Renderer& r, DisplayObject& o, const Matrix& parent, float alpha) {
    Matrix m = parent * o.transformationMatrix();
    alpha *= o.alpha();
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o)) {
        for (int i = 0; i < c->numChildren(); ++i) drawNaive(r, *c->getChildAt(i), m, alpha);
        return;
    }
    auto* img = dynamic_cast<Image*>(&o);
    if (!img || !img->texture()) return;
    const Texture& t = *img->texture();
    SDL_Texture* tex = t.source()->sdlTexture(r);
    SDL_Rect src{int(t.region().x), int(t.region().y), int(t.region().width), int(t.region().height)};
    float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    bool flip = m.a * m.d - m.b * m.c < 0;
    SDL_FRect dst{m.tx, m.ty, t.width() * sx, t.height() * sy};
    if (flip) dst.x -= dst.w;
    SDL_SetTextureAlphaMod(tex, std::uint8_t(alpha * 255));
    SDL_RenderCopyExF(&r, tex, &src, &dst, std::atan2(m.b, m.a) * 180 / std::numbers::pi, nullptr,
                      flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// The argument is the drawn size in percent of the 16-pixel regions: at 10 % the software
// rasteriser's share is small and the frame's own work (traverse, batch, submit) shows.
void BM_DisplayListFrame(benchmark::State& state) {
    Scene scene(IMAGES, float(state.range(0)) / 100);
    SDL_Renderer& r = scene.screen->renderer();
    for (auto _ : state) {
        scene.stage.render(r);
        finishFrame(r);
    }
    state.counters["drawCalls"] = scene.stage.lastStats().drawCalls;
    state.counters["images"] = IMAGES;
    if (scene.stage.lastStats().drawCalls != IMAGES / RUN)
        state.SkipWithError("not one draw call per run of one texture");
}

void BM_NaiveRenderCopyExFrame(benchmark::State& state) {
    Scene scene(IMAGES, float(state.range(0)) / 100);
    SDL_Renderer& r = scene.screen->renderer();
    int calls = 0;
    for (auto _ : state) {
        SDL_RenderClear(&r);
        drawNaive(r, scene.stage, {}, 1);
        finishFrame(r);
        calls = IMAGES;
    }
    state.counters["drawCalls"] = calls;
    state.counters["images"] = IMAGES;
}

void BM_FlattenedThousandImages(benchmark::State& state) {
    Scene scene(1000, 0.5f);
    auto& layer = static_cast<Sprite&>(*scene.stage.getChildAt(0));
    if (state.range(0)) layer.flatten();
    SDL_Renderer& r = scene.screen->renderer();
    scene.stage.render(r);  // records the batch once
    for (auto _ : state) {
        scene.stage.render(r);
        finishFrame(r);
    }
    state.counters["objectsVisited"] = scene.stage.lastStats().objectsVisited;
    state.counters["drawCalls"] = scene.stage.lastStats().drawCalls;
    if (state.range(0) && scene.stage.lastStats().objectsVisited != 1)
        state.SkipWithError("an unchanged flattened container traversed its children");
}

// Arg 0: nothing changes, so the turn neither draws nor presents; arg 1: one image moves
// every turn and the whole frame is drawn. Both on the software renderer of a headless run.
void BM_ApplicationTurn(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tolvane-bench-turn";
    engine::app::AppOptions options;
    options.headless = true;
    options.width = WIDTH;
    options.height = HEIGHT;
    options.storageDir = (dir / "storage").string();
    options.appDir = (dir / "app").string();
    engine::app::Application app(options, std::make_unique<engine::app::ManualClock>());
    if (!app.ok()) {
        state.SkipWithError(app.error().c_str());
        return;
    }
    Stage stage(WIDTH, HEIGHT);
    const auto atlas = makeAtlas(0);
    for (int i = 0; i < 1000; ++i) {
        auto& img = stage.addChild(std::make_unique<Image>(atlas->getTexture("r" + std::to_string(i % 64))));
        img.setPosition(float(i * 37 % WIDTH), float(i * 53 % HEIGHT));
    }
    DisplayObject& moving = *stage.getChildAt(0);
    StageHost host(app, stage);
    app.step(0);
    const std::uint64_t before = app.framesPresented();
    float x = 0;
    for (auto _ : state) {
        if (state.range(0)) moving.setX(x = x < WIDTH ? x + 1 : 0);
        app.step(1.0 / 60);
    }
    state.counters["presents/turn"] =
        double(app.framesPresented() - before) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

}  // namespace

BENCHMARK(BM_DisplayListFrame)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaiveRenderCopyExFrame)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlattenedThousandImages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplicationTurn)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_Init(SDL_INIT_VIDEO);
    {
        auto screen = openScreen();
        SDL_RendererInfo info{};
        if (screen) SDL_GetRendererInfo(&screen->renderer(), &info);
        benchmark::AddCustomContext("renderer", info.name ? info.name : "none");
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
