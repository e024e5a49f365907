#include "client/ui/displays/guide/GuideManager.h"

#include "../../UiFixture.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/common/DataPersistenceServer.h"
#include "client/ui/displays/guide/GameGuide.h"
#include "engine/codec/Json.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Trace.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEventType.h"

namespace {

using client::ui::displays::guide::GameGuide;
using client::ui::displays::guide::GuideManager;
using Json = engine::codec::Json;

// A screen that owns one tutorial step on one button, as the game's screens do: once the
// button is laid out it asks whether the step is due and offers it on the button's centre,
// with a finish action that does what the button does.
class StepScreen : public client::ui::components::VJBaseControl {
public:
    StepScreen(int step, int text, int arrow = GameGuide::UP) : _step(step), _text(text), _arrow(arrow) {}
    int pressed = 0;
    engine::ui::Button* button = nullptr;

    void offer() {
        GuideManager& guide = GuideManager::getInstance();
        if (!guide.isNeedGuide(_step)) return;
        const auto centre = engine::testing::stageCentre(*button);
        guide.showGuide(
            _step, _text, centre.x, centre.y, [this] { press(); }, 1, _arrow);
    }

protected:
    void initialize() override {
        auto b = std::make_unique<engine::ui::Button>();
        b->setSize(120, 60);
        b->setX(260);
        b->setY(700);
        button = &addChild(std::move(b));
        _subscriptions +=
            button->addEventListener(engine::ui::UiEventType::TRIGGERED, [this](engine::core::Event&) { press(); });
        callater([this] { offer(); });
    }

private:
    void press() { ++pressed; }
    int _step, _text, _arrow;
    engine::core::Subscriptions _subscriptions;
};

class GuideTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        writeAtlas("ui_guide2", {"npc", "text_skin", "circle", "arrow"});
    }
    GuideManager& guide() { return GuideManager::getInstance(); }
    // A user-data reply as the player listener keeps it: stored, and its map made the user data.
    void storeUserData(const Json& config) {
        auto reply = std::make_shared<Json>(Json{{"config", config}});
        client::croe::GameHandle::getInstance().data().saveClintData("UserData", reply);
        client::ui::common::DataPersistenceServer::onInit(reply);
    }
    GameGuide* overlay() { return guide().gameGuide(); }
};

