/*
 * Drives the home screen's bottom bar and its slide-up menu, mostly by simulated touches, and
 * checks the page, layout or state that follows. The fixture logs in and goes to page 01; the
 * tests then act on that live stage, running turns where a page change or a slide needs frames to
 * finish. The bar lends its buttons to the rows of its list, while the menu is on the board on
 * page 01 and off it on other pages.
 */
#include "HomeFixture.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLList.h"
#include "client/ui/displays/bottom/BottomView.h"
#include "client/ui/displays/bottom/BtnBottomMenuItem.h"
#include "client/ui/displays/bottom/ButtomListRender.h"
#include "client/ui/displays/bottom/IndexBottomView.h"
#include "client/ui/displays/index/FirstPage.h"

namespace home {
namespace {

using client::ui::displays::bottom::BottomView;
using client::ui::displays::bottom::BtnBottomMenuItem;
using client::ui::displays::bottom::IndexBottomView;

class BottomBarsTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        login(10);
        go("01");
        turns(3);
    }
    // A touch that begins on the button's centre, moves by (dx, dy) and ends there.
    void swipe(engine::display::DisplayObject& button, float dx, float dy) {
        const engine::display::Point from = engine::testing::stageCentre(button);
        engine::testing::drag(*stage, from, {from.x + dx, from.y + dy}, 1);
        turns(3);
    }
};

TEST_F(BottomBarsTest, TheBarSitsOnTheStageBottomAndItsButtonsOpenTheirPages) {
    EXPECT_EQ(client::utils::Constants::MainBoardHeight, 860);
    EXPECT_FLOAT_EQ(bar().y(), 860);
    ASSERT_NE(bar().pageList(), nullptr);
    // Five rows, though four buttons are tapped below: the row at index 2 has its own test.
    EXPECT_EQ(bar().pageList()->activeRendererCount(), 5u);
    struct Case {
        BtnBottomMenuItem* button;
        const char* page;
    } cases[] = {{bar().teamButton(), "02"},
                 {bar().missionsButton(), "03"},
                 {bar().storeButton(), "06"},
                 {bar().homeButton(), "01"}};
    // Home comes last because the test starts on 01: tapped first, it would pass even if the tap
    // did nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_NE(c.button, nullptr);
        EXPECT_EQ(c.button->index(), c.page);
        ASSERT_TRUE(tap(*c.button));
        turns(3);
        EXPECT_EQ(ui->nowPageIndex(), c.page);
    }
}

TEST_F(BottomBarsTest, TheActivitiesButtonOpensTheHubAndAPageNotBuiltKeepsThePlayerWithATrace) {
    auto* row = dynamic_cast<client::ui::displays::bottom::ButtomListRender*>(bar().pageList()->rendererAt(2));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->button(), nullptr);
    EXPECT_EQ(row->button()->index(), "04");
    ASSERT_TRUE(tap(*row->button()));
    turns(3);
    EXPECT_EQ(ui->nowPageIndex(), "04");
    // Back to 01 first, since the trace checked below names the page the player stays on.
    go("01");
    turns(3);
    // An id no page of this build has.
    ui->swapPage("0999");
    turns(3);
    EXPECT_EQ(ui->nowPageIndex(), "01");
    // The index alone could be right with an empty stage, so the page itself is looked for too.
    EXPECT_NE(ui->getUiFromStage(client::ui::data::PageClass::of<client::ui::displays::index::FirstPage>("")), nullptr);
    EXPECT_TRUE(traced("no page 0999, staying on 01"));
}

