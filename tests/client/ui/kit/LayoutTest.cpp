// The kit's declared layout: areas by their sides, grids, measured list rows and stacks that
// arrange themselves again.
#include <gtest/gtest.h>

#include "../UiFixture.h"
#include "client/ui/kit/Area.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Grid.h"
#include "client/ui/kit/LayerColumn.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/MeasuredRows.h"
#include "client/ui/kit/Motion.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/StagePixels.h"
#include "client/ui/kit/Ticker.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/Tween.h"
#include "engine/testing/TouchHelpers.h"

namespace {

using namespace client::ui::kit;
using engine::display::TextField;

// The box runs from 10 to 310 across and from 20 to 220 down. A size of 0 means not given: that
// axis is then stretched between its sides. Results and siblings share the coordinates of the box,
// so right of the icon is 50 + 40 + 10 = 100, with the box's own 10 not added again.
TEST(AreaTest, AnAreaIsPlacedByItsSidesSizeAndSiblings) {
    const Box box{10, 20, 300, 200};
    const Sibling icon = Box{50, 60, 40, 20};
    // Stands for an object that no longer has a box. A side set against it falls back to the edge
    // of the box, so a distance of 5 gives 10 + 5 = 15.
    Sibling gone = Box{};
    gone.box.reset();
    gone.isObject = true;
    struct Case {
        const char* name;
        Area area;
        Box want;
    };
    // Some results by hand: on the right edge, 310 - 20 - 200 = 90; below the icon, 60 + 20 + 8 =
    // 88, leaving 220 - 88 = 132. A place is not held inside the box, as the -55 shows, and a
    // width never drops below 0. Of centring and a side on one axis, the later call counts.
    const Case cases[] = {
        {"the whole box", area(), {10, 20, 300, 200}},
        {"a size alone stands at the top left", area(100, 0), {10, 20, 100, 200}},
        {"on the right edge", area(200, 30).right(20).top(40), {90, 60, 200, 30}},
        {"both sides stretch", area().across(30).top(10).height(64), {40, 30, 240, 64}},
        {"a side alone reaches the other", area().left(50), {60, 20, 250, 200}},
        {"the end side alone", area().right(50).bottom(20), {10, 20, 250, 180}},
        {"inset on all sides", area().inset(10), {20, 30, 280, 180}},
        {"centred at the bottom", area(100, 40).centreX().bottom(10), {110, 170, 100, 40}},
        {"centred and moved", area(100, 40).centreX(-10).centreY(5), {100, 105, 100, 40}},
        {"centring replaces a side", area(100, 40).left(10).centreX(), {110, 20, 100, 40}},
        {"a side replaces centring", area(100, 40).centreX().left(10), {20, 20, 100, 40}},
        {"sides past each other leave nothing", area().left(200).right(200), {210, 20, 0, 200}},
        {"right of a sibling", area(100, 30).rightOf(icon, 10), {100, 20, 100, 30}},
        {"from a sibling to the edge", area(0, 30).rightOf(icon, 10).right(20), {100, 20, 190, 30}},
        {"left of a sibling", area(100, 0).leftOf(icon, 5), {-55, 20, 100, 200}},
        {"below a sibling to the bottom", area().below(icon, 8), {10, 88, 300, 132}},
        {"above a sibling", area(0, 20).above(icon, 4), {10, 36, 300, 20}},
        {"between two siblings", area().rightOf(icon, 10).leftOf(Box{250, 0, 10, 10}, 10), {100, 20, 140, 200}},
        {"beside a sibling that is gone", area(10, 10).rightOf(gone, 5), {15, 20, 10, 10}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.area.resolve(box), c.want) << c.name;
}

TEST(GridTest, AGridCutsItsBoxIntoCellsRowAfterRow) {
    struct Case {
        const char* name;
        Box box;
        GridSpec spec;
        int index;
        Box want;
        int columns;
        int rows;
    };
    // A count not given is found from what fits: with cells of 60 and gaps of 10, (320 + 10) / 70
    // gives 4 columns and (210 + 10) / 70 gives 3 rows. With columns alone the cells are square,
    // 320 / 4 = 80, and 500 / 80 gives 6 rows. A centred grid is 2 * 100 + 20 = 220 wide and
    // starts 50 into the box.
    const Case cases[] = {
        {"cut evenly", {10, 20, 320, 210}, {.columns = 3, .rows = 2, .gap = {10, 10}}, 4, {120, 130, 100, 100}, 3, 2},
        {"fixed cells, as many as fit",
         {10, 20, 320, 210},
         {.cell = {60, 60}, .gap = {10, 10}},
         5,
         {80, 90, 60, 60},
         4,
         3},
        {"square cells", {0, 0, 320, 500}, {.columns = 4}, 6, {160, 80, 80, 80}, 4, 6},
        {"centred across",
         {10, 20, 320, 100},
         {.columns = 2, .cell = {100, 50}, .gap = {20, 0}, .centred = true},
         1,
         {180, 20, 100, 50},
         2,
         2},
        {"past the last row", {0, 0, 200, 100}, {.columns = 2, .rows = 1}, 5, {100, 200, 100, 100}, 2, 1},
        {"a week of days", {0, 0, 700, 600}, {.columns = 7, .rows = 6}, 13, {600, 100, 100, 100}, 7, 6},
    };
    for (const Case& c : cases) {
        const Grid grid(c.box, c.spec);
        // Index 4 of three columns is row 1, column 1: 10 + 110 = 120 across and 20 + 110 = 130
        // down. An index past the last row still gets a place, further down at the same pitch.
        EXPECT_EQ(grid.cell(c.index), c.want) << c.name;
        EXPECT_EQ(grid.columns(), c.columns) << c.name;
        EXPECT_EQ(grid.rows(), c.rows) << c.name;
        const Box cell = grid.cell(c.index);
        // A cell past the last row has bounds but cannot be found by a point, so the way back is
        // tried for real cells only.
        if (c.index < grid.columns() * grid.rows()) {
            EXPECT_EQ(grid.indexAt({cell.x + 1, cell.y + 1}), c.index) << c.name;
        }
    }
}

TEST(GridTest, ATapFindsTheCellUnderItButNotAGap) {
    // The cells are 100 x 100: columns start at 10, 120 and 230, rows at 20 and 130.
    const Grid board({10, 20, 320, 210}, {.columns = 3, .rows = 2, .gap = {10, 10}});
    EXPECT_EQ(board.indexAt({10, 20}), 0);
    EXPECT_EQ(board.indexAt({115, 25}), -1) << "in the gap between the first two";
    // Inside the last cell, which spans 230 to 330 across and 130 to 230 down.
    EXPECT_EQ(board.indexAt({325, 225}), 5);
    EXPECT_EQ(board.indexAt({5, 25}), -1);
    EXPECT_EQ(board.indexAt({20, 231}), -1) << "below the last row";
    EXPECT_EQ(board.bounds(), (Box{10, 20, 320, 210}));
    // With a count, the bounds enclose just that many cells: two make 100 + 10 + 100 = 210 in one
    // row. Four reach the second row and so take the full width.
    EXPECT_EQ(board.bounds(2), (Box{10, 20, 210, 100}));
    EXPECT_EQ(board.bounds(4), (Box{10, 20, 320, 210}));
}

TEST(MeasuredRowsTest, RowsInViewAreFoundFromTheirSummedLengths) {
    MeasuredRows rows(false, 5);
    // With gaps of 5 the rows start at 0, 15, 50 and 55. The run is 60 of lengths and three gaps,
    // 75; a row of length zero keeps its gap.
    rows.setLengths({10, 30, 0, 20});
    EXPECT_FLOAT_EQ(rows.run(), 75);
    // The 99 is a row height that plays no part here: the measured lengths decide.
    EXPECT_EQ(rows.itemBounds(1, 4, {200, 99}, {200, 40}), (engine::ui::LayoutRect{0, 15, 200, 30}));
    EXPECT_EQ(rows.itemBounds(3, 4, {200, 99}, {200, 40}), (engine::ui::LayoutRect{0, 55, 200, 20}));
    EXPECT_EQ(rows.contentSize(4, {200, 99}, {200, 40}), (engine::ui::Size{200, 75}));
    struct Case {
        float scroll;
        float view;
        engine::ui::IndexRange want;
    };
    // A range runs from the first row in view to one past the last. Touching an edge is not in
    // view: from 45 to 55, row 1 has just ended and row 3 is about to start, which leaves the
    // empty row 2 at 50. A scroll at the end, 75, gives the empty range {4, 4}.
    const Case cases[] = {
        {0, 10, {0, 1}},  {0, 16, {0, 2}},  {12, 10, {1, 2}}, {45, 10, {2, 3}},
        {49, 10, {2, 4}}, {74, 10, {3, 4}}, {75, 10, {4, 4}}, {-20, 21, {0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows.visibleRange(4, {200, 99}, {200, c.view}, 0, c.scroll), c.want)
            << "scrolled to " << c.scroll << ", " << c.view << " in view";
    MeasuredRows across(true, 0);
    across.setLengths({50, 70});
    EXPECT_EQ(across.itemBounds(1, 2, {99, 80}, {100, 80}), (engine::ui::LayoutRect{50, 0, 70, 80}));
    // Sideways, the view from 40 to 100 meets both the row from 0 to 50 and the one from 50 to
    // 120. The scroll across is the argument before the scroll down.
    EXPECT_EQ(across.visibleRange(2, {99, 80}, {60, 80}, 40, 0), (engine::ui::IndexRange{0, 2}));
}

class KitLayoutTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        screen = &stage->addChild(std::make_unique<engine::display::Sprite>());
        atlas = engine::display::TextureAtlas::fromXml(
            engine::display::Texture::solid(0xffffffff, 128, 128),
            R"(<TextureAtlas><SubTexture name="btn" x="0" y="0" width="40" height="20"/>
               <SubTexture name="bg" x="0" y="20" width="60" height="30"/></TextureAtlas>)");
        ASSERT_TRUE(atlas);
    }
    // The object's box in design pixels of the screen.
    Box boxOf(const engine::display::DisplayObject& object) const {
        // The builder takes subscriptions it may change, hence the cast in a const method; here it
        // is asked for a box and nothing else.
        return Builder(*screen, atlas, const_cast<engine::core::Subscriptions&>(subscriptions)).boxOf(object);
    }
    // Time goes first, so that stacks changed since the last frame arrange themselves before the
    // layout is validated and measured.
    void frame() {
        stage->advanceTime(0.016);
        engine::testing::validateAll(*stage);
    }

    std::shared_ptr<const engine::display::TextureAtlas> atlas;
    engine::display::Sprite* screen = nullptr;
    engine::core::Subscriptions subscriptions;
};

TEST_F(KitLayoutTest, AnObjectIsPlacedBesideASiblingWhereverTheSiblingStands) {
    const Builder cell = Builder(*screen, atlas, subscriptions).within({20, 30, 400, 120});
    // 20 + 400 - 10 - 40 = 370 across and 30 + 120 - 10 - 20 = 120 down.
    engine::display::Image* strengthen = cell.image("btn", bottomRight(-10, -10));
    ASSERT_NE(strengthen, nullptr);
    EXPECT_EQ(boxOf(*strengthen), (Box{370, 120, 40, 20}));
    // The second button 10 to the left of the first: no sum of positions and widths.
    engine::display::Image* inlay = cell.image("bg", leftOf(*strengthen, 10));
    ASSERT_NE(inlay, nullptr);
    EXPECT_EQ(boxOf(*inlay), (Box{300, 115, 60, 30}));
    EXPECT_EQ(cell.boxOf(*inlay), (Box{280, 85, 60, 30})) << "in the cell's own coordinates";
    // A text from past the picture to 20 before the cell's right side.
    const engine::display::TextField& label =
        cell.text("label", area(0, 30).rightOf(*inlay, 0).right(20).top(8), styles::rowTitle());
    EXPECT_EQ(boxOf(label), (Box{360, 38, 40, 30}));
    // An object of another container is read through the tree.
    auto& inner = screen->addChild(std::make_unique<engine::display::Sprite>());
    // Objects are positioned in stage pixels, so the design distances are converted here.
    inner.setPosition(StagePixels::px(100), StagePixels::px(200));
    const Builder other(inner, atlas, subscriptions);
    engine::display::Image* tip = other.image("btn", at(5, 5));
    ASSERT_NE(tip, nullptr);
    // The tip stands at 105, 205 on the screen and ends at 145, so the new picture goes to 149. It
    // lies below the cell's own box, which does not hold it back.
    engine::display::Image* beside = cell.image("btn", rightOf(*tip, 4));
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(boxOf(*beside), (Box{149, 205, 40, 20}));
}

TEST_F(KitLayoutTest, AStackArrangesItselfAgainOnceAFrameWhenAnObjectChangesSize) {
    const Builder panel = Builder(*screen, atlas, subscriptions).within({0, 0, 400, 300});
    // 100 + 40 + 60 wide, 20 apart, centred 10 above the bottom: 240 wide from 80.
    Stack row = panel.row(bottomCentre(0, -10), 20);
    TextField& name = row.text("name", Size{100, 30}, styles::rowTitle());
    engine::display::Image* icon = row.image("btn");
    ASSERT_NE(icon, nullptr);
    TextField& count = row.text("3", Size{60, 30}, styles::rowTitle());
    EXPECT_EQ(boxOf(name), (Box{80, 260, 100, 30}));
    // Lets the first arrangement settle, so that the steps start from a row with nothing pending.
    frame();
    EXPECT_FALSE(row.rearrange()) << "nothing changed";
    // Changes the text directly, without telling the row; the row has to notice it by itself.
    const auto width = [](TextField& text, float design) {
        text.setSize(StagePixels::px(design), StagePixels::px(30));
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        float nameX, iconX, countX, width;
    };
    // The row is centred anew each time. After the first step it is 160 + 40 + 60 + 2 * 20 = 300
    // wide and starts at (400 - 300) / 2 = 50. Once the icon is gone, one gap goes with it: 80 +
    // 20 + 100 = 200 from 100.
    const Step steps[] = {
        {"a text grows", [&] { width(name, 160); }, 50, 230, 290, 300},
        {"two change in one frame", [&] { width(name, 80), width(count, 100); }, 70, 170, 230, 260},
        {"an object goes", [&] { icon->removeFromParent(true); }, 100, -1, 200, 200},
    };
    for (const Step& step : steps) {
        const Box before = boxOf(count);
        step.change();
        // The move waits for the frame, which is how two changes can share one arrangement.
        EXPECT_EQ(boxOf(count).x, before.x) << step.name << ": not before the frame";
        frame();
        EXPECT_FLOAT_EQ(boxOf(name).x, step.nameX) << step.name;
        if (step.iconX >= 0) {
            EXPECT_FLOAT_EQ(boxOf(*icon).x, step.iconX) << step.name;
        }
        EXPECT_FLOAT_EQ(boxOf(count).x, step.countX) << step.name;
        EXPECT_FLOAT_EQ(row.size().width, step.width) << step.name;
        // False means nothing was left to do: the frame had already arranged the row.
        EXPECT_FALSE(row.rearrange()) << step.name << ": arranged once";
    }
    // The arrangement ends with the screen's subscriptions.
    subscriptions.clear();
    width(name, 10);
    frame();
    // Still arranging, the row would be 10 + 20 + 100 = 130 wide and the count would stand at 165.
    EXPECT_FLOAT_EQ(boxOf(count).x, 200);
}

struct Line {
    int id;
    float height;
};

TEST_F(KitLayoutTest, AListOfTenThousandMeasuredRowsBuildsOnlyTheRowsInView) {
    const Builder page(*screen, atlas, subscriptions);
    std::vector<Line> lines;
    float run = 0;
    std::vector<float> starts;
    for (int i = 0; i < 10000; ++i) {
        // Heights repeat every seven rows, which sum to 910 and take 938 with their gaps. The
        // values are whole numbers small enough for a float to hold exactly, so the sums can be
        // compared.
        const float height = 40.0f + float(i % 7) * 30;  // 40 to 220
        lines.push_back({i, height});
        starts.push_back(run);
        run += height + 4;
    }
    int measured = 0;
    auto& list = page.list<Line>(
        Box{0, 100, 640, 600}, {.gap = 4},
        [](Cell& cell, const Line& line) { cell.text(std::to_string(line.id), area().inset(4), styles::rowText()); },
        [&measured](const Line& line) {
            ++measured;
            return line.height;
        });
    list.setRows(lines);
    engine::testing::validateAll(*stage);
    // Each row is measured once, although only the few in view are built.
    EXPECT_EQ(measured, 10000);
    EXPECT_TRUE(list.measured());
    // The rows that meet a view of 600 from a scroll position (six from the top).
    const auto inView = [&](float from) {
        int n = 0;
        for (std::size_t i = 0; i < starts.size(); ++i)
            if (starts[i] < from + 600 && starts[i] + lines[i].height > from) ++n;
        return n;
    };
    EXPECT_EQ(list.activeRendererCount(), std::size_t(inView(0)));
    // Building must not run ahead of the view, or the length of the list would show in its cost.
    EXPECT_LE(list.renderersCreated(), std::size_t(inView(0)));
    Cell* second = list.cellAt(1);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->height(), 70);
    // Row 0 is 40 high and the gap is 4, so row 1 starts at 44.
    EXPECT_FLOAT_EQ(StagePixels::toDesign(second->y()), starts[1]);
    // Far down, the rows in view are the ones whose sums meet the view, and no more were built.
    list.scrollToDisplayIndex(7001);
    engine::testing::validateAll(*stage);
    const float from = starts[7001];
    EXPECT_EQ(list.activeRendererCount(), std::size_t(inView(from)));
    // The bound adds both views, so cells may be reused but need not be; the rows scrolled past
    // must not be built.
    EXPECT_LE(list.renderersCreated(), std::size_t(inView(0) + inView(from)));
    Cell* row = list.cellAt(7001);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->height(), lines[7001].height);
    EXPECT_FLOAT_EQ(row->width(), 640);
    // Row 7000 ends 4 above the view, with just the gap between.
    EXPECT_EQ(list.cellAt(7000), nullptr);
    // Takes off the gap counted after the last row, and the height of the view itself.
    EXPECT_NEAR(StagePixels::toDesign(list.maxVerticalScrollPosition()), run - 4 - 600, 0.5);
}

