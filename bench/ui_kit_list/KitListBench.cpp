// A list page of 1,000 icon rows (background, icon, name, count and a button) scrolled top to
// bottom and back on a headless renderer, written two ways:
// - a hand-kept row class, as list screens were written before the screen kit: a list row
//   renderer that makes its parts once and redraws their texts and pictures for each row;
// - the kit's typed list, whose fill function builds the row into a cell that is flattened.
// Per scroll frame: this thread's CPU (scrolling, recycling, validation, rendering), the draw
// calls of the frame and the bytes allocated.
#include <benchmark/benchmark.h>

#include "../common/AllocationCounter.h"
#include "../common/ProcessMeters.h"
#include "../common/SmokeRun.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ui/UiStage.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLListRender.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "client/utils/Constants.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"
#include "engine/display/Screen.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/List.h"
#include "engine/ui/UiEventType.h"
#include "support/ScopedSession.h"

namespace {

using namespace engine;
namespace kit = client::ui::kit;
using client::utils::Constants;

// Times the same scrolling page twice, once with the rows of ItemRow and once with rows built by
// the kit's fill function. Each benchmark makes a Page, which sets the layout constants and the
// current UI stage, fills a list from items() and hands it to scroll(). That shared loop moves the
// list, steps the stage, renders and measures, so both sets of counters come from the same steps.
// Page has to be made first, because the scale is read after its constructor has set the screen
// size.
constexpr int ROWS = 1000;
constexpr int FRAMES = 600;
constexpr float ROW_HEIGHT = 120;

struct Item {
    int id;
    std::string name;
    int count;
};

// Ids run from 0 in list order and pick the icon. Counts repeat every 100 rows, so row 15 gets 105
// % 100 = 5.
std::vector<Item> items() {
    std::vector<Item> rows;
    rows.reserve(ROWS);
    for (int i = 0; i < ROWS; ++i) rows.push_back({i, "道具" + std::to_string(i), i * 7 % 100});
    return rows;
}

std::shared_ptr<const display::TextureAtlas> atlas() {
    std::string xml = "<TextureAtlas>";
    xml += R"(<SubTexture name="bg" x="0" y="0" width="64" height="64"/>)";
    xml += R"(<SubTexture name="btn_red_big" x="64" y="0" width="64" height="32"/>)";
    xml += R"(<SubTexture name="btn_red_big_down" x="64" y="32" width="64" height="32"/>)";
    // Sixteen 32 x 16 icons in a 4 x 4 grid below the other regions. Icon 5 lies at x = 1 * 32 =
    // 32, y = 64 + 1 * 16 = 80, and icon 15 ends exactly at the 128 x 128 corner of the texture.
    for (int i = 0; i < 16; ++i)
        xml += "<SubTexture name=\"icon" + std::to_string(i) + "\" x=\"" + std::to_string(i % 4 * 32) + "\" y=\"" +
               std::to_string(64 + i / 4 * 16) + "\" width=\"32\" height=\"16\"/>";
    xml += "</TextureAtlas>";
    return display::TextureAtlas::fromXml(display::Texture::solid(0xff8a6a40, 128, 128), xml);
}

// The row as a hand-kept class: parts made once per renderer, set for each row it shows.
class ItemRow : public client::ui::components::KLListRender {
public:
    // The page's atlas, for rows the list makes with no argument.
    static inline std::shared_ptr<const display::TextureAtlas> pageAtlas;

    // Takes its own share of the atlas, so pageAtlas must be set before the list makes its first
    // row, and may be reset while rows still exist.
    ItemRow() : KLListRender(true), _atlas(pageAtlas) {}

    // The first call with new data builds the parts, and later calls only swap the icon texture
    // and the two texts, which is what makes recycling a row cheap.
    void setData(const ui::ListItem& data) override {
        if (data == _data) return;
        _data = data;
        const float s = static_cast<float>(Constants::uiScale());
        // _bg doubles as the "already built" flag. Without this test each recycled row would stack
        // another set of children on the old ones.
        if (!_bg) {
            _bg = &addChild(std::make_unique<display::Image>(_atlas->getTexture("bg")));
            _bg->setSize(640 * s, ROW_HEIGHT * s);
            _icon = &addChild(std::make_unique<display::Image>(_atlas->getTexture("icon0")));
            _icon->setPosition(15 * s, 10 * s);
            _icon->setScale(3 * s);
            _name = &addChild(std::make_unique<display::TextField>(300 * s, 30 * s, "", "", 24 * s, 0x442e13u));
            _name->setPosition(130 * s, 15 * s);
            _count = &addChild(std::make_unique<display::TextField>(200 * s, 30 * s, "", "", 20 * s, 0x753f27u));
            _count->setPosition(130 * s, 60 * s);
            auto button = std::make_unique<client::ui::components::KLButton>();
            button->setDefaultSkin(std::make_unique<display::Image>(_atlas->getTexture("btn_red_big")));
            button->setDownSkin(std::make_unique<display::Image>(_atlas->getTexture("btn_red_big_down")));
            button->setPosition(500 * s, 40 * s);
            // Subscribing has to come before the button is moved into the row, since the local
            // pointer is null afterwards.
            _subscriptions += button->addEventListener(ui::UiEventType::TRIGGERED, [this](core::Event&) { ++uses; });
            addChild(std::move(button));
            setSize(640 * s, ROW_HEIGHT * s);
        }
        const auto* item = static_cast<const Item*>(data.get());
        // A row given null data keeps the texts and icon it last showed.
        if (!item) return;
        // Ids wrap over the sixteen icons: id 37 shows icon5.
        _icon->setTexture(_atlas->getTexture("icon" + std::to_string(item->id % 16)));
        _name->setText(item->name);
        _count->setText("数量：" + std::to_string(item->count));
    }