// The limit is on dx alone: 11 either way is a drag, exactly 10 is still a tap, and 40 downwards
// opens the page.
TEST_F(BottomBarsTest, ASidewaysMoveOfMoreThanTenPixelsIsADragAndOpensNothing) {
    struct Case {
        float dx, dy;
        bool opens;
    } cases[] = {{11, 0, false}, {-11, 0, false}, {10, 0, true}, {0, 40, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        // Each round starts from 01 again; otherwise the third case would leave 03 open and the
        // fourth would pass without its touch.
        go("01");
        turns(2);
        swipe(*bar().missionsButton(), c.dx, c.dy);
        EXPECT_EQ(ui->nowPageIndex(), c.opens ? "03" : "01");
    }
}

TEST_F(BottomBarsTest, TheHomeMenuIsOnTheBoardOnTheHomePageOnly) {
    EXPECT_EQ(menu().parent(), &board());
    // Index 0 puts the menu behind the board's other children.
    EXPECT_EQ(board().getChildIndex(menu()), 0);
    go("03");
    EXPECT_EQ(menu().parent(), nullptr);
    EXPECT_TRUE(board().visible());
    go("01");
    EXPECT_EQ(menu().parent(), &board());
}

TEST_F(BottomBarsTest, TheMenuSlidesItsGridUpAndClosesItAtOnce) {
    client::ui::components::KLButton* button = menu().menuButton();
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->y(), 860 - 56);
    EXPECT_FLOAT_EQ(button->x(), 260);
    engine::display::Sprite* grid = menu().panel();
    ASSERT_NE(grid, nullptr);
    // Five columns with equal room: columns 1 and 5 at about 23.3 and 516.7; row 3 at 122.
    EXPECT_NEAR(menu().buttonOf("0105")->x(), 23.33, 0.01);
    // The columns are (516.67 - 23.33) / 4 = 123.33 apart, which fits buttons 100 wide with six
    // gaps of 23.33 across 640.
    EXPECT_NEAR(menu().buttonOf("0108")->x(), 516.67, 0.01);
    EXPECT_FLOAT_EQ(menu().buttonOf("0107")->y(), 122);

    // The second round proves that closing resets the slide: the grid has to start from 860 again,
    // not from where it stopped.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(engine::testing::tap(*stage, *button));
        ASSERT_TRUE(menu().menuOpen());
        EXPECT_FLOAT_EQ(grid->y(), 860);  // starts behind the bar
        // The last child is drawn on top, so the button stays above the grid and can be tapped to
        // close it.
        EXPECT_EQ(menu().getChildIndex(*button), menu().numChildren() - 1);
        turns(15);  // past 0.2 s
        // The grid comes to rest at 621, which is 183 above the button's 804.
        EXPECT_FLOAT_EQ(grid->y(), 860 - 56 - 178 - 5);
        EXPECT_FLOAT_EQ(grid->x(), 0);
        ASSERT_TRUE(tap(*button));
        EXPECT_FALSE(menu().menuOpen());
    }
}

TEST_F(BottomBarsTest, MenuButtonsOpenTheirPagesAndTheMailOneClearsTheNewMailCount) {
    tap(*menu().menuButton());
    // The grid has to finish its slide before one of its buttons is tapped.
    turns(15);
    ASSERT_TRUE(tap(*menu().buttonOf("0108")));
    turns(3);
    EXPECT_EQ(ui->nowPageIndex(), "0108");
    EXPECT_EQ(menu().parent(), nullptr);
    // Back by the bar's home button: the menu returns as it was left, open.
    ASSERT_TRUE(tap(*bar().homeButton()));
    turns(3);
    EXPECT_EQ(ui->nowPageIndex(), "01");
    EXPECT_TRUE(menu().menuOpen());

    hub().sendDataToUI(client::game::dataCenter::ClientDataType::MAIL_NEW_MESSEGE, std::make_shared<int>(4));
    EXPECT_EQ(menu().mailBadge(), "4") << "the mail button shows the new mails";
    ASSERT_TRUE(tap(*menu().buttonOf("0107")));
    turns(3);
    // The count stays an int, as the mail listener reads it.
    auto count = data().get(client::game::dataCenter::ClientDataType::MAIL_NEW_MESSEGE);
    ASSERT_NE(count, nullptr);
    // The count is set to 0 rather than removed, and the badge shows an empty text for it, not
    // "0".
    EXPECT_EQ(*count, 0);
    EXPECT_EQ(menu().mailBadge(), "");
    EXPECT_EQ(ui->nowPageIndex(), "0107");
}

TEST_F(BottomBarsTest, ARowShowsTheButtonItIsGivenAndGivesItBackWhenItGoes) {
    auto* row = dynamic_cast<client::ui::displays::bottom::ButtomListRender*>(bar().pageList()->rendererAt(0));
    ASSERT_NE(row, nullptr);
    BtnBottomMenuItem* team = row->button();
    ASSERT_EQ(team, bar().teamButton());
    EXPECT_EQ(team->parent(), row);
    // The same page id again changes nothing.
    row->setData(row->data());
    EXPECT_EQ(row->button(), team);
    // A row takes a sixth of the 640 width, about 106.67, although the bar shows five.
    EXPECT_FLOAT_EQ(row->cWidth(), 640.0f / 6);
    EXPECT_FLOAT_EQ(team->cHeight(), 100);
    row->dispose();
    // Compares the pointer without reading through it; the disposed row is not used after this.
    EXPECT_NE(team->parent(), row);
    turns(2);
    // The bar still owns it, and the list's next row shows it again.
    ASSERT_EQ(bar().teamButton(), team);
    EXPECT_FALSE(team->disposed());
    // The row is fetched anew because the list has replaced the disposed one during the two turns.
    auto* next = dynamic_cast<client::ui::displays::bottom::ButtomListRender*>(bar().pageList()->rendererAt(0));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->button(), team);
}

}  // namespace
}  // namespace home
