// Two shared widgets on their hot paths.
// 1. 1,000 item rows scrolled for 600 frames: in a layered scroll container (objects regrouped
//    by layer) and, on the same stage and renderer, as rows of the kit's ordinary list. Both
//    are timed in the same run (this thread's CPU per frame: scrolling, validation, traversal,
//    batching, submission) and reported with their draw calls and the ratio of the two.
// 2. A paged scroller of 100 heavy pages (a 256 x 256 picture each) swiped page by page to the
//    end: how many pages are built at the end, how many ever were, and the process's RSS.
#include <benchmark/benchmark.h>

#include "../common/SmokeRun.h"

#include <SDL.h>
#include <time.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "../common/ProcessMeters.h"
#include "client/ui/GameUI.h"
#include "client/ui/common/layerScrollController/LayerScrollContainer.h"
#include "client/ui/components/KLLayerElementRender.h"
#include "client/ui/components/KLLayerPageList.h"
#include "client/ui/components/KLList.h"
#include "client/ui/components/KLListRender.h"
#include "client/utils/Constants.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Screen.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/TextureSource.h"
#include "engine/testing/TouchHelpers.h"
#include "support/ScopedSession.h"

namespace {

using bench::rssKiB;
using bench::threadCpuMicros;

using namespace engine;
using client::ui::common::layerScrollController::LayerScrollContainer;
using client::ui::components::KLLayerElementRender;

constexpr int ROWS = 1000;
constexpr int FRAMES = 600;
constexpr float ROW_HEIGHT = 110;

// The shared icon atlas with the regions the rows use.
std::shared_ptr<const display::TextureAtlas> iconAtlas() {
    std::vector<std::uint8_t> px(64 * 64 * 4, 200);
    const std::string xml =
        "<TextureAtlas><SubTexture name='head_5' x='0' y='0' width='32' height='32'/>"
        "<SubTexture name='yuanbao' x='32' y='0' width='24' height='24'/>"
        "<SubTexture name='row_bg' x='0' y='32' width='64' height='16'/>"
        "<SubTexture name='btn' x='0' y='48' width='32' height='16'/></TextureAtlas>";
    return display::TextureAtlas::fromXml(display::Texture::fromRgba(64, 64, px), xml);
}

// The element class's own atlas (backgrounds), beside the shared icon atlas.
std::shared_ptr<const display::Texture> rowBackground() {
    static const auto texture = display::Texture::solid(0xff203040, 64, 16);
    return texture;
}

// A row: its background from its own atlas; icon frame, gold picture and a button picture from
// the icon atlas. Drawn row by row that is two texture runs per row.
struct ItemRow : KLLayerElementRender {
    void initUI() override {
        auto bg = std::make_unique<display::Image>(rowBackground());
        bg->setScale(10);
        addChildToLayer(std::move(bg), LAYER_ATLAS);
        addItemIcon(-1, 0, 0, 10, 10);
        auto btn = std::make_unique<display::Image>(client::ui::GameUI::atlas_icon()->getTexture("btn"));
        btn->setPosition(500, 30);
        addChildToLayer(std::move(btn), "layerRI_9");
        _renderHeight = ROW_HEIGHT;
    }
};

// The same row in the ordinary list.
class ListRow : public client::ui::components::KLListRender {
public:
    void setData(const ui::ListItem& data) override { _data = data; }

protected:
    void initialize() override {
        const auto& atlas = client::ui::GameUI::atlas_icon();
        auto& bg = addChild(std::make_unique<display::Image>(rowBackground()));
        bg.setScale(10);
        addChild(std::make_unique<display::Image>(atlas->getTexture("head_5"))).setPosition(10, 10);
        addChild(std::make_unique<display::Image>(atlas->getTexture("yuanbao"))).setPosition(14, 14);
        addChild(std::make_unique<display::Image>(atlas->getTexture("btn"))).setPosition(500, 30);
    }
    void draw() override { setSizeInternal(640, ROW_HEIGHT); }
};

struct Frame {
    double cpu = 0;
    int drawCalls = 0;
};

template <class Scroll>
Frame scrollFrame(display::Stage& stage, SDL_Renderer& renderer, Scroll& scroll, int frame) {
    const double start = threadCpuMicros();
    const float t = static_cast<float>(frame % (2 * FRAMES)) / FRAMES;
    scroll.setVerticalScrollPosition(scroll.maxVerticalScrollPosition() * (t <= 1 ? t : 2 - t));
    testing::advanceFrames(stage, 1);
    stage.render(renderer);
    SDL_RenderFlush(&renderer);
    core::Graveyard::instance().flush();
    return {threadCpuMicros() - start, stage.lastStats().drawCalls};
}

void BM_LayeredVersusOrdinaryList(benchmark::State& state) {
    auto screen = display::Screen::headless(640, 960);
    if (!screen) {
        state.SkipWithError("no renderer");
        return;
    }
    display::Stage layeredStage(640, 960);
    auto& layered = layeredStage.addChild(std::make_unique<LayerScrollContainer>());
    layered.setSize(640, 960);
    for (int i = 0; i < ROWS; ++i) {
        auto row = KLLayerElementRender::make<ItemRow>();
        row->setY(static_cast<float>(i) * ROW_HEIGHT);
        layered.addElement(std::move(row));
    }
    layered.flattenAllLayersExcept({});

    display::Stage listStage(640, 960);
    auto& list = listStage.addChild(std::make_unique<client::ui::components::KLList>());
    list.setSize(640, 960);
    list.setItemRendererType<ListRow>();
    std::vector<ui::ListItem> items;
    for (int i = 0; i < ROWS; ++i) items.push_back(std::make_shared<const int>(i));
    list.setDataProvider(std::make_shared<ui::ListCollection>(std::move(items)));
    testing::advanceFrames(layeredStage, 1);
    testing::advanceFrames(listStage, 1);

    double layeredCpu = 0, listCpu = 0;
    int layeredCalls = 0, listCalls = 0, frame = 0;
    for (auto _ : state) {
        const Frame a = scrollFrame(layeredStage, screen->renderer(), layered, frame);
        const Frame b = scrollFrame(listStage, screen->renderer(), list, frame);
        layeredCpu += a.cpu;
        listCpu += b.cpu;
        layeredCalls = a.drawCalls;
        listCalls = b.drawCalls;
        ++frame;
    }
    const double frames = frame > 0 ? frame : 1;
    state.counters["layeredUsPerFrame"] = layeredCpu / frames;
    state.counters["listUsPerFrame"] = listCpu / frames;
    state.counters["cpuRatio"] = listCpu > 0 ? layeredCpu / listCpu : 0;
    state.counters["layeredDrawCalls"] = layeredCalls;
    state.counters["listDrawCalls"] = listCalls;
    state.counters["drawCallRatio"] = listCalls > 0 ? double(layeredCalls) / listCalls : 0;
    state.SetLabel("time is both lists' frames together");
}

// A heavy page: one picture of its own texture while built.
class HeavyPage : public client::ui::components::KLLayerPageListRender {
public:
    static inline int everBuilt = 0;
    void initUI() override {
        ++everBuilt;
        addChild(std::make_unique<display::Image>(display::Texture::solid(0xff224466, 256, 256)));
    }
    void removeDisExceptData() override {
        if (isCreate()) removeChildren(0, -1, true);
        KLLayerPageListRender::removeDisExceptData();
    }
};

void BM_PagedScrollerSwipedToTheEnd(benchmark::State& state) {
    constexpr int PAGES = 100;
    int built = 0;
    std::size_t textures = 0;
    for (auto _ : state) {
        HeavyPage::everBuilt = 0;
        display::Stage stage(640, 960);
        auto& pages = stage.addChild(std::make_unique<client::ui::components::KLLayerPageList>());
        pages.setWidth(640);
        pages.setHeight(960);
        for (int i = 0; i < PAGES; ++i) (void)pages.addCell(std::make_unique<HeavyPage>());
        pages.setQiYuCellInitState(0);
        for (int p = 1; p < PAGES; ++p) {
            pages.scrollToPageIndex(p);
            testing::advanceFrames(stage, 1);
            core::Graveyard::instance().flush();
        }
        built = 0;
        for (auto* c : pages.cells()) built += c->isCreate() ? 1 : 0;
        textures = display::TextureSource::liveCount();
        state.counters["rssKiB"] = static_cast<double>(rssKiB());
    }
    state.counters["cellsBuiltAtEnd"] = built;
    state.counters["cellsEverBuilt"] = HeavyPage::everBuilt;
    state.counters["texturesLive"] = static_cast<double>(textures);
}

BENCHMARK(BM_LayeredVersusOrdinaryList)->Iterations(bench::iterations(FRAMES))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PagedScrollerSwipedToTheEnd)->Iterations(bench::iterations(3))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    engine::core::Trace::setEnabled(false);  // the pages trace every build and strip
    // The shared atlases live in the session, as in the game.
    testsupport::ScopedSession session;
    client::utils::Constants::StageWidth = 640;
    client::utils::Constants::StageHeight = 960;
    client::utils::Constants::refreshRatioScreen();
    client::ui::GameUI::atlas_icon() = iconAtlas();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    client::ui::GameUI::atlas_icon().reset();
    return 0;
}
