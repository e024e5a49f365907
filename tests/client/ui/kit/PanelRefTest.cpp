/*
 * Checks a handle that shows a panel on a parent or as a pop-up, and reads null as soon as the
 * panel is closed or taken away. The tests open a small panel of two parts through the handle,
 * remove it by different routes, then compare the handle with what the screen or the pop-up layer
 * still holds.
 */
#include "client/ui/kit/PanelRef.h"

#include "../UiFixture.h"
#include "client/ui/kit/Builder.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"
#include "engine/ui/PopUpManager.h"

namespace {

using client::ui::components::KLPopUpManager;
using client::ui::kit::Builder;
using client::ui::kit::Panel;
using client::ui::kit::PanelRef;

// A panel of two parts, reached through it.
struct Notice : Panel {
    explicit Notice(engine::core::Subscriptions& subscriptions) {
        // The parts are built onto the panel itself, so they go when it goes; the two pointers
        // below are only borrowed.
        const Builder build(*this, nullptr, subscriptions);
        title = &build.text("title", {0, 0, 100, 20}, {});
        ok = &build.button("btn_ok", 0, 30, {});
    }
    engine::display::TextField* title;
    engine::ui::Button* ok;
};

class PanelRefTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        screen = &stage->addChild(std::make_unique<engine::display::Sprite>());
    }
    std::unique_ptr<Notice> notice() { return std::make_unique<Notice>(subscriptions); }

    engine::display::Sprite* screen = nullptr;
    engine::core::Subscriptions subscriptions;
};

TEST_F(PanelRefTest, APanelGoesWithAllItsPartsInOneCallAndItsHandleReadsNullAtOnce) {
    PanelRef<Notice> panel;
    Notice& shown = panel.open(*screen, notice());
    // Watches the text without owning it, so its end can be seen after the panel is closed.
    engine::core::NodeRef<engine::display::TextField> title(shown.title);
    EXPECT_EQ(panel.get(), &shown);
    EXPECT_EQ(screen->numChildren(), 1);

    panel.close();
    EXPECT_EQ(panel.get(), nullptr);
    EXPECT_EQ(screen->numChildren(), 0);
    // The handle and the screen are clear at once, but the parts are only checked after a turn has
    // passed.
    turn();
    EXPECT_FALSE(title);
    panel.close();  // closing again does nothing
}

TEST_F(PanelRefTest, AHandleReadsNullWhenSomeoneElseTookThePanelAway) {
    for (bool dispose : {true, false}) {
        PanelRef<Notice> panel;
        Notice& shown = panel.open(*screen, notice());
        // With true the panel is disposed of and null comes back; with false the caller becomes
        // its owner. The handle must read null in both cases, even though the panel is still alive
        // in the second.
        auto taken = shown.removeFromParent(dispose);
        EXPECT_EQ(panel.get(), nullptr);
        panel.close();
        EXPECT_EQ(taken == nullptr, dispose);
    }
}

TEST_F(PanelRefTest, OpeningAgainClosesThePanelShownBefore) {
    PanelRef<Notice> panel;
    panel.open(*screen, notice());
    Notice& second = panel.open(*screen, notice());
    EXPECT_EQ(screen->numChildren(), 1);
    // The one child left must be the second panel, not merely some panel.
    EXPECT_EQ(screen->getChildAt(0), &second);
}

TEST_F(PanelRefTest, AsAPopUpItIsShownAndRemovedAsOne) {
    PanelRef<Notice> panel;
    Notice* shown = panel.popUp(notice());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(KLPopUpManager::popUpLayer()->isPopUp(*shown));
    EXPECT_FALSE(client::ui::components::Loading::isLoading());  // a panel comes built

    panel.close();
    EXPECT_EQ(panel.get(), nullptr);
    EXPECT_TRUE(KLPopUpManager::popUpLayer()->popUps().empty());
}

}  // namespace
