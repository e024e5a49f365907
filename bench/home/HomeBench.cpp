// The home page "01" with its bottom bar, home menu, top bar and the marquee scrolling, built
// from the development pack's art on a headless renderer:
// 1. one frame of the page with the ship rocking, the scenery clips playing and the line-up
//    shown, drawn by its changed regions and drawn whole, headless and in a window: this
//    thread's CPU per frame (frame clock, validation, traversal, batching, submission and the
//    renderer's drawing), the part before rendering, the draw calls, the regions and the
//    pixels filled (in screens) of the frame, against the floor of one screen cleared and
//    filled by one full-screen picture (goal: at most 1.3 screens by regions);
// 2. page switches between "01" and the settings page "0108", 10 round trips and then 100: the process's
//    RSS after each, and how much the 90 further trips added (goal: within 10 %);
// 3. warm switches to each page of the bottom bar and the home menu (goal: each within 10 ms);
// 4. the sign-in window opened over the home page and closed again, warm: from the open to its
//    first complete frame drawn (goal: within 16 ms);
// 5. the chat page on its guild tab: warm switches to it from the home page (goal: within 6 ms),
//    and a new line arriving while it shows, to its frame drawn (goal: within 0.1 ms).
#include <benchmark/benchmark.h>

#include "../common/SmokeRun.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../common/ProcessMeters.h"
#include "../common/Spread.h"
#include "client/GlobalVars.h"
#include "client/common/TimerManager.h"
#include "client/common/dat/DatTool.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/huodong/ChiJiRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/UiStage.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/UIAtlasManager.h"
#include "client/ui/displays/bottom/BottomPage.h"
#include "client/ui/displays/pop/NoticeHooks.h"
#include "client/ui/displays/pop/NoticeUI.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "client/net/data/message/MessageChat.h"
#include "client/net/data/player/DailyLoginRes.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/MessageDataManager.h"
#include "client/ui/data/QianDaoManager.h"
#include "client/ui/displays/qiandao/QianDaoPopWindow.h"
#include "engine/display/FrameDiff.h"
#include "client/utils/Constants.h"
#include "engine/app/DeferredCalls.h"
#include "engine/app/FileSystem.h"
#include "engine/app/ManualClock.h"
#include "engine/app/Timers.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Screen.h"
#include "engine/display/Texture.h"
#include "engine/display/Stage.h"
#include "engine/testing/TouchHelpers.h"
#include "support/GuideProgress.h"
#include "support/ScopedSession.h"

namespace {

using bench::rssKiB;
using bench::threadCpuMicros;

using namespace engine;
using client::utils::Constants;

const std::filesystem::path PACK = TOLVANE_DEVPACK_STATIC;

// The game root on a headless stage, reading the development pack, with a logged-in player
// whose line-up has three members, showing the home page.
class Home {
public:
    Home() {
        Constants::setFolders(PACK, PACK / "storage");
        Constants::StageWidth = 640;
        Constants::StageHeight = 960;
        Constants::refreshRatioScreen();
        client::common::dat::DatTool::setFileResolver(
            [](const std::string& relative) -> std::optional<std::filesystem::path> {
                return PACK / "andResources" / relative;
            });
        client::common::TimerManager::setTickSource(
            [this](int ms, std::function<void()> fn) { return timers.every(ms, std::move(fn)); });
        client::ui::components::UIAtlasManager::setByteReader(client::ui::components::UIAtlasManager::readerOf(files));
        client::ui::UiStage::set(&stage);
        client::ui::GameUI::setBottomBoardFactory(
            [] { return std::make_unique<client::ui::displays::bottom::BottomPage>(); });
        auto& hub = client::croe::GameHandle::getInstance();
        hub.setTimerSource([this](int ms, std::function<void()> fire) { return timers.after(ms, std::move(fire)); });
        client::ui::displays::pop::NoticeHooks::install(hub);
        hub.init(stage.addChild(std::make_unique<display::Sprite>()));
        frames(20);

        client::GlobalVars::setting() = std::make_shared<client::net::data::SwitchSetting>();
        client::GlobalVars::setting()->openFB = client::GlobalVars::setting()->openJiZhan = true;
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->name = "船长";
        player->level = 12;
        hub.data().initPlayerData(player);
        hub.sendDataToUI(client::game::dataCenter::ClientDataType::PLAYER_DATA, player);
        auto team = std::make_shared<client::net::data::team::TeamRes>();
        for (int id : {11000001, 11000002, 11000003}) {
            client::net::data::team::TeamMember member;
            member.role.role_id = id;
            team->team.members.value().push_back(member);
        }
        hub.data().saveClintData("teamRes", team);
        go("01");
        // A long queue of broadcast notices keeps the marquee scrolling on the top board.
        if (auto* strip = dynamic_cast<client::ui::displays::pop::NoticeUI*>(
                hub.getUiFromCache(client::ui::displays::pop::NoticeUI::pageClass()))) {
            for (int i = 0; i < 200; ++i) {
                auto notice = std::make_shared<client::net::data::message::MessageChat>();
                notice->message = "第" + std::to_string(i) + "条广播：船长们，今晚八点世界首领准时出现！";
                strip->addNotice(std::move(notice));
            }
            marquee = strip;
        }
    }
    ~Home() {
        client::ui::UiStage::set(nullptr);
        client::ui::GameUI::setBottomBoardFactory({});
        client::GlobalVars::setting().reset();
        client::common::dat::DatTool::reset();
    }

