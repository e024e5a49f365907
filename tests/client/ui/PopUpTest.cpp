/*
 * Exercises the pop-up manager through small windows that record when they are built. Windows are
 * handed over as unique_ptr, either to be shown at once by addPopUp or to wait in a queue that
 * closing a window or calling popDelay draws from. The tests also pin down how the busy overlay,
 * the pop-up layer and other stage children stack, and how windows are looked up and removed by
 * type. Work put off by the manager or a window runs in turn(), so checks on its results come
 * after that call.
 */
#include "client/ui/components/KLPopUpManager.h"

#include "UiFixture.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/PopUpManager.h"

namespace {

using client::ui::components::KLPopUpManager;
using client::ui::components::KLPopupWindow;
using client::ui::components::Loading;

// A window without atlases of its own: it builds as soon as it is shown.
struct Window : KLPopupWindow {
    explicit Window(std::string n, std::vector<std::string>* shown = nullptr) : name(std::move(n)), log(shown) {}
    // Records the moment the window is built rather than when it is created or queued, so the log
    // gives the order in which windows really came out.
    void configUI() override {
        configured = true;
        if (log) log->push_back(name);
    }
    std::string name;
    std::vector<std::string>* log;
    bool configured = false;
};
// This type and NamedWindow are siblings under Window: a search for one never matches the other,
// while a search for Window matches both.
struct OtherWindow : Window {
    using Window::Window;
};
struct NamedWindow : Window {
    using Window::Window;
};

class PopUpTest : public uitest::UiFixture {
protected:
    // Ownership passes to the manager, so the returned reference is good only until the window is
    // closed or removed.
    Window& open(std::unique_ptr<Window> w) {
        auto* added = KLPopUpManager::addPopUp(std::move(w));
        return *dynamic_cast<Window*>(added);
    }
    std::vector<Window*> openWindows() {
        std::vector<Window*> out;
        for (auto* p : KLPopUpManager::popUpLayer()->popUps()) out.push_back(dynamic_cast<Window*>(p));
        return out;
    }
    std::vector<std::string> shown;
};

TEST_F(PopUpTest, AddPopUpShowsTheBusyOverlayUntilTheWindowIsBuilt) {
    struct Slow : Window {
        using Window::Window;
        void initialize() override {
            // The atlas has to be named before the base initialize runs, so that the window has
            // something to wait for and stays unbuilt.
            addAtlas("ui_never");  // waits for an atlas that never comes
            KLPopupWindow::initialize();
        }
    };
    KLPopUpManager::addPopUp(std::make_unique<Slow>("slow"));
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_EQ(stage->getChildIndex(*Loading::instance()), stage->numChildren() - 1);  // above the pop-ups
    Loading::hideLoading();

    // Shown while a window is open, the overlay covers it, also when more goes on the stage.
    Window& under = open(std::make_unique<Window>("under"));
    Loading::showLoading();
    // A plain addChild would put the sprite last and so above the overlay; the index check shows
    // that the overlay is moved back to the end.
    stage->addChild(std::make_unique<engine::display::Sprite>());
    EXPECT_EQ(stage->getChildIndex(*Loading::instance()), stage->numChildren() - 1);
    engine::testing::validateAll(*stage);
    bool swallowed = false;
    // The touch may land on a child of the overlay, so the walk goes up through the parents until
    // it meets the overlay itself.
    for (engine::display::DisplayObject* hit = stage->hitTest({320, 480}); hit; hit = hit->parent())
        swallowed = swallowed || hit == Loading::instance();
    EXPECT_TRUE(swallowed);
    Loading::hideLoading();
    under.removeFromParent(true);

    Window& built = open(std::make_unique<Window>("w"));
    EXPECT_TRUE(built.configured);
    EXPECT_FALSE(Loading::isLoading());
    ASSERT_NE(built.titleField(), nullptr);
    EXPECT_FLOAT_EQ(built.x(), (640 - built.cWidth()) / 2);  // centred by its reported size
}

TEST_F(PopUpTest, OverlayShownBeforeThePopUpLayerExistsStaysOnTop) {
    KLPopUpManager::resetForTests();
    Loading::showLoading();
    // Asking for the layer creates it after the reset, so here it joins the stage later than the
    // overlay and must still end up below it.
    ASSERT_NE(KLPopUpManager::popUpLayer(), nullptr);  // made while the overlay shows
    stage->addChild(std::make_unique<engine::display::Sprite>());
    EXPECT_EQ(stage->getChildIndex(*Loading::instance()), stage->numChildren() - 1);
    // The sprite added last ends up under both: overlay on top, pop-up layer next, everything else
    // below.
    EXPECT_EQ(stage->getChildIndex(KLPopUpManager::popUpLayer()->layer()), stage->numChildren() - 2);
    Loading::hideLoading();
}

TEST_F(PopUpTest, DelayedWindowsComeOutNewestFirstAndToBottomOnesLast) {
    Window& current = open(std::make_unique<Window>("current", &shown));
    KLPopUpManager::addDelayPop(std::make_unique<Window>("a", &shown));
    KLPopUpManager::addDelayPop(std::make_unique<Window>("b", &shown));
    // The true flag puts "c" behind the windows already waiting, so it comes out after "a"
    // although it was queued last.
    KLPopUpManager::addDelayPop(std::make_unique<Window>("c", &shown), true);
    EXPECT_EQ(shown, (std::vector<std::string>{"current"}));
    current.closeWindow();
    // Closing does not bring out the next window by itself; that is checked only after a turn.
    // Each close and turn releases one window: "b", then "a", then "c".
    turn();
    EXPECT_EQ(shown.back(), "b");
    openWindows().front()->closeWindow();
    turn();
    EXPECT_EQ(shown.back(), "a");
    openWindows().front()->closeWindow();
    turn();
    EXPECT_EQ(shown, (std::vector<std::string>{"current", "b", "a", "c"}));
    EXPECT_FALSE(Loading::isLoading());
    openWindows().front()->closeWindow();
    EXPECT_TRUE(openWindows().empty());
}

TEST_F(PopUpTest, PopDelayWithNothingQueuedDoesNothing) {
    KLPopUpManager::popDelay();
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(KLPopUpManager::popUpLayer()->popUpCount(), 0u);
}

TEST_F(PopUpTest, RemovingByClassFindsEveryMatch) {
    open(std::make_unique<OtherWindow>("o1"));
    Window& keep = open(std::make_unique<NamedWindow>("keep"));
    open(std::make_unique<OtherWindow>("o2"));
    open(std::make_unique<Window>("o3"));
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<NamedWindow>()->name, "keep");
    // Several windows match Window, and the one opened first is returned.
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<Window>()->name, "o1");  // subclasses count
    // Here "o1" lies before the kept window and "o2" and "o3" lie side by side after it, so a
    // removal that skipped the neighbour of a removed window would leave one behind.
    KLPopUpManager::removePopUpExceptClassName<NamedWindow>();
    EXPECT_EQ(openWindows(), (std::vector<Window*>{&keep}));
    // Only the window's own overlay remains below it.
    EXPECT_EQ(KLPopUpManager::popUpLayer()->layer().numChildren(), 2);
    Window& other = open(std::make_unique<OtherWindow>("o4"));
    KLPopUpManager::removePopUpByClassName<NamedWindow>();
    EXPECT_EQ(openWindows(), (std::vector<Window*>{&other}));
}