// A row of a layered list with nothing filed, of a given height in the list (design pixels).
class LayeredRow final : public client::ui::common::layerScrollController::LayerElementBase {
public:
    // The render size is in stage pixels, while the column reports and the test compares in design
    // pixels.
    explicit LayeredRow(float height) { setRenderSize(StagePixels::px(100), StagePixels::px(height)); }

protected:
    std::vector<std::string> layerNames() const override { return {"layer"}; }
};

TEST_F(KitLayoutTest, LayeredRowsTickersAndMovesAreDeclaredInDesignPixels) {
    // Rows one under another by their own heights, 5 apart.
    client::ui::common::layerScrollController::LayerScrollContainer list;
    LayerColumn column(list, 5);
    float tops[3];
    const float heights[] = {40, 80, 10};
    for (int i = 0; i < 3; ++i)
        tops[i] = StagePixels::toDesign(column.add(std::make_unique<LayeredRow>(heights[i])).y());
    EXPECT_FLOAT_EQ(tops[0], 0);
    EXPECT_FLOAT_EQ(tops[1], 45);
    EXPECT_FLOAT_EQ(tops[2], 130);

    // A ticker's pane is clipped to its box and takes no touches; its measures are the pane's.
    const Builder strip = Builder(*screen, atlas, subscriptions).within({0, 100, 640, 40});
    const Ticker run = ticker(strip, {10, 5, 630, 40}, {.enter = 640, .step = 2, .gap = 640.0f / 3});
    // The pane is still empty and so has no size of its own; the 630 is found in its clip
    // rectangle.
    EXPECT_EQ(boxOf(run.pane.container()), (Box{10, 105, 0, 0}));
    ASSERT_TRUE(run.pane.container().clipRect());
    EXPECT_FLOAT_EQ(StagePixels::toDesign(run.pane.container().clipRect()->width), 630);
    EXPECT_FALSE(run.pane.container().touchable());
    EXPECT_FLOAT_EQ(StagePixels::toDesign(run.enter), 640);
    EXPECT_FLOAT_EQ(StagePixels::toDesign(run.step), 2);

    // A move by a design distance from where the object stands, along one axis only.
    engine::display::Image* notice = strip.image("btn", at(100, 20));
    ASSERT_NE(notice, nullptr);
    // The picture stands at 100 + 20 = 120 on the screen and ends at 60. The 0 leaves it at 100
    // across.
    moveBy(stage->juggler().tween(*notice, 0.5), *notice, 0, -60);
    // 40 steps of 0.016 make 0.64 seconds, past the end of the half-second tween.
    for (int i = 0; i < 40; ++i) stage->advanceTime(0.016);
    EXPECT_EQ(boxOf(*notice), (Box{100, 60, 40, 20}));

    // A move to a place of another box, where the builder would stand the object at once.
    const Builder lane = Builder(*screen, atlas, subscriptions).within({0, 300, 640, 100});
    // The target is worked out in the lane, though the strip placed the picture: 640 - 10 - 40 =
    // 590 across and 300 + 100 - 20 = 380 down.
    moveTo(stage->juggler().tween(*notice, 0.5), lane, *notice, bottomRight(-10, 0));
    for (int i = 0; i < 40; ++i) stage->advanceTime(0.016);
    EXPECT_EQ(boxOf(*notice), (Box{590, 380, 40, 20}));
}

}  // namespace
