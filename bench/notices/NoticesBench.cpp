// The marquee and the settings page on their hot paths, on the page system as the game runs it.
// 1. The marquee scrolling a long queue of broadcast notices on the top board for 600 frames:
//    this thread's CPU per frame (the strip's frame step, traversal, batching, submission) and
//    the frame's draw calls.
// 2. The settings page opened and left 100 times (against a blank page): the process's RSS
//    after 10 switches and after 100, and their ratio (goal: within 10 %).
#include <benchmark/benchmark.h>

#include "../common/SmokeRun.h"

#include <SDL.h>
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../common/ProcessMeters.h"
#include "client/Session.h"
#include "client/common/TimerManager.h"
#include "client/croe/GameHandle.h"
#include "client/net/data/message/MessageChat.h"
#include "client/ui/GameUI.h"
#include "client/ui/UiStage.h"
#include "client/ui/components/UIAtlasManager.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/pop/NoticeHooks.h"
#include "client/ui/displays/pop/NoticeUI.h"
#include "client/utils/Constants.h"
#include "engine/app/DeferredCalls.h"
#include "engine/app/FileSystem.h"
#include "engine/app/ManualClock.h"
#include "engine/app/Timers.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Trace.h"
#include "engine/display/AtfWriter.h"
#include "engine/display/Screen.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

namespace {

using bench::rssKiB;
using bench::threadCpuMicros;

namespace fs = std::filesystem;
using client::ui::components::UIAtlasManager;

// One benchmark iteration is one frame, so this number goes to bench::iterations() at registration
// and comes back as the divisor of usPerFrame.
constexpr int FRAMES = 600;

// A blank page that reports once its atlas is there: the other end of the switches.
struct BlankPage : client::ui::components::VJBaseControl {
protected:
    // The atlas must be named before loadAtlas() runs, and its files must be among those Game's
    // constructor writes. It is an atlas of its own, so leaving the settings page for this one
    // goes through the same atlas loading as a real page.
    void initialize() override {
        addAtlas("ui_bag");
        loadAtlas();
    }
};

// The game root with the page system and the notices on a headless stage, its atlases written
// as 4 x 4 regions under a temp folder and read through the loop's deferred file reads.
class Game {
public:
    // The random suffix gives two runs at the same time a folder each, so that one run's clean-up
    // does not delete the other's atlases.
    Game() : _dir(fs::temp_directory_path() / ("tolvane-notices-bench-" + std::to_string(std::random_device{}()))) {
        using client::utils::Constants;
        Constants::setFolders(_dir / "app", _dir / "storage");
        fs::create_directories(_dir / "storage");
        const std::vector<std::pair<std::string, std::vector<std::string>>> atlases = {
            {"ui_icon", {"kuangkuang", "radio_big", "radio_big_selected", "btn_tab"}},
            {"ui_icon2", {"listBg_none"}},
            {"ui_icon3", {"btn_back", "btn_back_down"}},
            {"ui_popupwindow", {"popup_bg", "contentSkin"}},
            {"ui_title", {"notice_bg", "notice_bg_right"}},
            {"ui_setting", {"txt_setting", "txt_about", "txt_help"}},
            {"ui_bag", {"bg"}},
            {"ui_tab", {"pk_bg"}},
            {"ui_bg_1", {"bg"}},
        };
        // Shared atlases get a placeholder first. A name that is also in the list above is then
        // written again, and the second write replaces the first, so the regions named there win
        // over the placeholder.
        for (const auto& shared : client::ui::GameUI::sharedAtlases()) writeAtlas(shared.name, {"placeholder"});
        for (const auto& [name, regions] : atlases) writeAtlas(name, regions);
        // Timers asked for through the manager live in _timers and run on _clock, which frame()
        // leaves alone; the stage gets its time from advanceTime() instead. The lambda holds this,
        // so it must not be called once the Game is gone.
        client::common::TimerManager::setTickSource(
            [this](int ms, std::function<void()> fn) { return _timers.every(ms, std::move(fn)); });
        UIAtlasManager::setByteReader(UIAtlasManager::readerOf(_files));
        _stage = std::make_unique<engine::display::Stage>(640, 960);
        client::ui::UiStage::set(_stage.get());
        auto& hub = client::croe::GameHandle::getInstance();
        client::ui::displays::pop::NoticeHooks::install(hub);
        auto& root = _stage->addChild(std::make_unique<engine::display::Sprite>());
        hub.init(root);
        // Once the page system has registered the game's table.
        frames(20);
        // Both benchmarks pass this "01" to swapPage(), so the blank page has to be registered
        // before either of them starts switching.
        const std::vector<client::ui::kit::PageSpec> blank = {client::ui::kit::PageSpec::of<BlankPage>("01")};
        client::ui::GameUI::current()->registerPages(blank);
    }
    // The stage goes first, while the timers, the deferred calls and the file system its pages may
    // still use are alive. The flush then releases what that teardown put in the graveyard, and
    // the global stage pointer is cleared because it would dangle. The error code overload keeps a
    // failed delete from throwing out of the destructor.
    ~Game() {
        _stage.reset();
        engine::core::Graveyard::instance().flush();
        client::ui::UiStage::set(nullptr);
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }

