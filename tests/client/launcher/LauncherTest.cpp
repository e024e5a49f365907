/*
 * Builds the launcher headless in a temporary directory and checks what it does to shared state as
 * it starts, resizes, pauses, shows the game and goes away. Each fixture test gets its own
 * application, and start() builds the launcher on top of it, so whatever the launcher reads at
 * start-up (device facts, welcome file, build settings) has to be in place first. Results are read
 * back through static settings, the display tree under root() and the loader queue. Because those
 * statics outlive a test, TearDown puts back the ones these tests change. The last test uses no
 * fixture and runs the built executable as a child process.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <fstream>

#include "client/FontSize.h"
#include "client/GameContainer.h"
#include "client/Main.h"
#include "client/TolvaneWelcome.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/platforms/PlatformConstants.h"
#include "client/utils/AppConfig.h"
#include "client/utils/Constants.h"
#include "client/utils/InstanceCache.h"
#include "client/utils/RequestConfig.h"
#include "engine/app/AppVersion.h"
#include "engine/app/Application.h"
#include "engine/app/ClassRegistry.h"
#include "engine/app/ManualClock.h"
#include "engine/core/Event.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/ui/TextInput.h"
#include "devserver/DevServer.h"
#include "support/HttpPump.h"
#include "support/ScopedSession.h"

// POSIX leaves this declaration to the program; it lets the spawned executable inherit the
// environment of the test.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using client::BuildSettings;
using client::GameContainer;
using client::Main;
using client::utils::AppConfig;
using client::utils::Constants;
using client::utils::InstanceCache;
using engine::app::ClassRegistry;
using engine::display::DisplayObjectContainer;

// Two separate types with no content, so that a dynamic_cast tells which factory made a sprite.
struct FakeWelcome : engine::display::Sprite {};
struct FakeGame : engine::display::Sprite {};

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes that run side by side out of each
        // other's files.
        dir = fs::temp_directory_path() / ("launcher-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short under the same process id may have left files here, and an old
        // welcome file would change what the launcher finds.
        fs::remove_all(dir);
        fs::create_directories(dir / "app");
        fs::create_directories(dir / "storage");
        engine::app::AppOptions options;
        options.headless = true;
        options.appDir = (dir / "app").string();
        options.storageDir = (dir / "storage").string();
        app = std::make_unique<engine::app::Application>(options, std::make_unique<engine::app::ManualClock>());
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with an
        // application that did not come up.
        ASSERT_TRUE(app->ok()) << app->error();
        ClassRegistry::instance().clear();
        // The welcome unit as linked into this test.
        ClassRegistry::instance().defineModule(client::TolvaneWelcome::NAME, [](ClassRegistry& r) {
            r.registerClass<DisplayObjectContainer>(client::TolvaneWelcome::WELCOME_CLASS,
                                                    [] { return std::make_unique<FakeWelcome>(); });
        });
    }
    // The launcher holds a reference to the application and must go first. The flags are static:
    // without the reset, the platform flag 10 or the debug mode of one test would still hold in
    // the next.
    void TearDown() override {
        launcher.reset();
        app.reset();
        ClassRegistry::instance().clear();
        AppConfig::isDebug = false;
        client::platforms::PlatformConstants::platformFlag = 0;
        fs::remove_all(dir);
    }
    // Writes the small JSON file the launcher looks for. The default build is that of the running
    // application, the one it accepts. The stream is a temporary, closed at the end of its
    // statement, so the file is complete before start() runs.
    void welcomeFile(const fs::path& file, const std::string& build = engine::app::appVersion()) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << R"({"unit":"TolvaneWelcome","build":")" << build << R"("})";
    }
    // The new launcher is built before the assignment destroys the one it replaces. A test that
    // starts more than once has to reset `launcher` itself, or two would exist for a moment and
    // the old one's clean-up would run last.
    Main& start(BuildSettings settings = {}) {
        launcher = std::make_unique<Main>(*app, std::move(settings));
        return *launcher;
    }
    // Valid only between start() and the reset of the launcher, as it dereferences both pointers
    // unchecked.
    GameContainer& root() { return *launcher->gameContainer(); }

    // The launcher makes its own session inside this one.
    testsupport::ScopedSession session;
    fs::path dir;
    std::unique_ptr<engine::app::Application> app;
    std::unique_ptr<Main> launcher;
};

TEST_F(LauncherTest, StartFixesBuildValuesAndSizesTheLayout) {
    // Set before start() so that the launcher finds the facts while it is being built; the 163
    // comes back below as DeviceDPI.
    app->device().setFacts({163, "Linux", "x86_64", "Apple iOS"});
    BuildSettings settings;
    settings.platformFlag = 10;
    settings.mirrors = {"http://m1/", "http://m2/", "http://m3/"};
    // Passed by value: the launcher moves from its own copy, and the local mirrors are still there
    // to compare with.
    start(settings);
    EXPECT_EQ(client::platforms::PlatformConstants::platformFlag, 10);
    EXPECT_EQ(client::utils::RequestConfig::instance().mirrors, settings.mirrors);
    EXPECT_EQ(AppConfig::getVersion(), engine::app::appVersion());
    EXPECT_TRUE(AppConfig::isIOS);
    EXPECT_EQ(Constants::StageWidth, 640);
    EXPECT_EQ(Constants::StageHeight, 960);
    EXPECT_EQ(Constants::uiScale(), 1);
    EXPECT_EQ(Constants::DeviceDPI, 163);
    EXPECT_EQ(Constants::RatioDPI, 2);
    EXPECT_EQ(Constants::storageDir(), dir / "storage");
    EXPECT_TRUE(app->device().keepAwake());
    EXPECT_TRUE(launcher->rendering());
    EXPECT_EQ(launcher->stage().numChildren(), 1);
    EXPECT_EQ(InstanceCache::gameContainer.get(), &root());
}

TEST_F(LauncherTest, InactiveAppStopsRenderingAndLetsTheDeviceSleep) {
    start();
    app->activate.emit();  // an activate with no deactivate before it
    EXPECT_TRUE(launcher->rendering());
    app->deactivate.emit();
    EXPECT_FALSE(launcher->rendering());
    EXPECT_FALSE(app->device().keepAwake());
    app->activate.emit();
    EXPECT_TRUE(launcher->rendering());
    EXPECT_TRUE(app->device().keepAwake());
}

TEST_F(LauncherTest, ResizeChangesStageSizeButNotTheRatios) {
    start();
    EXPECT_EQ(client::FontSize::H2(), 36);
    // A scale that followed the width would become 720 / 640 = 1.125 and turn the font size 36
    // into 40.5. Both must stay as they were fixed at start.
    launcher->applyStageSize(720, 1280);
    EXPECT_EQ(Constants::StageWidth, 720);
    EXPECT_EQ(Constants::StageHeight, 1280);
    EXPECT_EQ(launcher->stage().stageWidth(), 720);
    EXPECT_EQ(Constants::uiScale(), 1);
    EXPECT_EQ(client::FontSize::H2(), 36);
    launcher->applyStageSize(0, -5);  // not a size: the previous values stay
    EXPECT_EQ(Constants::StageWidth, 720);
}

TEST_F(LauncherTest, WelcomeModuleFoundByTheSearchOrder) {
    // `file` is relative to the test directory and empty when none is to be written. At most one
    // file exists per case, so a shown welcome must come from that very place.
    struct Case {
        const char* what;
        fs::path file;
        std::string build;
        bool shown;
    };
    const Case cases[] = {
        {"storage resources", "storage/andResources/TolvaneWelcome.module", engine::app::appVersion(), true},
        {"app resources", "app/andResources/TolvaneWelcome.module", engine::app::appVersion(), true},
        {"app root", "app/TolvaneWelcome.module", engine::app::appVersion(), true},
        {"another build", "app/andResources/TolvaneWelcome.module", "0.0.0-other", false},
        {"no file", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The launcher goes before the directories and the registry it was started with are
        // emptied, so nothing of one case is in use while the next is set up.
        launcher.reset();
        fs::remove_all(dir / "app");
        fs::remove_all(dir / "storage");
        ClassRegistry::instance().clear();
        // Defined for every case, also for those that expect no welcome: there it is the missing
        // file or the other build that keeps the sprite away, not a missing class.
        ClassRegistry::instance().defineModule(client::TolvaneWelcome::NAME, [](ClassRegistry& r) {
            r.registerClass<DisplayObjectContainer>(client::TolvaneWelcome::WELCOME_CLASS,
                                                    [] { return std::make_unique<FakeWelcome>(); });
        });
        if (!c.file.empty()) welcomeFile(dir / c.file, c.build);
        start();
        // A dynamic_cast of a null pointer gives null, so this also covers the cases in which no
        // welcome sprite exists.
        EXPECT_EQ(dynamic_cast<FakeWelcome*>(root().welcomeSprite()) != nullptr, c.shown);
        EXPECT_EQ(root().numChildren(), c.shown ? 1 : 0);
    }
}

TEST_F(LauncherTest, DebugBuildTakesWelcomeWithoutAnyFile) {
    BuildSettings settings;
    settings.isDebug = true;
    start(settings);
    EXPECT_NE(dynamic_cast<FakeWelcome*>(root().welcomeSprite()), nullptr);
}

TEST_F(LauncherTest, GameRootGoesAboveAndTheFirstLoginEndsTheStartScreen) {
    welcomeFile(dir / "app/andResources/TolvaneWelcome.module");
    start();
    // A NodeRef turns empty when its node is destroyed, which lets the test ask about the sprite
    // after it has gone; a plain pointer would dangle.
    engine::core::NodeRef<DisplayObjectContainer> welcome = root().welcomeSprite();
    ASSERT_TRUE(welcome);
    InstanceCache::showGame([] { return std::make_unique<FakeGame>(); });
    auto* game = root().gameSprite();
    ASSERT_NE(dynamic_cast<FakeGame*>(game), nullptr);
    // Index 0 is the welcome sprite, and later children are drawn over earlier ones.
    EXPECT_EQ(root().getChildIndex(*game), 1);
    // A full-screen page of the game covers the stage: the start-up screen is no longer drawn.
    auto& page = game->addChild(std::make_unique<engine::display::Sprite>());
    // Sent from a page inside the game, not from the game itself, so it has to travel up the tree
    // to have an effect on the welcome sprite. Being covered only hides that sprite; the login
    // below removes it.
    page.dispatchEventWith(GameContainer::EVENT_STAGE_COVERED, {}, true);
    ASSERT_TRUE(welcome);
    EXPECT_FALSE(welcome->visible());
    game->dispatchEventWith(GameContainer::EVENT_GAME_LOGINED);
    app->step(0.016);  // the disposed start-up screen goes at the end of the frame
    EXPECT_FALSE(welcome);
    EXPECT_EQ(root().welcomeSprite(), nullptr);
    EXPECT_EQ(root().numChildren(), 1);
    // By now there is no start-up screen left to remove, and the game must not be taken in its
    // place.
    game->dispatchEventWith(GameContainer::EVENT_GAME_LOGINED);  // after a sign-out and a new login
    app->step(0.016);
    EXPECT_EQ(root().numChildren(), 1);
    EXPECT_EQ(root().gameSprite(), game);
}

// Game commands go through the loader queue; the app's loop must drive its posts, and the
// queue must not keep the launcher's HTTP client once the launcher is gone.
TEST_F(LauncherTest, CommandsPostedThroughTheQueueCompleteOnTheAppLoop) {
    using client::croe::loading::URLLoaderManage;
    devserver::DevServer server;
    server.recordRequests();
    ASSERT_TRUE(server.start());
    server.setText("/cmd.php", "[1]");
    start();
    int replies = 0;
    const auto count = [&](const engine::codec::Json&) {
        ++replies;
        return client::croe::loading::LoaderVO::ReplyFault{};
    };
    // The handle is kept in a variable because a post is closed when its handle goes.
    auto first =
        URLLoaderManage::instance().addLoad(server.url("/cmd.php"), engine::net::Fields{{"data", "{}"}}, count);
    // The replies come over a real socket, so the limit is real time, whatever the manual clock
    // says. If the loop did not drive the posts, the test would fail after five seconds and not
    // hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (replies == 0 && std::chrono::steady_clock::now() < deadline) app->step(0.01);
    EXPECT_EQ(replies, 1);
    launcher.reset();
    EXPECT_EQ(URLLoaderManage::instance().loaders().size(), 0u);
    auto second =
        URLLoaderManage::instance().addLoad(server.url("/cmd.php"), engine::net::Fields{{"data", "{}"}}, count);
    // With the launcher gone no application loop drives the queue, so its client is pumped by
    // hand.
    EXPECT_TRUE(testsupport::pumpUntil(URLLoaderManage::instance().httpClient(), [&] { return replies == 2; }));
}

// Typing reaches the focused input only through the launcher's hook-up to the app's events.
TEST_F(LauncherTest, TypingGoesToTheFocusedInput) {
    start();
    auto& input = root().addChild(std::make_unique<engine::ui::TextInput>());
    input.setFocus();
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event holds a fixed array of 32 bytes; the two characters take six bytes in UTF-8 plus
    // the terminator.
    std::snprintf(event.text.text, sizeof event.text.text, "%s", "船长");
    app->sdlEvent.emit(event);
    EXPECT_EQ(input.text(), "船长");
    // The input belongs to the launcher's tree, so `input` must not be used from here on. The
    // second emit has nothing to compare: it must simply reach no handler of the old launcher.
    launcher.reset();  // the hook-up goes with the launcher
    app->sdlEvent.emit(event);
}

TEST_F(LauncherTest, ShowGameWithoutContainerDoesNothing) {
    // The container has to be checked before the factory is called, or a game would be made with
    // nowhere to put it.
    InstanceCache::gameContainer.reset();
    int made = 0;
    InstanceCache::showGame([&] {
        ++made;
        return std::make_unique<FakeGame>();
    });
    EXPECT_EQ(made, 0);
}

TEST(UcExecutable, HeadlessRunExitsZero) {
    fs::path dir = fs::temp_directory_path() / ("tolvane-uc-run-" + std::to_string(::getpid()));
    std::vector<std::string> args = {
        TOLVANE_UC_EXECUTABLE,      "--headless", "--run-for",           "0.3", "--storage-dir",
        (dir / "storage").string(), "--app-dir",  (dir / "app").string()};
    // The pointers lead into the strings of `args`, which must not change until the spawn. The
    // closing null marks the end of the list.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, and it takes argv[0] as a path without
    // searching PATH.
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // An exit status has a meaning only after a normal exit; a child ended by a signal fails here.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    fs::remove_all(dir);
}

}  // namespace