    // One loop turn: file completions, timers, a frame, layout, the graveyard.
    void frame() {
        deferred.run();
        clock.advance(16);
        timers.fireDue();
        testing::advanceFrames(stage, 1);
        testing::validateAll(stage);
        core::Graveyard::instance().flush();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Switches and runs frames until the switch has completed. The busy overlay goes down when
    // the page is placed; shown again after that, the page waits for a reply to one of its
    // queries, which the fixture gives as the game world would (there is no server here):
    // without it the switch would run to the frame limit, counting frames that wait for
    // nothing.
    void go(const std::string& page) {
        using client::ui::components::Loading;
        client::croe::GameHandle::getInstance().ui()->swapPage(page);
        bool placed = false, answered = false;
        for (int i = 0; i < 200 && (Loading::isLoading() || i < 3); ++i) {
            frame();
            if (!Loading::isLoading()) {
                placed = true;
            } else if (placed && !answered) {
                answerWaitingPage();
                answered = true;
            }
        }
    }
    // The replies a page of the fixture waits for: the activities hub's meal cell asks for the
    // day's meals when it is drawn without them (noon, not yet eaten).
    static void answerWaitingPage() {
        if (!client::ui::displays::qiyu::QiYuPage::current()) return;
        auto meal = std::make_shared<client::net::data::huodong::ChiJiRes>();
        meal->fromObject(engine::codec::Json{{"nowTime", MEAL_TIME}, {"eatUp", engine::codec::Json::array({0, 0})}});
        client::croe::GameHandle::getInstance().sendDataToUI(client::game::dataCenter::ClientDataType::LA_MIAN_DATA,
                                                             meal);
    }
    // 1 June 2026, 12:20 UTC: the server's time of the meal record.
    static constexpr int MEAL_TIME = 1780316400;

    testsupport::ScopedSession session;
    app::ManualClock clock;
    app::Timers timers{clock};
    app::DeferredCalls deferred;
    app::FileSystem files{app::Folders{PACK, PACK / "storage"}, deferred};
    display::Stage stage{640, 960};
    core::NodeRef<client::ui::displays::pop::NoticeUI> marquee;
};

// Frames of the home page on a screen: the argument 0 draws the changed regions into the
// stage's kept picture, 1 draws everything each frame (the fallback), for the two side by side.
// A screen that keeps its pixels (headless, or a window shown by regions: a software window,
// an OpenGL window whose X server copies parts of its back buffer) has the stage's regions
// drawn straight onto it and shown alone, and the floor is drawn on a screen of its own so as
// not to touch it. Any other window's frame is drawn through the kept picture.
void homePageFrames(benchmark::State& state, display::Screen& screen, bool present) {
    Home home;
    const auto mode = state.range(0) ? display::Stage::Redraw::EVERYTHING : display::Stage::Redraw::CHANGED_REGIONS;
    home.stage.setRedraw(mode);
    // The floor: one screen filled once, by a clear and a full-screen picture, drawn whole.
    display::Stage floorStage{640, 960};
    floorStage.setRedraw(display::Stage::Redraw::EVERYTHING);
    floorStage.addChild(std::make_unique<display::Image>(display::Texture::solid(0xff336699, 640, 960)));
    const bool kept = screen.keepsPixels();
    std::unique_ptr<display::Screen> floorScreen;
    if (kept)
        floorScreen =
            screen.sdlWindow() ? display::Screen::window("floor", 640, 960) : display::Screen::headless(640, 960);
    if (kept && !floorScreen) {
        state.SkipWithError("no renderer for the floor");
        return;
    }
    display::Screen& floorOn = kept ? *floorScreen : screen;
    const auto target = kept ? display::Stage::Target::HOLDS_LAST_FRAME : display::Stage::Target::UNKNOWN;
    // The first frame is drawn whole in either mode.
    home.stage.render(screen.renderer(), kept ? display::Stage::Target::KEEPS_PIXELS : target);
    const std::uint64_t fullBefore = home.stage.fullRedraws();
    double cpu = 0, update = 0, floor = 0, filled = 0, drawCalls = 0, regions = 0;
    int frames = 0;
    for (auto _ : state) {
        const double start = threadCpuMicros();
        home.frame();
        update += threadCpuMicros() - start;
        home.stage.render(screen.renderer(), target);
        if (present && home.stage.lastStats().onlyRegionsChanged)
            screen.present(home.stage.lastStats().changedOnTarget);
        else if (present)
            screen.present();
        SDL_RenderFlush(&screen.renderer());
        const double drawn = threadCpuMicros();
        cpu += drawn - start;
        drawCalls += home.stage.lastStats().drawCalls;
        regions += home.stage.lastStats().regions;
        filled += home.stage.lastStats().pixelsFilled;
        floorStage.render(floorOn.renderer());
        if (present) floorOn.present();
        SDL_RenderFlush(&floorOn.renderer());
        floor += threadCpuMicros() - drawn;
        ++frames;
    }
    const double n = frames > 0 ? frames : 1;
    state.counters["usPerFrame"] = cpu / n;
    state.counters["floorUsPerFrame"] = floor / n;
    state.counters["overFloor"] = floor > 0 ? cpu / floor : 0;
    // Pixels filled per frame, in screens (the floor fills two: its clear and its picture; a
    // frame by regions fills the regions it redraws, and on a window that does not keep its
    // pixels one more for the kept picture's copy).
    state.counters["screensFilled"] = filled / n / (640.0 * 960.0);
    // Without rendering: clock, tweens, clips, the ship, validation.
    state.counters["updateUsPerFrame"] = update / n;
    // Runs submitted per frame (through the kept picture its copy is one call more).
    state.counters["drawCalls"] = drawCalls / n;
    state.counters["regionsPerFrame"] = regions / n;
    // Frames drawn whole although regions were asked for (0 when every frame was tracked).
    state.counters["fullRedraws"] = double(home.stage.fullRedraws() - fullBefore) * (state.range(0) ? 0 : 1);
    state.counters["objectsVisited"] = home.stage.lastStats().objectsVisited;
    state.counters["marqueeRunning"] = home.marquee && home.marquee->isStart() ? 1 : 0;
}

void BM_HomePageFrame(benchmark::State& state) {
    auto screen = display::Screen::headless(640, 960);
    if (!screen) {
        state.SkipWithError("no renderer");
        return;
    }
    homePageFrames(state, *screen, false);
}

// The same in a window of the stage's size, each frame presented (by its changed regions where
// the window keeps its pixels): under a virtual X server with SDL_VIDEODRIVER=x11
// SDL_RENDER_DRIVER=opengl for the GPU path, a software window on the dummy driver otherwise.
void BM_HomePageFrameInWindow(benchmark::State& state) {
    std::string error;
    auto screen = display::Screen::window("home", 640, 960, &error);
    if (!screen) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&screen->renderer(), &info);
    state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + ", " + (info.name ? info.name : "?") +
                   (screen->keepsPixels() ? ", shown by regions" : ", swapped whole"));
    homePageFrames(state, *screen, true);
}