    // One loop turn: file completions, a frame, the render when a renderer is given.
    int frame(SDL_Renderer* renderer = nullptr) {
        // File completions run ahead of the stage step, so a page whose atlas bytes have arrived
        // can act on them in this same turn.
        _deferred.run();
        _stage->advanceTime(1.0 / 60);
        int calls = 0;
        // Without a renderer nothing is drawn and 0 is returned, which is how the settings
        // benchmark and the set-up frames run. With one, the flush makes SDL carry out its queued
        // commands here, so that their CPU time falls inside the caller's measurement and not in a
        // later frame.
        if (renderer) {
            _stage->render(*renderer);
            SDL_RenderFlush(renderer);
            calls = _stage->lastStats().drawCalls;
        }
        engine::core::Graveyard::instance().flush();
        return calls;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    client::ui::GameUI& ui() { return *client::ui::GameUI::current(); }

private:
    // Writes the pair of files an atlas consists of, the region list and the texture. The base
    // path may contain folders, hence the create_directories() on its parent. All regions share
    // the same 4 x 4 square at 0,0.
    void writeAtlas(const std::string& name, const std::vector<std::string>& regions) {
        const fs::path base = _dir / "app" / "andResources" / UIAtlasManager::basePathOf(name);
        fs::create_directories(base.parent_path());
        std::ofstream xml(base.string() + ".xml");
        xml << "<TextureAtlas imagePath=\"" << name << ".atf\">";
        for (const auto& r : regions)
            xml << "<SubTexture name=\"" << r << "\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>";
        xml << "</TextureAtlas>";
        const std::uint8_t block[8] = {0xff, 0xff, 0, 0, 0, 0, 0, 0};
        engine::display::AtfWriter::Data data;
        // A log2 of 2 is 4 pixels a side, so the single 8-byte block covers the whole texture.
        data.log2Width = 2;
        data.log2Height = 2;
        data.dxt = block;
        const auto bytes = engine::display::AtfWriter::write(data);
        std::ofstream(base.string() + ".atf", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    client::Session _session;
    fs::path _dir;
    engine::app::ManualClock _clock;
    engine::app::Timers _timers{_clock};
    engine::app::DeferredCalls _deferred;
    // Declaration order matters here: this initializer reads _dir and takes _deferred, and _timers
    // takes _clock, so those have to be declared above their users.
    engine::app::FileSystem _files{engine::app::Folders{_dir / "app", _dir / "storage"}, _deferred};
    std::unique_ptr<engine::display::Stage> _stage;
};

void BM_MarqueeScrolling(benchmark::State& state) {
    auto screen = engine::display::Screen::headless(640, 960);
    if (!screen) {
        state.SkipWithError("no renderer");
        return;
    }
    Game game;
    // The swap and the four frames give the page system time to load the blank page before the
    // marquee is looked up in the cache.
    game.ui().swapPage("01");
    game.frames(4);
    auto* strip = dynamic_cast<client::ui::displays::pop::NoticeUI*>(
        client::croe::GameHandle::getInstance().getUiFromCache(client::ui::displays::pop::NoticeUI::pageClass()));
    if (!strip) {
        state.SkipWithError("no marquee");
        return;
    }
    // The whole queue is filled before timing starts, so adding notices costs the measured frames
    // nothing.
    for (int i = 0; i < 200; ++i) {
        auto notice = std::make_shared<client::net::data::message::MessageChat>();
        notice->message = "第" + std::to_string(i) + "条广播：船长们，今晚八点世界首领准时出现，别错过丰厚奖励！";
        strip->addNotice(std::move(notice));
    }
    double cpu = 0;
    int calls = 0;
    for (auto _ : state) {
        const double start = threadCpuMicros();
        // Overwritten on each pass: the drawCalls counter is the last frame's count, while cpu is
        // a sum that is averaged below.
        calls = game.frame(&screen->renderer());
        cpu += threadCpuMicros() - start;
    }
    state.counters["usPerFrame"] = cpu / static_cast<double>(state.iterations());
    state.counters["drawCalls"] = calls;
    // Tells whether the strip was still scrolling at the end. A 0 means that some of the measured
    // frames had no moving marquee in them.
    state.counters["running"] = strip->isStart() ? 1 : 0;
}

void BM_SettingsPageSwitchedBackAndForth(benchmark::State& state) {
    Game game;
    long after10 = 0, after100 = 0;
    for (auto _ : state) {
        for (int i = 1; i <= 100; ++i) {
            game.ui().swapPage(client::ui::data::KLUiType::SETTING_PAGE);
            game.frames(4);
            game.ui().swapPage("01");
            game.frames(4);
            // The first ten switches fill caches and warm the allocator, so the baseline is taken
            // after them and growth from there on points to memory kept per switch. For example,
            // 50,000 KiB here and 52,500 KiB at the end give a ratio of 1.05.
            if (i == 10) after10 = rssKiB();
        }
        after100 = rssKiB();
    }
    state.counters["rssAfter10KiB"] = static_cast<double>(after10);
    state.counters["rssAfter100KiB"] = static_cast<double>(after100);
    state.counters["rssRatio"] = after10 > 0 ? static_cast<double>(after100) / static_cast<double>(after10) : 0;
}

BENCHMARK(BM_MarqueeScrolling)->Iterations(bench::iterations(FRAMES))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettingsPageSwitchedBackAndForth)->Iterations(bench::iterations(1))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a driver already set in the environment. It has to come before
    // SDL_Init(), which picks the video driver.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    engine::core::Trace::setEnabled(std::getenv("NOTICES_BENCH_TRACE") != nullptr);  // switches and reads trace
    // The same size as the stages and the headless screen above. Both values must be set before
    // refreshRatioScreen() and before the first Game is built.
    client::utils::Constants::StageWidth = 640;
    client::utils::Constants::StageHeight = 960;
    client::utils::Constants::refreshRatioScreen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
