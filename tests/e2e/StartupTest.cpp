// The start-up road end to end: a real launcher on a fresh storage folder against the
// development server, from the entrance configuration to the game root.
#include <gtest/gtest.h>
#include <zip.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "client/Game.h"
#include "client/GameContainer.h"
#include "client/Main.h"
#include "client/common/LocalParams.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/utils/AppConfig.h"
#include "client/welcome/VersionPage.h"
#include "client/welcome/Welcome.h"
#include "client/welcome/WelcomeBG.h"
#include "client/welcome/WelcomeProgressBar.h"
#include "devserver/DevServerFixture.h"
#include "devserver/Services.h"
#include "devserver/VersionService.h"
#include "engine/app/AppVersion.h"
#include "engine/app/Application.h"
#include "engine/app/ClassRegistry.h"
#include "engine/app/ManualClock.h"
#include "engine/app/SystemBrowser.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/Button.h"
#include "support/ScopedSession.h"

namespace {

namespace fs = std::filesystem;
using client::common::LocalParams;
using client::welcome::VersionPage;
using State = VersionPage::State;

// Reads the file byte for byte. A file that cannot be opened gives an empty string, so an empty
// result does not tell a missing file from an empty one.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Creates the missing parent folders and replaces any former content. The stream is a temporary
// that closes at the end of its statement, so the bytes are written out before the caller goes on.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// An archive of the given (name, content) entries.
void writeZip(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    int code = 0;
    // ZIP_TRUNCATE starts from an empty archive even where the file exists, so the pack that SetUp
    // copied is replaced and none of its entries stay in.
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, content] : entries) {
        // The last argument 0 leaves the buffer with the caller: libzip makes no copy and reads it
        // only in zip_close, so the entries must live until then.
        zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
        ASSERT_GE(zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE), 0) << name;
    }
    // Only the close writes the archive to disk; the adds before it just queue the entries.
    ASSERT_EQ(zip_close(zip), 0);
}

