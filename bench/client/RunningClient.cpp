/*
 * Runs the client in this process against a development server of its own and walks it through
 * scripted phases. The constructor starts the server, hooks the trace to time commands, then
 * builds the application and launcher; play() hands over a list of phases and blocks in the
 * application's loop, where onFrame tries the current phase once per turn and moves on when it
 * reports done. roadHome only builds such a list, from the register button to the settled home
 * page, so its lambdas look up pages when they run, not when they are made. The meter runs on the
 * loop's thread, while command times arrive through the trace sink from several threads and are
 * kept under a mutex.
 */
#include "RunningClient.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sstream>

#include "client/Main.h"
#include "client/croe/GameHandle.h"
#include "client/game/GameClient.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/PageClass.h"
#include "client/ui/data/PlayerCreateManager.h"
#include "client/ui/displays/create/TeamCreateWindow.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/login/ChannelButton.h"
#include "client/ui/displays/login/LoginPage.h"
#include "client/ui/displays/login/SelectPlayerPage.h"
#include "client/ui/displays/login/SelectetChanelPage.h"
#include "client/ui/displays/qiandao/QianDaoPopWindow.h"
#include "devserver/Services.h"
#include "engine/app/Application.h"
#include "engine/app/ClassRegistry.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/TextInput.h"
#include "support/CommandQueue.h"
// Last: its namespace client::ui::common would hide client::common in the headers above.
#include "client/ui/common/DataPersistenceServer.h"

