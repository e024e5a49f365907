// The tutorial steps that the bottom bar and the home menu offer: which one shows for which
// stored progress, where its circle stands, and what a tap on the circle opens.
#include "HomeFixture.h"
#include "support/GuideProgress.h"
#include "client/ui/common/DataPersistenceServer.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/displays/bottom/BottomView.h"
#include "client/ui/displays/bottom/BtnBottomMenuItem.h"
#include "client/ui/displays/bottom/IndexBottomView.h"
#include "client/ui/displays/guide/GameGuide.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/kit/Builder.h"

#include "client/ui/kit/StagePixels.h"
namespace home {
namespace {

using client::ui::displays::bottom::BottomView;
using client::ui::displays::bottom::IndexBottomView;
using client::ui::displays::guide::GameGuide;
using client::ui::displays::guide::GuideManager;

class BottomGuideTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        writeAtlas("ui_guide2", {"npc", "text_skin", "circle", "arrow"});
        login(10);
        go("01");
        turns(3);
    }
    static GuideManager& guide() { return GuideManager::getInstance(); }
    GameGuide* overlay() { return guide().gameGuide(); }

    static void storeProgress(int done) { testsupport::storeGuideProgress(done); }
    // The overlay shows the step with its text, its circle on the anchor's centre.
    void expectStepOn(int step, int text, const client::ui::components::KLButton& anchor) {
        turns(2);
        GameGuide* shown = overlay();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->step(), step);
        EXPECT_EQ(shown->text()->text(), GuideManager::guideSaid(text));
        ASSERT_NE(shown->circle(), nullptr);
        // The middle of the size the button reports, which for the bar's buttons is their row's.
        const auto centre = anchor.localToGlobal({anchor.cWidth() / 2, anchor.cHeight() / 2});
        EXPECT_TRUE(anchor.boundsIn(nullptr).contains(centre));
        EXPECT_FLOAT_EQ(shown->circle()->x(), centre.x);
        EXPECT_FLOAT_EQ(shown->circle()->y(), centre.y);
        EXPECT_FLOAT_EQ(shown->circle()->scaleX(), 1);
    }
    // Taps the circle, then lets the progress save that it sends come back: the loading cover
    // of a command in flight lies over everything.
    void tapCircle() {
        ASSERT_NE(overlay(), nullptr);
        engine::testing::tapAt(*stage, {overlay()->circle()->x(), overlay()->circle()->y()});
        testsupport::pumpUntil(client::croe::loading::URLLoaderManage::instance().httpClient(), [] {
            for (const auto& loader : client::croe::loading::URLLoaderManage::instance().loaders())
                if (loader->loading) return false;
            return true;
        });
        turns(3);
    }
};

TEST_F(BottomGuideTest, ANewPlayerIsFirstShownTheMissionsButton) {
    guide().onCreatePlayerSuccess();
    expectStepOn(0, 0, *bar().missionsButton());
}

TEST_F(BottomGuideTest, TheBarOffersItsDueStepAndTheCircleOpensThatButtonsPage) {
    struct Case {
        int done;  // steps finished before
        int text;
        client::ui::displays::bottom::BtnBottomMenuItem* anchor;
        const char* page;
    } cases[] = {
        {0, 0, bar().missionsButton(), "03"},
        {4, 3, bar().storeButton(), "06"},
        {10, 9, bar().missionsButton(), "03"},
        {15, 12, bar().teamButton(), "02"},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.done);
        go("01");
        storeProgress(c.done);
        // The first reply of the login starts the tutorial, which asks the board; later
        // screens ask the bar themselves.
        if (!first) bar().showGuideView();
        first = false;
        expectStepOn(c.done, c.text, *c.anchor);
        tapCircle();
        EXPECT_EQ(overlay(), nullptr);
        EXPECT_EQ(ui->nowPageIndex(), c.page);
        EXPECT_FALSE(guide().isNeedGuide(c.done));
    }
}

TEST_F(BottomGuideTest, NothingShowsWhenNoStepOfTheBarsIsDue) {
    for (int done : {1, 5, 16, GuideManager::STEP_COUNT}) {
        SCOPED_TRACE(done);
        storeProgress(done);
        board().showGuideView();
        turns(2);
        EXPECT_EQ(overlay(), nullptr);
    }
}

TEST_F(BottomGuideTest, TheMenuStepOpensTheGridThenTheBagStepOpensTheBag) {
    // Away from the home page the menu is off the stage and offers nothing.
    go("03");
    storeProgress(19);
    turns(2);
    EXPECT_EQ(overlay(), nullptr);
    // Showing the menu offers its step on the menu button.
    go("01");
    ASSERT_NE(menu().menuButton(), nullptr);
    expectStepOn(19, 17, *menu().menuButton());
    tapCircle();
    EXPECT_TRUE(menu().menuOpen());
    EXPECT_EQ(overlay(), nullptr);  // not before the grid has slid up
    turns(15);
    ASSERT_NE(menu().bagButton(), nullptr);
    expectStepOn(20, 18, *menu().bagButton());
    EXPECT_FLOAT_EQ(overlay()->npc()->y(), client::ui::kit::StagePixels::px(60));
    tapCircle();
    EXPECT_EQ(ui->nowPageIndex(), "0105");
    turns(15);  // the bar is asked again 200 ms later; nothing of it is due
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(guide().isFinished());
}

}  // namespace
}  // namespace home