// Runs a whole app against the development server, on folders that belong to one test. Launches
// within a test share the storage folder, so a test plays a later start by calling launch() again
// and sees what the earlier start left on disk, while the in-memory state is rebuilt each time.
// Frames run only inside runUntil or by an explicit step, so after launch() a test can look at the
// state before the first frame.
class StartupTest : public devserver::DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        server.setStaticRoot(TOLVANE_DEVPACK_DIR);
        devserver::registerServices(server);
        // The process id and the test's name keep test processes that run side by side out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("startup-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        // The app folder as the build lays it out: the welcome atlas, the module files, the pack.
        fs::create_directories(dir / "app");
        fs::copy(fs::path(TOLVANE_BUILT_APP_DIR) / "resources", dir / "app" / "resources", fs::copy_options::recursive);
        // Each module file is a small JSON text with the unit's name and the running build's
        // version, such as {"unit":"TolvaneMain","build":"..."}. MissingMainModuleStopsWithItsText
        // removes one of them again.
        for (const char* unit : {"TolvaneWelcome", "TolvaneMain"})
            writeFile(dir / "app" / "andResources" / (std::string(unit) + ".module"),
                      std::string("{\"unit\":\"") + unit + "\",\"build\":\"" + engine::app::appVersion() + "\"}");
        fs::copy_file(fs::path(TOLVANE_BUILT_APP_DIR) / "andResources.zip", dir / "app" / "andResources.zip");
        // Storage starts empty, so the first launch of a test is a first run unless the test
        // writes files there beforehand.
        fs::create_directories(storage());
        launchedUrls.clear();
        // Addresses are recorded instead of opened, and true reports success to the caller. The
        // lambda holds this fixture, so TearDown must put the former launcher back before the
        // fixture goes.
        previousLauncher = engine::app::SystemBrowser::setLauncher([this](const std::string& url) {
            launchedUrls.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The app goes first, while its folders and the server are still there.
        shutDown();
        engine::app::SystemBrowser::setLauncher(previousLauncher);
        fs::remove_all(dir);
        DevServerFixture::TearDown();
    }
    fs::path storage() const { return dir / "storage"; }

    // Ends the running app, if there is one, and leaves a fresh session for the next. The launcher
    // was built on a reference to the app, so it is destroyed before it. Calling this with nothing
    // running is harmless to the two pointers, as resetting an empty one does nothing.
    void shutDown() {
        launcher.reset();
        app.reset();
        // launch() defines the modules anew, so a class loaded by one launch does not carry over
        // to the next.
        engine::app::ClassRegistry::instance().clear();
        // Every launch starts from default app-wide tables; the launcher brings its own session.
        session.reset();
        session.emplace();
    }

    // One start of the app on the same folders.
    void launch(int platformFlag = 0, bool unZipMode = false, bool isDebug = false) {
        // A launch while another app runs is how the tests end that app, even in the middle of its
        // work.
        shutDown();
        engine::app::AppOptions options;
        options.headless = true;
        options.appDir = (dir / "app").string();
        options.storageDir = storage().string();
        app = std::make_unique<engine::app::Application>(options, std::make_unique<engine::app::ManualClock>());
        ASSERT_TRUE(app->ok()) << app->error();
        client::Main::defineModules(engine::app::ClassRegistry::instance());
        client::BuildSettings settings;
        // With a single mirror there is one place to ask for the entrance configuration, so the
        // tests can count its requests under /mirror1/.
        settings.mirrors = {url("/mirror1/")};
        settings.platformFlag = platformFlag;
        settings.unZipMode = unZipMode;
        settings.isDebug = isDebug;
        launcher = std::make_unique<client::Main>(*app, settings);
    }

    // Needs a launcher, so call it only after launch() has succeeded. The result is null when the
    // container's sprite is missing or of another type; page() and game() pass on such a null.
    client::welcome::Welcome* welcome() const {
        return dynamic_cast<client::welcome::Welcome*>(launcher->gameContainer()->welcomeSprite());
    }
    VersionPage* page() const { return welcome() ? welcome()->versionPage() : nullptr; }
    // Not null only once the game root is up, which the tests take as the sign that the start-up
    // went through.
    client::Game* game() const { return dynamic_cast<client::Game*>(launcher->gameContainer()->gameSprite()); }

    // Runs frames until the condition holds; the wait is real time for the server's replies.
    bool runUntil(const std::function<bool()>& done, int maxMs = 15000) {
        // The limit is in real time, though the app's frames are counted in steps of 16 ms. The
        // condition is tested before each frame: one that already holds runs no frame, and one
        // that never holds gives false after maxMs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app->step(0.016);
            // Sampled once after each frame, so a text that is set and replaced within one frame
            // is not recorded.
            if (VersionPage* p = page()) seenTexts.push_back(p->statusText());
            // Gives the server's replies real time to arrive between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // True means only that the start came to an end, well or badly, so the tests check game() or
    // status() next. False means that neither happened in time.
    bool runToGameOrStop() {
        return runUntil([this] { return game() || (page() && page()->state() == State::Stopped); });
    }
    // Empty when there is no page, so it can be used in a failure message at any point after a
    // launch.
    std::string status() const { return page() ? page()->statusText() : std::string(); }

    // Declared before the app and the launcher, so it is also destroyed after them.
    std::optional<testsupport::ScopedSession> session;  // the launcher's session nests inside
    fs::path dir;
    std::unique_ptr<engine::app::Application> app;
    std::unique_ptr<client::Main> launcher;
    // Collected over all launches of a test and not cleared between them.
    std::vector<std::string> seenTexts;
    std::vector<std::string> launchedUrls;
    engine::app::SystemBrowser::Launcher previousLauncher;
};

// Three starts on one storage folder: the first extracts, the second finds the work done, and the
// third extracts again because the recorded app version differs.
TEST_F(StartupTest, FirstRunExtractsOnceAndAgainAfterAnAppUpdate) {
    launch();
    ASSERT_TRUE(runToGameOrStop()) << status();
    ASSERT_NE(game(), nullptr) << status();
    // The pack's layout is in storage, the temporary copy is gone, and both settings are written.
    EXPECT_TRUE(fs::exists(storage() / "andResources/dat"));
    EXPECT_TRUE(fs::exists(storage() / "andResources/resources/ui/ui_index.atf"));
    EXPECT_EQ(readFile(storage() / "version.json"), readFile(fs::path(TOLVANE_DEVPACK_DIR) / "static/version.json"));
    EXPECT_FALSE(fs::exists(storage() / "andResources.zip"));
    EXPECT_EQ(LocalParams::getInstance().readInt(LocalParams::PARAM_FINISH_MOVE_FMZIP), 1);
    EXPECT_EQ(LocalParams::getInstance().readInt(LocalParams::PARAM_APP_VERSION),
              client::utils::AppConfig::getVersionInt());
    // The extraction showed its progress, ending at 100 %.
    EXPECT_NE(std::find(seenTexts.begin(), seenTexts.end(), std::string(VersionPage::TEXT_EXTRACTING) + "100%"),
              seenTexts.end());
    EXPECT_EQ(server.requestsTo("/mirror1/0.html").size(), 1u);
    // The login page covers the stage: the start-up screen under it is no longer drawn.
    EXPECT_TRUE(runUntil([&] { return welcome() && !welcome()->visible(); })) << status();

    // Same version: nothing is extracted again.
    const fs::path marker = storage() / "andResources/resources/ui/ui_index.atf";
    // With one extracted file taken away, its absence after the next start shows that the
    // extraction was skipped, and its return after the third start shows that it ran again.
    fs::remove(marker);
    launch();
    ASSERT_TRUE(runToGameOrStop());
    ASSERT_NE(game(), nullptr);
    EXPECT_FALSE(fs::exists(marker));

    // An older recorded version (the app was updated since): extracted again over the old files.
    LocalParams::getInstance().writeInt(LocalParams::PARAM_APP_VERSION, 1);
    // The new start begins with a fresh session, so the older version written above has to reach
    // it through the storage folder.
    launch();
    ASSERT_TRUE(runToGameOrStop());
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(fs::exists(marker));
}

// In this mode a start without the permission reaches the game with nothing copied to storage and
// the finish setting still 0.
TEST_F(StartupTest, UnzipModeCopiesOnlyWhenTheServerAllowsIt) {
    launch(0, true);
    ASSERT_TRUE(runToGameOrStop());
    ASSERT_NE(game(), nullptr);
    EXPECT_FALSE(fs::exists(storage() / "andResources"));
    EXPECT_EQ(LocalParams::getInstance().readInt(LocalParams::PARAM_FINISH_MOVE_FMZIP), 0);
    // The permission is written straight into the local settings here, and the next start acts on
    // it.
    LocalParams::getInstance().writeInt(LocalParams::PARAM_APPSTORE_ZIP, 1);
    launch(0, true);
    ASSERT_TRUE(runToGameOrStop());
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(fs::exists(storage() / "andResources/dat"));
}

TEST_F(StartupTest, BadArchivesStopTheStartAndLeaveNothingOutside) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"damaged", [](const fs::path& p) { writeFile(p, "PK\x03\x04 this is not an archive"); }},
        {"climbing entry",
         [](const fs::path& p) {
             // The harmless entry comes first, so the check for ok.txt below also shows that
             // nothing extracted before the bad entry stays behind.
             writeZip(p, {{"andResources/ok.txt", "ok"}, {"../escaped.txt", "out"}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new storage folder for each case, so that no file or setting of the case before
        // decides this one.
        fs::remove_all(storage());
        fs::create_directories(storage());
        c.make(dir / "app" / "andResources.zip");
        launch();
        ASSERT_TRUE(runToGameOrStop());
        EXPECT_EQ(game(), nullptr);
        EXPECT_EQ(status(), VersionPage::TEXT_COPY_FAILED);
        // Seen from the storage folder, "../escaped.txt" is dir/escaped.txt, which is where a
        // climbing entry would land.
        EXPECT_FALSE(fs::exists(dir / "escaped.txt"));
        EXPECT_FALSE(fs::exists(storage() / "andResources/ok.txt"));
        EXPECT_FALSE(fs::exists(storage() / "andResources.zip"));
        // Not taken for done: the next start tries again.
        EXPECT_EQ(LocalParams::getInstance().readInt(LocalParams::PARAM_FINISH_MOVE_FMZIP), 0);
    }
}

// The copy failure's text takes two lines: both lie inside the status line and on the stage.
TEST_F(StartupTest, TwoLineFailureTextIsShownWhole) {
    writeFile(dir / "app" / "andResources.zip", "PK\x03\x04 this is not an archive");
    launch();
    ASSERT_TRUE(runToGameOrStop());
    ASSERT_EQ(status(), VersionPage::TEXT_COPY_FAILED);
    // The screen, hidden while its atlas's pixels were made off the loop, shows once they are.
    EXPECT_TRUE(runUntil([&] { return page()->visible() && welcome()->background()->visible(); }));
    const engine::display::TextField& line = *page()->statusLine();
    const auto text = line.textBounds();
    // The text's bounds are compared with the line's own box, from 0 to its height, and the box in
    // turn with the stage's height.
    EXPECT_EQ(line.numLines(), 2);
    EXPECT_GE(text.y, 0.0f);
    EXPECT_LE(text.y + text.height, line.boxHeight());
    EXPECT_LE(line.y() + line.boxHeight(), float(launcher->stage().stageHeight()));
}

// The first app is ended as soon as the page reports extraction, before it could record that it
// finished.
TEST_F(StartupTest, InterruptedExtractionIsRedoneOnTheNextStart) {
    launch();
    ASSERT_TRUE(runUntil([this] { return page() && page()->state() == State::Extracting; }));
    launch();  // the app ended mid-extraction
    // No frame of the new app has run yet, so this reads what the interrupted start left.
    EXPECT_EQ(LocalParams::getInstance().readInt(LocalParams::PARAM_FINISH_MOVE_FMZIP), 0);
    ASSERT_TRUE(runToGameOrStop());
    ASSERT_NE(game(), nullptr);
    EXPECT_NE(std::find(seenTexts.begin(), seenTexts.end(), std::string(VersionPage::TEXT_EXTRACTING) + "100%"),
              seenTexts.end());
}

// With 9 failures, requests 1 to 9 get status 500 and the tenth gets an empty object, which is
// enough to go on to the game. With 10, the tenth fails too and the check stops. Both rounds
// therefore make exactly ten requests.
TEST_F(StartupTest, VersionCheckTriesTenTimes) {
    for (int failures : {9, 10}) {
        SCOPED_TRACE(failures);
        // The server's record of requests goes on across launches, so it is emptied before each
        // round is counted.
        server.clearRequests();
        auto count = std::make_shared<int>(0);
        server.setHandler(devserver::VERSION_PATH, [count, failures](const devserver::RecordedRequest&) {
            devserver::Reply reply;
            if ((*count)++ < failures) reply.fault = {devserver::Fault::Kind::Status500};
            reply.body = "{}";
            return reply;
        });
        launch();
        ASSERT_TRUE(runToGameOrStop());
        EXPECT_EQ(server.requestsTo(devserver::VERSION_PATH).size(), 10u);
        if (failures == 9) {
            EXPECT_NE(game(), nullptr);
        } else {
            EXPECT_EQ(game(), nullptr);
            EXPECT_EQ(status(), VersionPage::TEXT_CHECK_FAILED);
        }
    }
}

// A reply that is no version file counts as a failed fetch: ten of them end the check.
TEST_F(StartupTest, VersionFileThatIsNotAnObjectEndsInTheFailureText) {
    // An array, an object whose size is beyond the range of a double, and a bare number. All three
    // arrive as successful replies, so it is the content that causes the further tries.
    for (const char* body : {"[1,2,3]", R"({"version":[{"path":"a","size":1e999}]})", "42"}) {
        SCOPED_TRACE(body);
        server.clearRequests();
        server.setText(devserver::VERSION_PATH, body, "application/json");
        launch();
        ASSERT_TRUE(runToGameOrStop());
        EXPECT_EQ(game(), nullptr);
        EXPECT_EQ(server.requestsTo(devserver::VERSION_PATH).size(), 10u);
        EXPECT_EQ(status(), VersionPage::TEXT_CHECK_FAILED);
    }
}

TEST_F(StartupTest, FailedEntranceStopsWithTheBuildsText) {
    devserver::failEntrance(server);
    launch();
    ASSERT_TRUE(runToGameOrStop());
    EXPECT_EQ(status(), VersionPage::TEXT_CONFIG_FAILED);
    // The start stops at the entrance, before the version check makes its first request.
    EXPECT_TRUE(server.requestsTo(devserver::VERSION_PATH).empty());
}

TEST_F(StartupTest, AppStoreBuildShowsTheCollectedErrorOverTheWholeScreen) {
    devserver::failEntrance(server);
    launch(VersionPage::APP_STORE_FLAG);
    ASSERT_TRUE(runToGameOrStop());
    EXPECT_EQ(page()->state(), State::Stopped);
    // This build shows another text than the fixed one, so the test asks only that it differs and
    // is not empty.
    EXPECT_NE(status(), VersionPage::TEXT_CONFIG_FAILED);
    EXPECT_FALSE(status().empty());
    EXPECT_FLOAT_EQ(page()->statusLine()->boxHeight(), float(launcher->stage().stageHeight()));
}

TEST_F(StartupTest, TestVersionFileWhenTheDebugSettingIsOn) {
    // Written before the launch, so the setting is in place when the start reads its local
    // settings.
    writeFile(storage() / LocalParams::FILE_NAME, R"({"debuger":1})");
    launch();
    ASSERT_TRUE(runToGameOrStop());
    // The pack has no test version file: every one of the ten fetches goes there and fails.
    EXPECT_EQ(server.requestsTo(devserver::TEST_VERSION_PATH).size(), 10u);
    EXPECT_TRUE(server.requestsTo(devserver::VERSION_PATH).empty());
    EXPECT_EQ(status(), VersionPage::TEXT_CHECK_FAILED);
}

// Without its file the main module loads only where a debug build already holds its Game.
TEST_F(StartupTest, MissingMainModuleStopsWithItsText) {
    fs::remove(dir / "app/andResources/TolvaneMain.module");
    // The pack is replaced as well, so that extraction cannot bring the removed module into
    // storage.
    writeZip(dir / "app" / "andResources.zip", {{"andResources/readme.txt", "no modules here"}});
    for (const bool debugHoldingGame : {false, true}) {
        SCOPED_TRACE(debugHoldingGame);
        launch(0, false, debugHoldingGame);
        if (debugHoldingGame) {
            // This has to follow launch(), which clears the class registry.
            ASSERT_TRUE(engine::app::ClassRegistry::instance().loadModule("TolvaneMain"));
        }
        // Waits for the text itself and not for the Stopped state, which runToGameOrStop would
        // look for.
        ASSERT_TRUE(runUntil([this] {
            return game() || (page() && page()->statusText() == client::welcome::Welcome::TEXT_MAIN_FAILED);
        }));
        EXPECT_EQ(game() != nullptr, debugHoldingGame);
    }
}

// While the package is announced with an address, the screen offers only OK and the game does not
// start. A web address is opened at each tap; a file address is not opened at all.
TEST_F(StartupTest, NewPackageWithAnAddressKeepsThePlayerOnTheScreen) {
    struct Case {
        std::string address;
        bool opened;
    };
    for (const Case& c : {Case{"https://example.org/get?pkg=1", true}, Case{"file:///etc/passwd", false}}) {
        SCOPED_TRACE(c.address);
        launchedUrls.clear();
        devserver::announceNewPackage(server, TOLVANE_DEVPACK_DIR, "99.0.0", c.address);
        launch();
        // Tapped once shown (the screen waits for its pictures).
        ASSERT_TRUE(runUntil([this] { return page() && page()->popupShowing() && page()->visible(); }));
        EXPECT_EQ(page()->downloadUrl(), c.address);
        EXPECT_EQ(page()->cancelButton(), nullptr);
        auto& stage = launcher->stage();
        // Lays the stage out first, since the bounds read below depend on it.
        engine::testing::validateAll(stage);
        // The one button centred; the status line over the stage width at the bottom, two lines high.
        const auto okBounds = page()->okButton()->boundsIn(nullptr);
        EXPECT_NEAR(okBounds.x + okBounds.width / 2, float(stage.stageWidth()) / 2, 0.01);
        EXPECT_NEAR(page()->statusLine()->y() + page()->statusLine()->boxHeight(), float(stage.stageHeight()), 0.01);
        EXPECT_GE(page()->statusLine()->boxHeight(), float(2 * client::FontSize::H2()));
        EXPECT_NEAR(page()->statusLine()->boxWidth(), float(stage.stageWidth()), 0.01);
        // The second tap shows that the window stays up and its button still works after the
        // first: two addresses recorded for the web case, none for the other.
        for (int i = 0; i < 2; ++i) {
            engine::testing::validateAll(stage);
            ASSERT_TRUE(engine::testing::tap(stage, *page()->okButton()));
            app->step(0.016);
        }
        EXPECT_EQ(launchedUrls.size(), c.opened ? 2u : 0u);
        EXPECT_EQ(page()->state(), State::NewPackage);
        EXPECT_EQ(game(), nullptr);
    }
}

// Both answers lead on to the game; they differ in whether the announced version file ends up in
// storage.
TEST_F(StartupTest, NewPackageWithoutAnAddressOffersUpdateOrCancel) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "ok" : "cancel");
        // Without this the file stored by the OK round would still be there in the cancel round.
        fs::remove(storage() / "version.json");
        devserver::announceNewPackage(server, TOLVANE_DEVPACK_DIR, "0.0.1", "");
        launch();
        // Tapped once shown (the screen waits for its pictures).
        ASSERT_TRUE(runUntil([this] { return page() && page()->popupShowing() && page()->visible(); }));
        ASSERT_NE(page()->cancelButton(), nullptr);
        auto& stage = launcher->stage();
        engine::testing::validateAll(stage);
        if (ok) {
            // Cancel left of the centre line and OK right of it, 30 layout pixels from it, on one line.
            const float centre = float(stage.stageWidth()) / 2;
            const float gap = 30 * float(client::utils::Constants::uiScale());
            const auto okBounds = page()->okButton()->boundsIn(nullptr);
            const auto cancelBounds = page()->cancelButton()->boundsIn(nullptr);
            EXPECT_NEAR(okBounds.x, centre + gap, 0.01);
            // The formula uses OK's width for Cancel as well. On a stage 640 wide with scale 1 and
            // buttons 100 wide, OK starts at 350 and Cancel at 190, so Cancel ends at 290, 30 from
            // the centre line at 320.
            EXPECT_NEAR(cancelBounds.x, centre - gap - okBounds.width, 0.01);
            EXPECT_NEAR(cancelBounds.y, okBounds.y, 0.01);
        }
        ASSERT_TRUE(engine::testing::tap(stage, ok ? *page()->okButton() : *page()->cancelButton()));
        ASSERT_TRUE(runToGameOrStop());
        EXPECT_NE(game(), nullptr);
        if (ok) {
            // The update step stores the fetched file exactly as it came.
            nlohmann::json sent =
                nlohmann::json::parse(readFile(fs::path(TOLVANE_DEVPACK_DIR) / "static/version.json"));
            // Rebuilds the announced file from the pack's own by setting the same two fields.
            // nlohmann::json keeps object keys sorted and dump() adds no spaces, so the text can
            // be compared byte for byte.
            sent["versionNumber"] = "0.0.1";
            sent["downloadUrl"] = "";
            EXPECT_EQ(readFile(storage() / "version.json"), sent.dump());
        } else {
            // Holds both when the file is missing and when it is there without that field.
            EXPECT_EQ(readFile(storage() / "version.json").find("versionNumber"), std::string::npos);
        }
        // Takes the announcement away, so the next round sets up its own.
        server.removeRoute(devserver::VERSION_PATH);
    }
}

TEST_F(StartupTest, BackKeyOnTheGameRootAsksToExit) {
    launch();
    // Describes the device as an Android phone before the first frame runs.
    app->device().setFacts({326, "Android", "aarch64", "Phone"});
    ASSERT_TRUE(runToGameOrStop());
    ASSERT_NE(game(), nullptr);
    // Emitted directly, and the exit window is expected at once, without a frame between.
    app->keyDown.emit(engine::app::Application::BACK_KEY_CODE);
    ASSERT_NE(game()->exitWindow(), nullptr);
    EXPECT_EQ(game()->exitWindow()->text(), client::Game::EXIT_TEXT);
    engine::testing::validateAll(launcher->stage());
    ASSERT_TRUE(engine::testing::tap(launcher->stage(), *game()->exitWindow()->okButton()));
    // The OK tap only marks the app as quitting; the objects stay alive until TearDown.
    EXPECT_TRUE(app->quitting());
}

}  // namespace
