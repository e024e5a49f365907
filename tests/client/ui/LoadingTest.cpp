/*
 * Drives the loading overlay by hand-advanced ticks, ten to the second, and checks that repeated
 * showings share one overlay and one timer, which go away on timeout or with the stage. The
 * overlay is reached through static calls, so its check count and period belong to the current
 * showing and not to a caller. The last test covers the stack of returnable panels, which must
 * forget a panel that leaves by any route.
 */
#include "client/ui/components/Loading.h"

#include "UiFixture.h"
#include "client/Lang.h"
#include "client/ui/common/IReturnable.h"

namespace {

using client::ui::common::IReturnable;
using client::ui::common::ReturnPanelHandler;
using client::ui::components::Loading;

class LoadingTest : public uitest::UiFixture {};

TEST_F(LoadingTest, ShowingTwiceMakesOneOverlayAndOnlyReplacesTheText) {
    Loading::showLoading(10, "first");
    Loading* overlay = Loading::instance();
    Loading::showLoading(10, "second");
    EXPECT_EQ(Loading::instance(), overlay);
    EXPECT_EQ(overlay->text(), "second");
    // A second showing that added its own timer would count two checks per period and time out
    // early.
    EXPECT_EQ(client::common::TimerManager::getInstance().size(), 1u);
    EXPECT_EQ(stage->getChildIndex(*overlay), stage->numChildren() - 1);
    // The whole stage is covered: a touch anywhere lands on the overlay.
    engine::display::DisplayObject* hit = stage->hitTestStage({600, 900});
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(overlay->contains(*hit));
}

TEST_F(LoadingTest, GivesUpWithTheNoticeOnTheSeventeenthCheck) {
    Loading::showLoading();
    // The default period is 10 ticks, so checks fall on ticks 10, 20 and on to 160; tick 169 is
    // the last one before the 17th check.
    ticks(16 * 10 + 9);
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_TRUE(host.notices.empty());
    EXPECT_EQ(Loading::checkCount(), 16);
    ticks(1);  // 17 s after it showed
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(host.notices, (std::vector<std::string>{std::string(client::Lang::LOADING_TIMEOUT)}));
    EXPECT_EQ(Loading::checkCount(), 0);
    EXPECT_EQ(client::common::TimerManager::getInstance().size(), 0u);
}

TEST_F(LoadingTest, HidingResetsTheCountAndAShowingKeepsItsFirstPeriod) {
    Loading::showLoading(10);
    ticks(100);
    Loading::hideLoading();
    EXPECT_EQ(Loading::checkCount(), 0);
    Loading::hideLoading();  // not shown: nothing else changes
    Loading::showLoading(10);
    Loading::showLoading(20);  // already shown: the 1 s checks go on
    // Ten ticks give one check at period 10 but none at period 20, so a count of 1 shows that the
    // first period held.
    ticks(10);
    EXPECT_EQ(Loading::checkCount(), 1);
    ticks(160);
    EXPECT_EQ(host.notices.size(), 1u);
}

TEST_F(LoadingTest, ChecksStopWhenTheStageIsGone) {
    Loading::showLoading();
    stage.reset();
    // Runs past tick 170, where the notice would appear if the checks were still going.
    ticks(200);
    EXPECT_TRUE(host.notices.empty());
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(client::common::TimerManager::getInstance().size(), 0u);
}

// Joins the stack on construction and merely logs when told to return. The log is held by
// reference, so it must outlive the panel.
struct Panel : IReturnable {
    Panel(std::string n, std::vector<std::string>& log) : name(std::move(n)), closed(log) {
        ReturnPanelHandler::inst().addToQueue(*this);
    }
    void returnToLastPnl() override { closed.push_back(name); }
    std::string name;
    std::vector<std::string>& closed;
};

class ReturnPanelTest : public uitest::UiFixture {};

TEST_F(ReturnPanelTest, APanelClosedByItsOwnButtonOrDestroyedLeavesTheStack) {
    std::vector<std::string> closed;
    Panel a("A", closed);
    {
        Panel b("B", closed);
        Panel c("C", closed);
        ReturnPanelHandler::inst().removeFromQueue(c);  // its own close button
    }                                                   // b destroyed without taking itself off
    EXPECT_EQ(ReturnPanelHandler::inst().size(), 1u);
    // Takes the remaining panel off and calls its returnToLastPnl, which logs "A"; the next call
    // finds the stack empty and returns false.
    EXPECT_TRUE(ReturnPanelHandler::inst().removeOne());
    EXPECT_FALSE(ReturnPanelHandler::inst().removeOne());
    EXPECT_EQ(closed, (std::vector<std::string>{"A"}));
}

}  // namespace