void BM_SwitchHomeAndAnotherPage(benchmark::State& state) {
    for (auto _ : state) {
        Home home;
        int completed = 0, settings = 0;
        auto shown = [&](const char* page) {
            const auto* ui = client::croe::GameHandle::getInstance().ui();
            return ui->nowPageIndex() == page && !client::ui::components::Loading::isLoading();
        };
        auto trips = [&](int n) {
            for (int i = 0; i < n; ++i) {
                home.go("0108");
                completed += shown("0108") ? 1 : 0;
                settings += shown("0108") ? 1 : 0;
                home.go("01");
                completed += shown("01") ? 1 : 0;
            }
        };
        trips(10);
        const long after10 = rssKiB();
        trips(90);
        const long after100 = rssKiB();
        state.counters["rssKiBAfter10"] = static_cast<double>(after10);
        state.counters["rssKiBAfter100"] = static_cast<double>(after100);
        state.counters["switchesCompleted"] = completed;
        state.counters["settingsShown"] = settings;
        state.counters["growthPercent"] = after10 > 0 ? 100.0 * double(after100 - after10) / double(after10) : 0;
    }
}

// Warm switches from the home page to each page of the bottom bar and the home menu and back:
// each page visited and drawn once first, then again and again; the time of a switch, from the page asked
// for to its first frame drawn (its frames until it is complete, then one drawn by the stage on
// a headless screen). The argument 0 keeps no freed atlas decoded (every visit reads and decodes
// the page's atlases again), 1 keeps the recently freed ones, for the two side by side. The
// second argument 1 plays a player past the tutorial, for whom the page cache keeps the last
// main pages left built (before the tutorial ends it keeps none).
void BM_WarmPageSwitches(benchmark::State& state) {
    auto screen = display::Screen::headless(640, 960);
    if (!screen) {
        state.SkipWithError("no renderer");
        return;
    }
    const char* pages[] = {"0105", "0102", "06", "0103", "02", "0101", "0106", "0107", "0108", "03", "05", "04"};
    const int visits = static_cast<int>(bench::iterations(5));
    for (auto _ : state) {
        Home home;
        if (state.range(1)) testsupport::storeGuideProgress(client::ui::displays::guide::GuideManager::STEP_COUNT);
        client::ui::components::UIAtlasManager::getInstance().setRecentLimit(
            state.range(0) ? client::ui::components::UIAtlasManager::RECENT_ATLASES : 0);
        home.stage.render(screen->renderer());
        std::vector<double> all;
        for (const char* page : pages) {
            // The first visit, drawn as every timed one is: it pays the page's first textures, so
            // the timed visits are warm, the worst of them included.
            home.go(page);
            home.stage.render(screen->renderer());
            home.go("01");
            home.stage.render(screen->renderer());
            std::vector<double> times;
            for (int i = 0; i < visits; ++i) {
                const auto start = std::chrono::steady_clock::now();
                home.go(page);
                home.stage.render(screen->renderer());
                SDL_RenderFlush(&screen->renderer());
                times.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                home.stage.render(screen->renderer());
                home.go("01");
                home.stage.render(screen->renderer());
            }
            state.counters[std::string("p") + page + "Ms"] = bench::spreadOf(times).median;
            all.insert(all.end(), times.begin(), times.end());
        }
        bench::reportMs(state, "switch", bench::spreadOf(all));
        std::sort(all.begin(), all.end());
        state.counters["switchWorstMs"] = all.empty() ? 0 : all.back();
    }
}

