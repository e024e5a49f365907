// A fight played at full speed on the manual clock: three rounds of 8 against 8, 16 actions a
// round, on the fight page with its cards, banners, badge and the stand-in attack, drawn every
// frame by the software renderer. Reported per iteration (one whole fight, cards and skills
// cached from the first): frames of simulated play (60 a second) per second of this thread's
// CPU, draw calls per frame, and allocations and bytes per frame while the rounds play (no
// timeline records).
#include <benchmark/benchmark.h>

#include "../common/SmokeRun.h"

#include <SDL.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "../common/AllocationCounter.h"
#include "client/Session.h"
#include "client/common/TimerManager.h"
#include "client/fight/FightPage2.h"
#include "client/fight/asset/AssetsManage.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/UiStage.h"
#include "client/ui/components/UIAtlasManager.h"
#include "client/utils/Constants.h"
#include "engine/app/DeferredCalls.h"
#include "engine/app/FileSystem.h"
#include "engine/app/ManualClock.h"
#include "engine/app/Timers.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Trace.h"
#include "engine/display/AtfWriter.h"
#include "engine/display/Screen.h"
#include "engine/display/Stage.h"

namespace {

namespace fs = std::filesystem;
using engine::codec::Json;

constexpr double FRAME_MS = 1000.0 / 60;
// 7,200 frames, two simulated minutes: a bound so that a fight that never finishes still ends the
// loop and is reported as an error.
constexpr int MAX_FRAMES = 60 * 120;
// The banners and the badge are over by then (2.5 s after the first atlases are in).
constexpr int PLAY_FROM_FRAME = 60 * 3;

// CPU time of the calling thread alone, so waiting and other processes don't count. Seconds and
// nanoseconds are joined as microseconds: 2 s and 500,000 ns give 2,000,500.
double threadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// Writes base.xml and base.atf side by side. All the region names share one 4 by 4 rectangle, so
// an atlas offers every name asked for at the cost of a single tiny texture.
void writeAtlas(const fs::path& base, const std::vector<std::string>& regions) {
    fs::create_directories(base.parent_path());
    std::ofstream xml(base.string() + ".xml");
    xml << "<TextureAtlas imagePath='x.atf'>";
    for (std::size_t i = 0; i < regions.size(); ++i)
        xml << "<SubTexture name='" << regions[i] << "' x='0' y='0' width='4' height='4'/>";
    xml << "</TextureAtlas>";
    const std::uint8_t block[8] = {0xff, 0xff, 0, 0, 0, 0, 0, 0};
    engine::display::AtfWriter::Data data;
    // Sizes are powers of two: 2 means 4 pixels, which matches the regions in the XML.
    data.log2Width = 2;
    data.log2Height = 2;
    data.dxt = block;
    const auto bytes = engine::display::AtfWriter::write(data);
    std::ofstream atf(base.string() + ".atf", std::ios::binary);
    atf.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Three rounds; each side hits the other eight times a round, every kind of hit in turn.
Json eightAgainstEight() {
    Json rounds = Json::array();
    for (int r = 0; r < 3; ++r) {
        Json team1 = Json::array(), team2 = Json::array(), fight = Json::array();
        for (int i = 0; i < 8; ++i) {
            // Faces run from 10010001 to 10010008 here and from 10020001 to 10020008 for the other
            // team, so no two fighters share one.
            team1.push_back({{"face", 10010001 + i}, {"name", "a"}, {"hp", 5000}});
            team2.push_back({{"face", 10020001 + i}, {"name", "b"}, {"hp", 5000}});
        }
        // Even actions come from team 1 and odd ones from team 2, and a / 2 walks through the
        // eight positions. Action 5 is team 2, position 2, skill 2: it hits position 5 for 105
        // with effect 1, and position 0, as (5 + 3) % 8 wraps, for 50 with effect 0.
        for (int a = 0; a < 16; ++a)
            fight.push_back({{"fromTeam", a % 2 == 0 ? 1 : 2},
                             {"fromPos", (a / 2) % 8},
                             {"skill", a % 3},
                             {"toList",
                              {{{"pos", a % 8}, {"damage", 100 + a}, {"effect", a % 4}},
                               {{"pos", (a + 3) % 8}, {"damage", 50}, {"effect", 0}}}}});
        rounds.push_back({{"team1", {{"name", "us"}, {"qishi", 10}, {"members", team1}}},
                          {"team2", {{"name", "them"}, {"qishi", 9}, {"members", team2}}},
                          {"fight", fight}});
    }
    return {{"type", 92}, {"rounds", rounds}, {"result", {{"winner", 1}, {"round", 3}}}};
}

void BM_EightAgainstEightFight(benchmark::State& state) {
    auto screen = engine::display::Screen::headless(640, 960);
    if (!screen) {
        state.SkipWithError("no renderer");
        return;
    }
    const fs::path dir = fs::temp_directory_path() / ("fight-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path res = dir / "app" / "andResources" / "resources";
    // The atlases are on disk before the page is created, under the same app folder that Constants
    // and the file system are given below.
    writeAtlas(res / "ui/ui_fight", {"role_s", "role_a", "role_b", "role_c", "die", "xianshou", "qishi1_bg",
                                     "qishi2_bg", "btn_jump_no", "btn_jump"});
    writeAtlas(res / "ui/ui_quest_bg_xianren", {"bg"});
    writeAtlas(res / "skills/bigskill/CommonAttack", {"CommonAttack_1", "CommonAttack_2"});
    writeAtlas(res / "skills/bigskill/shouji01", {"shouji01_1", "shouji01_2", "shouji01_3"});
    writeAtlas(res / "effects/effectnames/effectnames", {"baoji", "gedang", "shanbi"});
    fs::create_directories(dir / "storage");

    client::Session session;
    client::utils::Constants::setFolders(dir / "app", dir / "storage");
    // Locals are destroyed in reverse order, so timers goes before the clock it was built on, and
    // files before deferred.
    engine::app::ManualClock clock;
    engine::app::Timers timers{clock};
    engine::app::DeferredCalls deferred;
    engine::app::FileSystem files{engine::app::Folders{dir / "app", dir / "storage"}, deferred};
    // Routes the game's ticks to timers on the manual clock, so they follow simulated time and not
    // the wall clock.
    client::common::TimerManager::setTickSource(
        [&](int ms, std::function<void()> fn) { return timers.every(ms, std::move(fn)); });
    client::ui::components::UIAtlasManager::setByteReader(client::ui::components::UIAtlasManager::readerOf(files));
    client::fight::asset::AssetsManage::setFileReader(client::ui::components::UIAtlasManager::readerOf(files));
    engine::display::Stage stage(640, 960);
    client::ui::UiStage::set(&stage);
    // Built once, ahead of the loop, so making and parsing the report isn't measured; every fight
    // is given the same one.
    const auto report = [] {
        client::net::data::fight::FightReport r;
        r.fromObject(eightAgainstEight());
        return r;
    }();

    double cpu = 0;
    long frames = 0, drawCalls = 0, playFrames = 0;
    std::size_t playAllocations = 0, playBytes = 0;
    for (auto _ : state) {
        auto& page = stage.addChild(std::make_unique<client::fight::FightPage2>());
        page.setData("", report);
        // Ends when the page reports that it has routed, or at the frame limit.
        for (int f = 0; f < MAX_FRAMES && !page.routed(); ++f) {
            const bool playing = f >= PLAY_FROM_FRAME;
            // Both counters are global running totals, so a frame's share is the difference
            // between this reading and the one after its work.
            const std::size_t allocations = bench::allocationCount.load();
            const std::size_t bytes = bench::allocatedBytes.load();
            const double start = threadCpuMicros();
            // The order matters: the clock moves first so that timers falling due within this
            // frame fire now, calls they defer run in the same frame, and the stage then advances
            // and is drawn with the results.
            clock.advance(FRAME_MS);
            timers.fireDue();
            deferred.run();
            stage.advanceTime(FRAME_MS / 1000);
            stage.render(screen->renderer());
            // SDL batches render commands; flushing here makes their drawing part of this frame's
            // CPU time instead of a later one's.
            SDL_RenderFlush(&screen->renderer());
            engine::core::Graveyard::instance().flush();
            cpu += threadCpuMicros() - start;
            ++frames;
            drawCalls += stage.lastStats().drawCalls;
            // Only frames from the 180th on count towards allocations, which leaves out the
            // opening and its loading. CPU time and draw calls cover all the frames.
            if (playing) {
                ++playFrames;
                playAllocations += bench::allocationCount.load() - allocations;
                playBytes += bench::allocatedBytes.load() - bytes;
            }
        }
        if (!page.routed()) state.SkipWithError("the fight did not end");
        // Taking the page down lies outside the per-frame CPU readings but inside the benchmark's
        // own time. The next iteration adds a new page to the same stage.
        page.removeFromParent(true);
        engine::core::Graveyard::instance().flush();
    }
    // cpu is in microseconds: 300 frames in 600,000 give 300 / 0.6 = 500. The zero checks here and
    // below avoid a division by zero when no frames were counted.
    state.counters["framesPerCpuSecond"] = cpu > 0 ? double(frames) / (cpu / 1e6) : 0;
    state.counters["cpuUsPerFrame"] = frames ? cpu / double(frames) : 0;
    state.counters["drawCallsPerFrame"] = frames ? double(drawCalls) / double(frames) : 0;
    state.counters["allocsPerFrame"] = playFrames ? double(playAllocations) / double(playFrames) : 0;
    state.counters["bytesPerFrame"] = playFrames ? double(playBytes) / double(playFrames) : 0;
    state.counters["framesPerFight"] = double(frames) / double(state.iterations());
    // The stage is a local, so the global pointer to it is cleared before it goes out of scope.
    client::ui::UiStage::set(nullptr);
    fs::remove_all(dir);
}

BENCHMARK(BM_EightAgainstEightFight)->Iterations(bench::iterations(3))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must precede SDL_Init, which picks the video driver. The final 0 leaves a value already set
    // in the environment in force.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    engine::core::Trace::setEnabled(false);
    // The same 640 by 960 as the screen and stage in the benchmark, set ahead of the ratio refresh
    // and of any page.
    client::utils::Constants::StageWidth = 640;
    client::utils::Constants::StageHeight = 960;
    client::utils::Constants::refreshRatioScreen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