    int uses = 0;

private:
    std::shared_ptr<const display::TextureAtlas> _atlas;
    // These pointers don't own the parts. The row holds them as children, and they stay null until
    // setData builds them.
    display::Image* _bg = nullptr;
    display::Image* _icon = nullptr;
    display::TextField* _name = nullptr;
    display::TextField* _count = nullptr;
    core::Subscriptions _subscriptions;
};

// The stage, the layout of the 640 x 960 design and one list page.
struct Page {
    // The members are already built when this body runs, so the address of the stage is valid
    // here. The sizes are set before the ratio is refreshed.
    Page() {
        Constants::StageWidth = 640;
        Constants::StageHeight = 960;
        Constants::refreshRatioScreen();
        client::ui::UiStage::set(&stage);
    }
    // Runs before the members are destroyed, so the UI stage is cleared while the stage still
    // exists.
    ~Page() { client::ui::UiStage::set(nullptr); }

    // Declared first, so the session is made before the stage and outlives it.
    testsupport::ScopedSession session;
    display::Stage stage{640, 960};
    std::shared_ptr<const display::TextureAtlas> icons = atlas();
    core::Subscriptions subscriptions;
};

void scroll(benchmark::State& state, Page& page, ui::List& list) {
    // Lets the list lay itself out before its scroll range is read.
    testing::advanceFrames(page.stage, 2);
    const float range = list.maxVerticalScrollPosition();
    if (range <= 0) return state.SkipWithError("the list does not scroll");
    std::string error;
    auto screen = display::Screen::headless(640, 960, &error);
    if (!screen) return state.SkipWithError(("no headless renderer: " + error).c_str());
    double cpu = 0;
    long drawCalls = 0, frames = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // t climbs from 0 towards 2 over 1,200 frames and is folded at 1 below: frame 300 gives
        // 0.5, frame 600 gives 1 (the bottom), and frame 900 gives 1.5, which folds back to 0.5.
        const float t = static_cast<float>(frames % (2 * FRAMES)) / FRAMES;
        const std::size_t before = bench::allocatedBytes.load();
        const double start = bench::threadCpuMicros();
        list.setVerticalScrollPosition(range * (t <= 1 ? t : 2 - t));
        testing::advanceFrames(page.stage, 1);
        page.stage.render(screen->renderer());
        // Submits the batched draw commands now, so that their cost falls inside the measured
        // span.
        SDL_RenderFlush(&screen->renderer());
        // Flushed before the clock is read again, so the cost of disposing of retired objects
        // counts towards the frame that caused it.
        core::Graveyard::instance().flush();
        cpu += bench::threadCpuMicros() - start;
        bytes += bench::allocatedBytes.load() - before;
        drawCalls += page.stage.lastStats().drawCalls;
        ++frames;
    }
    // Avoids dividing by zero if no frame ran.
    const double n = frames ? double(frames) : 1;
    state.counters["cpuMicrosPerFrame"] = cpu / n;
    state.counters["drawCallsPerFrame"] = double(drawCalls) / n;
    state.counters["bytesPerFrame"] = double(bytes) / n;
    state.counters["rowsMade"] = double(list.renderersCreated());
}

void BM_HandKeptRows(benchmark::State& state) {
    Page page;
    auto& list = page.stage.addChild(std::make_unique<ui::List>());
    list.setSize(640, 960);
    ItemRow::pageAtlas = page.icons;
    list.setItemRendererType<ItemRow>();
    const float s = static_cast<float>(Constants::uiScale());
    list.setTypicalItemSize({640 * s, ROW_HEIGHT * s});
    list.setSelectable(false);
    auto rows = std::make_shared<const std::vector<Item>>(items());
    std::vector<ui::ListItem> data;
    // Each entry points at one Item but shares ownership of the whole vector, so no row is copied.
    // The addresses differ from row to row, which the equality test in setData relies on.
    for (const Item& item : *rows) data.emplace_back(rows, &item);
    list.setDataProvider(std::make_shared<ui::ListCollection>(std::move(data)));
    scroll(state, page, list);
    // The static would otherwise hold the atlas after this benchmark's page is gone.
    ItemRow::pageAtlas.reset();
}

void BM_KitList(benchmark::State& state) {
    Page page;
    const kit::Builder builder(page.stage, page.icons, page.subscriptions);
    int uses = 0;
    kit::Look use = kit::looks::skinned("btn_red_big", "btn_red_big_down");
    // The skin names are looked up in the page's own atlas.
    use.skins = page.icons;
    auto& list = builder.list<Item>(
        {0, 0, 640, 960}, {.rowHeight = ROW_HEIGHT}, [&uses, use](kit::Cell& cell, const Item& item) {
            cell.image("bg", kit::at(0, 0));
            cell.image("icon" + std::to_string(item.id % 16), kit::at(15, 10));
            cell.text(item.name, {130, 15, 300, 30}, kit::styles::rowTitle());
            cell.text("数量：" + std::to_string(item.count), {130, 60, 200, 30}, kit::styles::rowText());
            cell.button(use, kit::centreRight(-20), [&uses] { ++uses; });
        });
    list.setRows(items());
    scroll(state, page, list);
}

// Both benchmarks get the same fixed number of iterations, so they visit the same scroll
// positions.
BENCHMARK(BM_HandKeptRows)->Iterations(bench::iterations(FRAMES))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KitList)->Iterations(bench::iterations(FRAMES))->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
