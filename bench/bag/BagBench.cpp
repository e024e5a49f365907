// The bag's hot paths: its list of 200 and of 2,000 entries scrolled top to bottom and back on
// a headless renderer (this thread's CPU and the draw calls per frame, which should not grow
// with the entries, since only the rows in view have a cell), and one item push patched into
// a stored bag of 2,000 and of 10,000 entries and stored again (which should not grow either).
#include <benchmark/benchmark.h>

#include "../common/ProcessMeters.h"
#include "../common/SmokeRun.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/UiStage.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/displays/bag/BagItemRender.h"
#include "client/ui/kit/List.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Screen.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/testing/TouchHelpers.h"
#include "support/ScopedSession.h"

namespace {

using namespace engine;
namespace kit = client::ui::kit;
using client::net::data::item::ItemBagData;
using client::net::data::item::ItemData;
using client::ui::displays::bag::BagItemRender;
using client::utils::Constants;

constexpr int FRAMES = 300;

// Gift packs that bring their own texts, so no table is read while the rows are drawn.
std::shared_ptr<ItemBagData> bagOf(int entries) {
    codec::Json items = codec::Json::array();
    for (int i = 0; i < entries; ++i)
        items.push_back({{"itemid", 23030000 + i},
                         {"quantity", 1 + i % 9},
                         {"extra", {{"name", "礼包" + std::to_string(i)}, {"desc", "送给船长的礼物。"}}}});
    auto bag = std::make_shared<ItemBagData>();
    bag->fromObject({{"items", items}});
    return bag;
}

std::shared_ptr<const display::TextureAtlas> sharedAtlas() {
    std::string xml = "<TextureAtlas>";
    for (const char* region : {"listBg_none", "chengBian", "btn_red", "btn_red_down"})
        xml += std::string("<SubTexture name=\"") + region + "\" x=\"0\" y=\"0\" width=\"100\" height=\"100\"/>";
    xml += "</TextureAtlas>";
    return display::TextureAtlas::fromXml(display::Texture::solid(0xff8a6a40, 128, 128), xml);
}

void BM_BagListScroll(benchmark::State& state) {
    testsupport::ScopedSession session;
    Constants::StageWidth = 640;
    Constants::StageHeight = 960;
    Constants::refreshRatioScreen();
    display::Stage stage{640, 960};
    client::ui::UiStage::set(&stage);
    client::ui::GameUI::atlas_icon() = sharedAtlas();
    client::ui::GameUI::atlas_icon2() = client::ui::GameUI::atlas_icon();
    core::Subscriptions subscriptions;
    {
        const kit::Builder page(stage, client::ui::GameUI::atlas_icon2(), subscriptions);
        const BagItemRender::Taps taps;
        auto& list = page.list<ItemData>(
            {20, 215, 600, 660}, {.rowHeight = BagItemRender::HEIGHT, .gap = 5},
            [&taps](kit::Cell& cell, const ItemData& entry) { BagItemRender::fill(cell, entry, nullptr, 6, taps); });
        list.setRows(bagOf(int(state.range(0)))->items.value());
        testing::advanceFrames(stage, 2);
        std::string error;
        auto screen = display::Screen::headless(640, 960, &error);
        if (!screen) return state.SkipWithError(("no headless renderer: " + error).c_str());
        const float range = list.maxVerticalScrollPosition();
        double cpu = 0;
        long drawCalls = 0, frames = 0;
        for (auto _ : state) {
            const float t = static_cast<float>(frames % (2 * FRAMES)) / FRAMES;
            const double start = bench::threadCpuMicros();
            list.setVerticalScrollPosition(range * (t <= 1 ? t : 2 - t));
            testing::advanceFrames(stage, 1);
            stage.render(screen->renderer());
            SDL_RenderFlush(&screen->renderer());
            core::Graveyard::instance().flush();
            cpu += bench::threadCpuMicros() - start;
            drawCalls += stage.lastStats().drawCalls;
            ++frames;
        }
        const double n = frames ? double(frames) : 1;
        state.counters["cpuMicrosPerFrame"] = cpu / n;
        state.counters["drawCallsPerFrame"] = double(drawCalls) / n;
        state.counters["rowsMade"] = double(list.renderersCreated());
    }
    client::ui::UiStage::set(nullptr);
}
BENCHMARK(BM_BagListScroll)->Arg(200)->Arg(2000)->Iterations(bench::iterations(FRAMES))->Unit(benchmark::kMicrosecond);

// One push (module 7, action 3) for the last entry of a stored bag: found, replaced
// and the bag stored again.
void BM_ItemPushInto(benchmark::State& state) {
    testsupport::ScopedSession session;
    const int entries = int(state.range(0));
    auto& data = client::croe::GameHandle::getInstance().data();
    data.save(client::game::dataCenter::ClientDataType::BAG_DATA, bagOf(entries));
    int quantity = 1;
    for (auto _ : state) {
        auto push = std::make_shared<ItemData>();
        push->itemid = 23030000 + entries - 1;
        push->quantity = 1 + ++quantity % 50;
        data.bagData->onItemUpdate(std::move(push));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ItemPushInto)->Arg(2000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
