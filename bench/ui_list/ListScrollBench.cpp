// A list scrolled for 600 frames on the stage's frame clock: the CPU time of one frame
// (scrolling, recycling renderers, validation) and how many renderers were ever created.
// The count must stay the same whatever the number of rows.
#include <benchmark/benchmark.h>

#include "../common/SmokeRun.h"

#include <memory>
#include <vector>

#include "engine/core/Graveyard.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/List.h"

namespace {

using namespace engine;

struct Row {
    int id;
};

class RowRenderer : public ui::ItemRenderer {
protected:
    void initialize() override {
        addChild(std::make_unique<display::Quad>(640, 88, 0x203040));
        marker_ = &addChild(std::make_unique<display::Quad>(20, 20, 0xffffff));
    }
    void draw() override {
        if (auto row = dataAs<Row>()) marker_->setX(static_cast<float>(row->id % 600));
        setSizeInternal(640, 88);
    }

private:
    display::Quad* marker_ = nullptr;
};

constexpr int FRAMES = 600;

void BM_ListScroll(benchmark::State& state) {
    const auto rows = static_cast<int>(state.range(0));
    display::Stage stage(640, 960);
    auto& list = stage.addChild(std::make_unique<ui::List>());
    list.setSize(640, 960);
    list.setItemRendererFactory([] { return std::make_unique<RowRenderer>(); });
    std::vector<ui::ListItem> items;
    items.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) items.push_back(std::make_shared<const Row>(Row{i}));
    list.setDataProvider(std::make_shared<ui::ListCollection>(std::move(items)));
    testing::advanceFrames(stage, 1);

    const float range = list.maxVerticalScrollPosition();
    int frame = 0;
    for (auto _ : state) {
        // 600 frames cover the whole list, there and back.
        const float t = static_cast<float>(frame % (2 * FRAMES)) / FRAMES;
        list.setVerticalScrollPosition(range * (t <= 1 ? t : 2 - t));
        testing::advanceFrames(stage, 1);
        core::Graveyard::instance().flush();
        ++frame;
    }
    state.counters["renderersCreated"] = static_cast<double>(list.renderersCreated());
    state.counters["renderersActive"] = static_cast<double>(list.activeRendererCount());
    state.SetLabel("CPU time is per frame");
}

BENCHMARK(BM_ListScroll)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(bench::iterations(FRAMES))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