TEST_F(PopUpTest, DefaultSizesFollowTheLayoutScale) {
    using client::utils::Constants;
    writeAtlas("ui_popupwindow", {"popup_bg", "contentSkin"});
    uitest::Probe& owner = stage->addChild(std::make_unique<uitest::Probe>(std::vector<std::string>{"ui_popupwindow"}));
    // The atlas is read during this turn and can be fetched only afterwards; it must be in GameUI
    // before a window opens and takes its skins from it.
    turn();
    client::ui::GameUI::atlas_popupwindow() = owner.getAtlas("ui_popupwindow");
    struct Case {
        int stageWidth, stageHeight;
        float width, height, panelWidth;
    };
    // The second stage is twice the first in both directions, so every expected size doubles: 630
    // by 874 becomes 1260 by 1748, and the panel goes from 570 to 1140.
    for (const Case& c : {Case{640, 960, 630, 874, 570}, Case{1280, 1920, 1260, 1748, 1140}}) {
        SCOPED_TRACE(c.stageWidth);
        Constants::StageWidth = c.stageWidth;
        Constants::StageHeight = c.stageHeight;
        // The ratio is derived from the two stage sizes, so it is refreshed after both are set and
        // before the window is made.
        Constants::refreshRatioScreen();
        Window& w = open(std::make_unique<Window>("w"));
        EXPECT_FLOAT_EQ(w.cWidth(), c.width);
        EXPECT_FLOAT_EQ(w.cHeight(), c.height);
        ASSERT_NE(w.huaWen(), nullptr);
        EXPECT_FLOAT_EQ(w.huaWen()->width(), c.panelWidth);
        w.closeWindow();
    }
}

TEST_F(PopUpTest, TitleIgnoresEmptyTextAndBlackIsAColour) {
    Window& w = open(std::make_unique<Window>("w"));
    w.setTitle("任务");
    w.setTitle("");
    EXPECT_EQ(w.titleField()->text(), "任务");
    // Zero is a real colour value here and must be applied, not taken to mean that no colour was
    // given.
    w.setTitleColor(0);
    EXPECT_EQ(w.titleField()->color(), 0u);
}

TEST_F(PopUpTest, WindowClosingItselfFromItsOwnCallIsSafe) {
    Window& w = open(std::make_unique<Window>("w"));
    // The window is destroyed during the turn, which leaves w dangling; the NodeRef turns false
    // instead and can still be tested.
    engine::core::NodeRef<Window> ref(w);
    w.callater([&w] { w.closeWindow(); });
    turn();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(openWindows().empty());
}

TEST_F(PopUpTest, QueuedWindowAfterTheStageIsGoneIsDroppedQuietly) {
    KLPopUpManager::addDelayPop(std::make_unique<Window>("late", &shown));
    stage.reset();
    // With no stage to show it on, the window still leaves the queue and is never built, so the
    // log stays empty and the count drops to 0.
    KLPopUpManager::popDelay();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(KLPopUpManager::delayCount(), 0u);
}

}  // namespace