namespace bench {
namespace {

using client::ui::displays::login::LoginPage;
using client::ui::displays::login::SelectetChanelPage;
using client::ui::displays::login::SelectPlayerPage;

// Counts the calling thread's CPU time alone, so two readings can be subtracted only if both come
// from the same thread. A reading of 2 s and 500,000 ns gives 2,000,500.
double threadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The player's folder of every client of the process: the first start extracts the pack into
// it, the later ones find it there, as a returning player's start does.
const std::filesystem::path& storageFolder() {
    static const TempDir folder;
    return folder.path();
}

// Lets a client be built with the mirrors of its own server. settings() is static because it runs
// before the base class is constructed.
class BenchMain : public client::Main {
public:
    BenchMain(engine::app::Application& app, std::vector<std::string> mirrors)
        : client::Main(app, settings(std::move(mirrors))) {}

private:
    static client::BuildSettings settings(std::vector<std::string> mirrors) {
        client::BuildSettings s;
        s.mirrors = std::move(mirrors);
        return s;
    }
};

client::ui::GameUI* ui() { return client::croe::GameHandle::getInstance().ui(); }

// Null while there is no UI, and also when the object found is not a T, so a phase can poll it
// until the page is there.
template <class T>
T* page() {
    return ui() ? dynamic_cast<T*>(ui()->getUiFromStage(client::ui::data::PageClass::of<T>(""))) : nullptr;
}

// The address a trace line of the HTTP client names after its first words ("http done URL ...").
std::string addressIn(const std::string& line, std::size_t words) {
    // With words = 2, "http done URL ..." drops "http" and "done" and returns the URL.
    std::istringstream in(line);
    std::string word;
    for (std::size_t i = 0; i < words && in >> word;) ++i;
    in >> word;
    return word;
}

// Guards started_ and commandTimes_, which the sink writes on whichever thread traces a line and
// takeCommandTimes empties.
std::mutex traceMutex;

}  // namespace

// The server comes first because its addresses go into the launcher's settings. A failure sets
// error_ and returns early with main_ still empty, and stage() must not be called then, as it
// dereferences main_.
RunningClient::RunningClient(bool headless) : server_(TOLVANE_DEVPACK_DIR) {
    devserver::ServiceOptions services;
    services.stateDir = state_.path();
    devserver::registerServices(server_, services);
    if (!server_.start()) {
        error_ = "the development server did not start";
        return;
    }
    engine::core::Trace::setEnabled(true);
    // The sink captures this, so it has to be taken out before the object is gone; the destructor
    // does that.
    engine::core::Trace::setSink([this](const std::string& line) {
        // The development server traces on its own threads.
        std::lock_guard lock(traceMutex);
        const auto now = Clock::now();
        static const bool shown = std::getenv("CLIENT_BENCH_TRACE") != nullptr;
        if (shown) {
            // Set at the first line printed in the process, so the printed times count from there,
            // also for later clients.
            static const auto start = now;
            std::fprintf(stderr, "[%.3f] %s\n", std::chrono::duration<double, std::milli>(now - start).count(),
                         line.c_str());
        }
        if (line.starts_with("http GET ") || line.starts_with("http POST ")) {
            started_[addressIn(line, 2)].push_back(now);
        } else if (line.starts_with("http done ") || line.starts_with("http cancelled ")) {
            // Starts are queued per address and matched oldest first. Two GETs of one address at
            // 10 and 30 ms with replies at 50 and 70 ms give 40 ms twice. A cancelled command
            // removes its start without leaving a time, and an end with no recorded start is
            // ignored.
            auto& times = started_[addressIn(line, 2)];
            if (times.empty()) return;
            if (line.starts_with("http done "))
                commandTimes_.push_back(std::chrono::duration<double, std::milli>(now - times.front()).count());
            times.erase(times.begin());
        }
    });
    engine::app::AppOptions options;
    options.headless = headless;
    options.storageDir = storageFolder().string();
    options.runForSeconds = 600;  // a road that hangs ends
    app_ = std::make_unique<engine::app::Application>(options);
    if (!app_->ok()) {
        error_ = app_->error();
        return;
    }
    // A benchmark may build several clients in one process, but the class registry is shared by
    // them, so the modules are defined once.
    static const bool defined = [] {
        client::Main::defineModules(engine::app::ClassRegistry::instance());
        return true;
    }();
    (void)defined;
    main_ = std::make_unique<BenchMain>(
        *app_, std::vector<std::string>{server_.url("/mirror1/"), server_.url("/mirror2/"), server_.url("/mirror3/")});
    // After the launcher's own: the stage has advanced and the replies are in when it runs.
    subscriptions_ += app_->frame.connect([this](double) { onFrame(); });
}

RunningClient::~RunningClient() {
    // The order matters: no more frames reach onFrame, then the launcher goes before the
    // application it was built on, and the server stops after its client. The sink goes last, so
    // lines traced during the teardown still find live members.
    subscriptions_.clear();
    main_.reset();
    app_.reset();
    server_.stop();
    engine::core::Trace::setSink({});
}

engine::display::Stage& RunningClient::stage() { return main_->stage(); }

// Blocks until the loop ends. An error set by onFrame is kept; if the loop ended for another
// reason, such as its 600 s limit, the phase it was in is named instead.
bool RunningClient::play(std::vector<Phase> phases) {
    if (!ok()) return false;
    phases_ = std::move(phases);
    phase_ = 0;
    phaseStart_ = Clock::now();
    app_->run();
    if (error_.empty() && phase_ < phases_.size()) error_ = "the loop ended at: " + phases_[phase_].name;
    return error_.empty();
}

void RunningClient::onFrame() {
    // Turns in which nothing new was presented are not counted as frames.
    if (metering_ && app_->framesPresented() != presented_) {
        // The frame drawn at the end of the last turn.
        presented_ = app_->framesPresented();
        const auto& s = stage();
        meter_.frames += 1;
        // Filled pixels as multiples of the stage's area: on a 640 x 960 stage, 1,228,800 pixels
        // are 2 screens.
        meter_.screens += s.lastStats().pixelsFilled / (double(s.stageWidth()) * s.stageHeight());
    }
    // Reached on the turn after the last phase finished, or on the first turn when the list is
    // empty.
    if (phase_ >= phases_.size()) {
        app_->quit();
        return;
    }
    Phase& phase = phases_[phase_];
    // At most one phase finishes per turn. The step is tried before the time limit is checked, so
    // a phase that succeeds on a late turn still passes.
    if (phase.step()) {
        ++phase_;
        phaseStart_ = Clock::now();
    } else if (Clock::now() - phaseStart_ > std::chrono::milliseconds(phase.maxMs)) {
        error_ = "the road stopped at: " + phase.name;
        app_->quit();
    }
}

RunningClient::Phase RunningClient::until(std::string name, std::function<bool()> done, int maxMs) {
    return {std::move(name), std::move(done), maxMs};
}

RunningClient::Phase RunningClient::dwell(std::string name, int ms, std::function<void()> each) {
    // The end is set on the first step, since the phase is built long before its turn comes. It is
    // shared by copies of the phase, so a dwell that has run once would be over at once if played
    // again.
    auto end = std::make_shared<std::optional<Clock::time_point>>();
    return {std::move(name),
            [end, ms, each = std::move(each)] {
                if (!*end) *end = Clock::now() + std::chrono::milliseconds(ms);
                if (each) each();
                return Clock::now() >= **end;
            },
            ms + 20000};
}

// The object is looked up anew on each turn, and a null one, one off the stage or a tap that
// returns false means another try on the next turn. The phase captures this, so it must not
// outlive the client.
RunningClient::Phase RunningClient::tapWhenUp(std::string name,
                                              std::function<engine::display::DisplayObject*()> object) {
    return {std::move(name), [this, object = std::move(object)] {
                engine::display::DisplayObject* o = object();
                if (!o || !o->stage()) return false;
                engine::testing::validateAll(stage());
                return engine::testing::tap(stage(), *o);
            }};
}

std::vector<RunningClient::Phase> RunningClient::typeInto(std::string name,
                                                          std::function<engine::ui::TextInput*()> input,
                                                          std::string text) {
    // A form clears its placeholder a moment after the tap.
    return {tapWhenUp(name, [input] { return input(); }), dwell(name + " (focus)", 150),
            until(name + " (typed)", [input, text] {
                // Waits for the focus the tap should bring; the text goes in once, because the
                // phase ends right after.
                engine::ui::TextInput* in = input();
                if (!in || !in->hasFocus()) return false;
                in->typeText(text);
                return true;
            })};
}

// onScreen is called here, while the list is built, and the phases it returns are placed at that
// point of the road. Later steps dereference pages that earlier phases waited for, so the order
// cannot be changed freely.
std::vector<RunningClient::Phase> RunningClient::roadHome(
    const std::string& account, const std::function<std::vector<Phase>(const std::string& screen)>& onScreen) {
    using client::ui::components::Loading;
    using client::ui::data::PlayerCreateManager;
    using client::ui::displays::create::TeamCreateWindow;
    using client::ui::displays::guide::GuideManager;
    std::vector<Phase> road;
    auto add = [&road](std::vector<Phase> more) {
        for (auto& p : more) road.push_back(std::move(p));
    };
    auto login = [] { return page<LoginPage>(); };
    // Counts the list as present only once its atlas has loaded, so the screen is not measured or
    // tapped half ready.
    auto servers = [login]() -> SelectetChanelPage* {
        LoginPage* p = login();
        SelectetChanelPage* list = p ? p->channelPanel() : nullptr;
        return list && list->atlasLoadComplete() ? list : nullptr;
    };
    auto settled = [] { return !Loading::isLoading() && testsupport::commandsSettled(); };

    road.push_back(until("the login page", [login] { return login() && login()->registerButton(); }));
    add(onScreen("the login page"));
    road.push_back(tapWhenUp("register", [login] { return login()->registerButton(); }));
    add(typeInto(
        "the account name", [login] { return login()->nameInput(); }, account));
    add(typeInto(
        "the password", [login] { return login()->passwordInput(); }, "roadpass1"));
    road.push_back(tapWhenUp("submit", [login] { return login()->submitButton(); }));
    road.push_back(until("the server list", [servers] { return servers() != nullptr; }));
    add(onScreen("the server list"));
    // The server is chosen by its caption; without a match the phase keeps trying until its time
    // limit.
    road.push_back(tapWhenUp("the first server", [servers]() -> engine::display::DisplayObject* {
        for (auto* button : servers()->buttons())
            if (button->caption()->text() == "启航港") return button;
        return nullptr;
    }));
    road.push_back(until("the lead's choice", [] { return ui()->nowPageIndex() == "08" && page<SelectPlayerPage>(); }));
    // The page fades in from nothing over its first seconds, which changes every pixel of it each
    // frame; the page as a player waits on it is the one after its fade.
    add(onScreen("the lead's choice, fading in"));
    road.push_back(until("the lead's choice, faded in", [] { return page<SelectPlayerPage>()->alpha() >= 1; }));
    add(onScreen("the lead's choice"));
    road.push_back(tapWhenUp("a lead", [] { return page<SelectPlayerPage>()->slots()[0].portrait.get(); }));
    road.push_back(tapWhenUp("its ok", [] { return page<SelectPlayerPage>()->slots()[0].ok.get(); }));
    auto nameWindow = [] {
        PlayerCreateManager* flow = PlayerCreateManager::current();
        return flow ? dynamic_cast<TeamCreateWindow*>(flow->nameWindow()) : nullptr;
    };
    // No phase types a name here: OK is held back until the field has text of its own.
    road.push_back(tapWhenUp("the crew's name", [nameWindow]() -> engine::display::DisplayObject* {
        auto* window = nameWindow();
        return window && window->nameInput() && !window->nameInput()->text().empty() ? window->okButton() : nullptr;
    }));
    road.push_back(until("the player", [nameWindow, settled] {
        return client::croe::GameHandle::getInstance().data().player != nullptr && !nameWindow() && settled();
    }));
    // The first day's sign-in window, closed as a player who claims it later would.
    using client::ui::components::KLPopUpManager;
    using client::ui::displays::qiandao::QianDaoPopWindow;
    auto signIn = [] { return KLPopUpManager::getPopUpByClassName<QianDaoPopWindow>(); };
    // The window may never come, so its absence ends the phase only after 3 s, or at once if it
    // was seen before. A tap does not end the phase: it is repeated each turn until the window is
    // really gone.
    road.push_back(until("the sign-in window's close",
                         [this, signIn, since = std::optional<Clock::time_point>(), seen = false]() mutable {
                             if (!since) since = Clock::now();
                             QianDaoPopWindow* window = signIn();
                             if (!window) return seen || Clock::now() - *since > std::chrono::seconds(3);
                             seen = true;
                             engine::ui::Button* close = window->closeButton();
                             if (!close) return false;
                             engine::testing::validateAll(stage());
                             engine::testing::tap(stage(), *close);
                             return false;
                         }));
    // The tutorial's steps done, as for a captain who played them: kept by the world.
    std::string flags;
    // One "1" per step, joined by commas: three steps would give "1,1,1".
    for (int step = 0; step < GuideManager::STEP_COUNT; ++step) flags += std::string(step ? "," : "") + "1";
    // Ends when the guide itself holds the flags, not when they were sent. asked starts at the
    // clock's epoch, so the first turn sends without waiting; after that the request is repeated
    // at intervals of over a second.
    road.push_back(until("the tutorial done", [flags, asked = Clock::time_point{}]() mutable {
        auto& guide = GuideManager::getInstance();
        if (guide.guideInfoText() == flags) {
            guide.hideGuide();
            return true;
        }
        if (Clock::now() - asked > std::chrono::seconds(1)) {
            asked = Clock::now();
            client::ui::common::DataPersistenceServer::setKeyValue(GuideManager::KEY, flags);
            client::ui::common::DataPersistenceServer::sendToServer();
            client::game::GameClient::inst().client()->modPlayer().requestUserDataQuery();
        }
        return false;
    }));
    road.push_back(until("home, settled", [settled] { return ui()->nowPageIndex() == "01" && settled(); }));
    return road;
}

// Frames presented up to now are left out by taking over the current count. Call it on the loop's
// thread, as a phase does, or the CPU reading belongs to another thread.
void RunningClient::startMeter() {
    metering_ = true;
    meter_ = {};
    presented_ = app_->framesPresented();
    meterCpuStart_ = threadCpuMicros();
    meterWallStart_ = Clock::now();
}

// Needs a startMeter before it on the same thread. When called from a phase, the last turn's frame
// is already in, since onFrame counts before it steps.
LoopMeter RunningClient::stopMeter() {
    metering_ = false;
    meter_.cpuMicros = threadCpuMicros() - meterCpuStart_;
    meter_.wallMicros = std::chrono::duration<double, std::micro>(Clock::now() - meterWallStart_).count();
    return meter_;
}

// Hands over the times gathered since the previous call and leaves the list empty. Commands still
// under way keep their start and show up in a later call.
std::vector<double> RunningClient::takeCommandTimes() {
    std::lock_guard lock(traceMutex);
    return std::exchange(commandTimes_, {});
}

}  // namespace bench