TEST_F(GuideTest, StepsAreDueStrictlyInOrderFromTheStoredFlags) {
    EXPECT_FALSE(guide().isNeedGuide(0));  // nothing before the progress has arrived
    EXPECT_FALSE(guide().isFinished());
    struct Case {
        const char* stored;
        std::vector<int> due;
        bool finished;
    };
    const std::vector<Case> cases = {
        {"0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", {0}, false},
        {"1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", {2}, false},
        // Shorter than the steps: the missing flags read as not done, and the last stored
        // flag decides whether the tutorial is over.
        {"1,1,1", {3}, true},
        // Each step looks only at the one before it.
        {"1,0,1", {1, 3}, true},
        {"1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", {}, true},
        {"1,x,0", {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        storeUserData({{"guideInfo", c.stored}});
        guide().onUserData();
        std::vector<int> due;
        for (int step = -1; step <= GuideManager::STEP_COUNT; ++step)
            if (guide().isNeedGuide(step)) due.push_back(step);
        EXPECT_EQ(due, c.due);
        EXPECT_EQ(guide().isFinished(), c.finished);
    }
}

TEST_F(GuideTest, ANewPlayerStartsFromTwentyOneZerosWhateverWasStoredBefore) {
    storeUserData({{"guideInfo", "1,1,1"}});
    guide().onUserData();
    storeUserData(Json::object());
    guide().onCreatePlayerSuccess();
    EXPECT_EQ(guide().guideInfoText(), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_TRUE(guide().isNeedGuide(0));
    // Once started, a reply without a progress changes nothing.
    guide().onUserData();
    EXPECT_TRUE(guide().isNeedGuide(0));
}

// A stored progress past the bounds is refused with a trace: a started tutorial keeps its
// flags, a new start begins at step 0, and what goes back to the server stays small.
TEST_F(GuideTest, AnOversizedProgressIsRefusedAndTheFlagsAreKept) {
    using client::ui::common::DataPersistenceServer;
    std::string flags65;
    for (int i = 0; i < GuideManager::MAX_FLAGS + 1; ++i) flags65 += i ? ",1" : "1";
    const std::string hostile[] = {std::string(1000000, ','), flags65,
                                   std::string(GuideManager::MAX_FLAGS_TEXT + 1, '1'),
                                   std::string(DataPersistenceServer::MAX_MAP_BYTES, '0')};
    std::vector<std::string> traces;
    auto previous = engine::core::Trace::setSink([&](const std::string& line) { traces.push_back(line); });
    for (const std::string& stored : hostile) {
        SCOPED_TRACE(stored.size());
        storeUserData({{"guideInfo", "1,1,0"}});
        guide().onCreatePlayerSuccess();
        traces.clear();
        storeUserData({{"guideInfo", stored}, {"other", "x"}});
        guide().onUserData();
        EXPECT_EQ(guide().guideInfoText(), "1,1,0");
        EXPECT_TRUE(guide().isNeedGuide(2));
        EXPECT_FALSE(traces.empty());

        guide().onCreatePlayerSuccess();  // a start that reads the oversized progress
        EXPECT_EQ(guide().guideInfoText(), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
        guide().finishOneGuide(0);
        EXPECT_LT(engine::codec::dumpJson(DataPersistenceServer::map()).size(), 1024u);
    }
    engine::core::Trace::setSink(previous);
    EXPECT_FALSE(DataPersistenceServer::setKeyValue("big", std::string(DataPersistenceServer::MAX_MAP_BYTES, 'x')));
    EXPECT_FALSE(DataPersistenceServer::getValueForKey("big"));
    EXPECT_TRUE(DataPersistenceServer::setKeyValue("small", "y"));
}

TEST_F(GuideTest, ATapOnTheCircleFinishesTheStepAndRunsTheScreensAction) {
    guide().onCreatePlayerSuccess();
    auto& screen = stage->addChild(std::make_unique<StepScreen>(0, 0));
    turns(3);
    GameGuide* shown = overlay();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->circle(), nullptr);
    EXPECT_EQ(shown->text()->text(), GuideManager::guideSaid(0));
    // Centred on the button, and nothing under the dim layer can be used.
    const auto centre = engine::testing::stageCentre(*screen.button);
    EXPECT_FLOAT_EQ(shown->circle()->x(), centre.x);
    EXPECT_FLOAT_EQ(shown->circle()->y(), centre.y);
    engine::testing::tapAt(*stage, {centre.x + 50, centre.y});
    EXPECT_EQ(screen.pressed, 0);
    EXPECT_NE(overlay(), nullptr);

    engine::testing::tapAt(*stage, centre);
    EXPECT_EQ(screen.pressed, 1);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(guide().guideInfoText().substr(0, 4), "1,0,");
    EXPECT_FALSE(guide().isNeedGuide(0));  // a done step is never offered again
    EXPECT_TRUE(guide().isNeedGuide(1));
    turn();
    EXPECT_EQ(stage->numChildren(), 1);  // the overlay left the stage
    screen.offer();
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(GuideTest, ShowingAStepTwiceLeavesOneOverlayAndHidingKeepsTheStepDue) {
    guide().onCreatePlayerSuccess();
    int finished = 0;
    guide().showGuide(0, 0, 100, 100, [&] { ++finished; });
    guide().showGuide(0, 1, 200, 200, [&] { finished += 10; });
    turns(2);
    int overlays = 0;
    for (int i = 0; i < stage->numChildren(); ++i)
        if (dynamic_cast<GameGuide*>(stage->getChildAt(i))) ++overlays;
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(overlay()->text()->text(), GuideManager::guideSaid(1));
    guide().hideGuide();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(guide().isNeedGuide(0));
    EXPECT_EQ(finished, 0);
    // The action of the step shown last stays for the next finish.
    guide().finishOneGuide(0);
    EXPECT_EQ(finished, 10);
    guide().finishOneGuide(GuideManager::STEP_COUNT);  // no such step: the progress keeps its size
    EXPECT_EQ(guide().guideInfo().size(), std::size_t(GuideManager::STEP_COUNT));
}

TEST_F(GuideTest, CircleTurnsEveryFrameAndArrowBouncesAlongItsAxis) {
    guide().onCreatePlayerSuccess();
    guide().showGuide(0, 0, 320, 480, {});
    turn();
    GameGuide* shown = overlay();
    ASSERT_NE(shown, nullptr);
    const float start = shown->circle()->rotation();
    engine::testing::advanceFrames(*stage, 3, 1.0 / 30);
    EXPECT_NEAR(shown->circle()->rotation() - start, 0.3f, 1e-5);
    // 0.8 s up by 40, 0.8 s back.
    stage->advanceTime(0.4 - 3.0 / 30 - 1.0 / 60);
    EXPECT_NEAR(shown->arrow()->picture()->y(), -20, 0.01);
    stage->advanceTime(0.8);
    EXPECT_NEAR(shown->arrow()->picture()->y(), -20, 0.01);
    stage->advanceTime(0.4);
    EXPECT_NEAR(shown->arrow()->picture()->y(), 0, 0.01);
    const std::size_t animated = stage->juggler().size();
    guide().hideGuide();
    turn();
    EXPECT_EQ(stage->juggler().size(), animated - 2);
}

TEST_F(GuideTest, ArrowPointsAtTheCircleFromEachSide) {
    guide().onCreatePlayerSuccess();
    using Bounds = engine::display::Rectangle;
    struct Case {
        int direction;
        bool (*onItsSide)(const Bounds&);
    };
    const Case cases[] = {
        {GameGuide::UP, [](const Bounds& b) { return b.y + b.height <= 480; }},
        {GameGuide::DOWN, [](const Bounds& b) { return b.y >= 480; }},
        {GameGuide::LEFT, [](const Bounds& b) { return b.x + b.width <= 320; }},
        {GameGuide::RIGHT, [](const Bounds& b) { return b.x >= 320; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        guide().showGuide(0, 0, 320, 480, {}, 1, c.direction);
        turn();
        EXPECT_TRUE(c.onItsSide(overlay()->arrow()->bounds()));
    }
}

TEST_F(GuideTest, TheCharactersPlaceIsGivenInDesignPixelsOnAStageOfAnyScale) {
    // A stage of 480 x 1200: the layout scale is 0.75.
    client::utils::Constants::StageWidth = 480;
    client::utils::Constants::StageHeight = 1200;
    client::utils::Constants::refreshRatioScreen();
    guide().onCreatePlayerSuccess();
    guide().showGuide(0, 0, 240, 600, {}, 1, GameGuide::DOWN, 200, 100);
    turn();
    ASSERT_NE(overlay()->npc(), nullptr);
    const engine::display::Rectangle npc = overlay()->npc()->bounds();
    EXPECT_NEAR(npc.x, 150, 0.5);
    EXPECT_NEAR(npc.y, 75, 0.5);
}

}  // namespace
