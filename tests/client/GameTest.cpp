/*
 * Drives a Game on a headless Application and checks how it answers the back key, the exit
 * question and going to the background. Tests send key and activation signals through the
 * application, and the game answers by closing queued panels, opening its exit window or passing
 * the question to the channel platform. The fixture builds session, application, hooks and stage
 * in that order, and a test then calls start() to put the game on the stage. Platform flag,
 * session and return queue are reached through globals, so teardown has to clear what a test set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "client/Game.h"
#include "client/common/GameSetting.h"
#include "client/croe/GameHandle.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/platforms/PlatformConfig.h"
#include "client/platforms/PlatformConstants.h"
#include "client/platforms/Platform_UC.h"
#include "client/ui/common/IReturnable.h"
#include "client/ui/common/ReturnPanelHandler.h"
#include "client/utils/AppContext.h"
#include "client/utils/Constants.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/display/Stage.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalChannelSdk.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/Button.h"
#include "support/ScopedSession.h"

namespace {

using client::Game;
using client::croe::GameHandle;
using client::platforms::PlatformConstants;
using client::ui::common::ReturnPanelHandler;
constexpr int BACK = engine::app::Application::BACK_KEY_CODE;

// Joins the return queue as it is built and writes its id to the shared log when asked to close,
// so the log shows the order of closing. The log is held by reference and must outlive the panel.
struct Panel : client::ui::common::IReturnable {
    Panel(int panelId, std::vector<int>& closedLog) : id(panelId), closed(closedLog) {
        ReturnPanelHandler::inst().addToQueue(*this);
    }
    void returnToLastPnl() override { closed.push_back(id); }
    int id;
    std::vector<int>& closed;
};

class GameTest : public ::testing::Test {
protected:
    // An optional, so that TearDown can end the session at a chosen point, before the application
    // goes.
    std::optional<testsupport::ScopedSession> session{std::in_place};
    void SetUp() override {
        engine::app::AppOptions options;
        options.headless = true;
        app = std::make_unique<engine::app::Application>(options, std::make_unique<engine::app::ManualClock>());
        ASSERT_TRUE(app->ok());
        // An Android phone: the exit question depends on these facts, and the desktop facts set in
        // a later test bring no window.
        app->device().setFacts({326, "Android", "aarch64", "Phone"});
        client::utils::AppContext::setApp(app.get());
        // The second hook reads busy at the time of the call, so a test can flip the flag after
        // the game has started.
        GameHandle::getInstance().setHooks({[] { return nullptr; }, [this] { return busy; }, {}, {}});
        stage = std::make_unique<engine::display::Stage>(640, 960);
    }
    void TearDown() override {
        // The stage owns the game and goes first, while session and application still exist; the
        // application goes last.
        stage.reset();
        session.reset();
        // The flag is static and would otherwise carry over into the next test.
        PlatformConstants::platformFlag = 0;
        app.reset();
    }
    // The stage takes ownership and game only points at the new object, so a test that removes its
    // game calls start() again before using the pointer.
    Game& start() {
        game = &stage->addChild(std::make_unique<Game>());
        return *game;
    }
    void back() { app->keyDown.emit(BACK); }
    // A failed ASSERT leaves only this helper, not the calling test.
    void tap(engine::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        engine::testing::validateAll(*stage);
        ASSERT_TRUE(engine::testing::tap(*stage, *button));
        app->step(0.016);  // a closed window goes at the end of the frame
    }

    std::unique_ptr<engine::app::Application> app;
    std::unique_ptr<engine::display::Stage> stage;
    Game* game = nullptr;
    bool busy = false;
};

TEST_F(GameTest, BackKeyClosesPanelsNewestFirstThenAsksOnce) {
    std::vector<int> closed;
    Panel first(1, closed), second(2, closed);
    start();
    busy = true;
    back();  // the busy overlay shows: nothing at all
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(game->exitWindow(), nullptr);
    busy = false;
    // Each press closes one panel. The second one registered goes first, which gives the log 2, 1,
    // and no window opens while a panel is left.
    back();
    back();
    EXPECT_EQ(closed, (std::vector<int>{2, 1}));
    EXPECT_EQ(game->exitWindow(), nullptr);
    back();
    auto* window = game->exitWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), Game::EXIT_TITLE);
    EXPECT_EQ(window->text(), Game::EXIT_TEXT);
    const int children = game->numChildren();
    back();  // no second window
    EXPECT_EQ(game->numChildren(), children);
    // Declining closes the window without quitting, and the next press can ask again.
    tap(window->closeButton());
    EXPECT_EQ(game->exitWindow(), nullptr);
    EXPECT_FALSE(app->quitting());
    back();
    ASSERT_NE(game->exitWindow(), nullptr);
    tap(game->exitWindow()->okButton());
    EXPECT_TRUE(app->quitting());
}

TEST_F(GameTest, OtherKeysAndDesktopsDoNothing) {
    start();
    app->keyDown.emit(BACK + 1);
    EXPECT_EQ(game->exitWindow(), nullptr);
    // The facts change between two games, so the result holds whether they are read at the start
    // or at the key press.
    game->removeFromParent(true);
    app->step(0.016);
    app->device().setFacts({96, "Linux", "x86_64", "Desktop Linux"});
    start();
    back();
    EXPECT_EQ(game->exitWindow(), nullptr);
}

TEST_F(GameTest, ChannelBuildHandsTheQuestionToItsPlatform) {
    // A channel without an exit dialog of its own asks the game's question.
    PlatformConstants::platformFlag = PlatformConstants::PLATFORM_MI;
    start();
    back();
    EXPECT_NE(game->exitWindow(), nullptr);

    game->removeFromParent(true);
    app->step(0.016);
    // Drops the platform used in the first half before the flag names another one.
    client::platforms::PlatformConfig::reset();
    auto sdk = std::make_shared<engine::sdk::LocalChannelSdk>();
    PlatformConstants::platformFlag = PlatformConstants::PLATFORM_UC;
    client::platforms::PlatformConfig::setChannelServices(sdk, std::make_shared<engine::sdk::LocalAnalytics>());
    client::platforms::PlatformConfig::platform().platformInit();  // as the login page does
    sdk->deliver();
    start();
    // The SDK's own dialog asks instead; the app ends only when the player confirms there.
    sdk->setAnswer(engine::sdk::CALLBACK_EXIT, {engine::sdk::EXIT_CONFIRMED + 1, {}});
    back();
    sdk->deliver();
    EXPECT_EQ(game->exitWindow(), nullptr);
    auto names = sdk->callNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "exitSdk"), names.end());
    EXPECT_FALSE(app->quitting());
    // The answer one above EXIT_CONFIRMED left the application running; only the exact code ends
    // it here.
    sdk->setAnswer(engine::sdk::CALLBACK_EXIT, {engine::sdk::EXIT_CONFIRMED, {}});
    back();
    sdk->deliver();
    EXPECT_EQ(game->exitWindow(), nullptr);
    EXPECT_TRUE(app->quitting());
}

TEST_F(GameTest, BackgroundSilencesTheMusicAndForegroundRestoresIt) {
    auto& setting = client::common::GameSetting::getInstance();
    setting.bgm_volumn(0.4);
    start();
    app->deactivate.emit();
    EXPECT_EQ(setting.bgm_volumn(), 0);
    // The volume comes back as 1, not as the 0.4 set before going to the background.
    app->activate.emit();
    EXPECT_EQ(setting.bgm_volumn(), 1);
    // A level other than 1 shows whether the next activation still writes: 0.5 would turn into 1.
    setting.bgm_volumn(0.5);
    app->activate.emit();  // no listener between deactivations
    EXPECT_EQ(setting.bgm_volumn(), 0.5);
}

}  // namespace