// The sign-in window opened over the animating home page and closed, again and again (the
// first open apart, which reads its atlas): the time from the open to the first frame drawn
// with the window complete (the frames of its loading included, each drawn by the stage on a
// headless screen that keeps its pixels), and the pixels those frames filled. The argument 0
// draws as before pictures were looked at (a piece under opaque ones is drawn all the same), 1
// as the client draws, for the two side by side.
void BM_WindowOpen(benchmark::State& state) {
    using client::ui::components::KLPopUpManager;
    using client::ui::displays::qiandao::QianDaoPopWindow;
    auto screen = display::Screen::headless(640, 960);
    if (!screen) {
        state.SkipWithError("no renderer");
        return;
    }
    display::FrameDiff::setSeesPictures(state.range(0) != 0);
    const int opens = static_cast<int>(bench::iterations(20));
    for (auto _ : state) {
        Home home;
        auto days = std::make_shared<client::net::data::player::DailyLoginRes>();
        days->fromObject(engine::codec::Json{{"loginStat", engine::codec::Json::array({2, 1, 0, 0, 0, 0, 0})}});
        client::croe::GameHandle::getInstance().data().manager<client::ui::data::QianDaoManager>().res = days;
        auto draw = [&] {
            home.stage.render(screen->renderer(), display::Stage::Target::HOLDS_LAST_FRAME);
            SDL_RenderFlush(&screen->renderer());
        };
        home.stage.render(screen->renderer(), display::Stage::Target::KEEPS_PIXELS);
        std::vector<double> times;
        double filled = 0, frames = 0, drawMs = 0;
        for (int i = 0; i <= opens; ++i) {
            const auto start = std::chrono::steady_clock::now();
            auto* window = KLPopUpManager::addPopUp(std::make_unique<QianDaoPopWindow>());
            auto* shown = dynamic_cast<QianDaoPopWindow*>(window);
            double openFilled = 0, openFrames = 0;
            for (int f = 0; f < 200; ++f) {
                home.frame();
                const auto drawStart = std::chrono::steady_clock::now();
                draw();
                drawMs +=
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawStart).count() *
                    (i > 0 ? 1 : 0);
                openFilled += home.stage.lastStats().pixelsFilled;
                ++openFrames;
                if (!shown || shown->atlasLoadComplete()) break;
            }
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (i > 0) {
                times.push_back(ms);
                filled += openFilled;
                frames += openFrames;
            }
            KLPopUpManager::removePopUpByClassName<QianDaoPopWindow>();
            for (int f = 0; f < 3; ++f) {
                home.frame();
                draw();
            }
        }
        bench::reportMs(state, "open", bench::spreadOf(times));
        state.counters["openFrames"] = times.empty() ? 0 : frames / double(times.size());
        state.counters["openScreens"] = times.empty() ? 0 : filled / double(times.size()) / (640.0 * 960.0);
        // Of the open's time, drawing its frames (the rest: the window built, laid out, loaded).
        state.counters["openDrawMs"] = times.empty() ? 0 : drawMs / double(times.size());
    }
    display::FrameDiff::setSeesPictures(true);
}

// The chat page "0110" on the guild tab of a player in a guild, its twelve lines of speakers
// with and without VIP levels: warm switches to it from the home page (the first visit drawn
// and not timed), each from the page asked for to its first frame drawn; then new lines, each
// new in its words, arriving while it shows: from the line's arrival to the frame drawn with it
// ("newLine"), and to the page laid out with it, before drawing ("newLineBuilt").
void BM_GuildChat(benchmark::State& state) {
    using client::net::data::message::MessageChat;
    using client::ui::data::MessageDataManager;
    auto screen = display::Screen::headless(640, 960);
    if (!screen) {
        state.SkipWithError("no renderer");
        return;
    }
    const int visits = static_cast<int>(bench::iterations(20));
    const int lines = static_cast<int>(bench::iterations(50));
    for (auto _ : state) {
        Home home;
        auto& hub = client::croe::GameHandle::getInstance();
        auto& chat = hub.data().manager<MessageDataManager>();
        hub.data().familyId = 7;
        chat.chatIndex = MessageDataManager::FAMILY;
        const char* names[] = {"黑胡子", "红发船长", "白鲸号", "海风"};
        int said = 0;
        auto line = [&] {
            auto record = std::make_shared<MessageChat>();
            const int n = said++;
            record->fromObject(
                {{"position", 3},
                 {"name", names[n % 4]},
                 {"vip", n % 3 == 0 ? n % 13 : 0},
                 {"message", "第" + std::to_string(n) + "条：今晚八点在启航港集合，一起去打海怪，宝箱平分！"}});
            return record;
        };
        for (int i = 0; i < 12; ++i) chat.onMessageFamilyChat(line());
        // Drawn as the executable draws headless: straight onto a target that keeps its
        // pixels, by the regions that changed since the frame it holds.
        home.stage.render(screen->renderer(), display::Stage::Target::KEEPS_PIXELS);
        auto draw = [&] {
            home.stage.render(screen->renderer(), display::Stage::Target::HOLDS_LAST_FRAME);
            SDL_RenderFlush(&screen->renderer());
        };
        draw();
        home.go("0110");
        draw();
        home.go("01");
        draw();
        std::vector<double> switches;
        for (int i = 0; i < visits; ++i) {
            const auto start = std::chrono::steady_clock::now();
            home.go("0110");
            draw();
            switches.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            draw();
            home.go("01");
            draw();
        }
        home.go("0110");
        draw();
        std::vector<double> drawn, built;
        for (int i = 0; i < lines; ++i) {
            auto record = line();
            const auto start = std::chrono::steady_clock::now();
            chat.onMessageFamilyChat(std::move(record));
            testing::validateAll(home.stage);
            home.stage.bounds();
            const auto laidOut = std::chrono::steady_clock::now();
            draw();
            const auto end = std::chrono::steady_clock::now();
            built.push_back(std::chrono::duration<double, std::milli>(laidOut - start).count());
            drawn.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            home.frame();
            draw();
        }
        bench::reportMs(state, "switch", bench::spreadOf(switches));
        std::sort(switches.begin(), switches.end());
        state.counters["switchWorstMs"] = switches.empty() ? 0 : switches.back();
        bench::reportMs(state, "newLine", bench::spreadOf(drawn));
        bench::reportMs(state, "newLineBuilt", bench::spreadOf(built));
    }
}

BENCHMARK(BM_HomePageFrame)->Arg(0)->Arg(1)->Iterations(bench::iterations(600))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomePageFrameInWindow)->Arg(0)->Arg(1)->Iterations(bench::iterations(300))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwitchHomeAndAnotherPage)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WarmPageSwitches)
    ->ArgNames({"keeping", "pastTutorial"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowOpen)->ArgName("seeing")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuildChat)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    engine::core::Trace::setEnabled(std::getenv("HOME_BENCH_TRACE") != nullptr);  // every page switch traces
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
