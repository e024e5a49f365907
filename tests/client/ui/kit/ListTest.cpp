/*
 * Drives a list that builds cells only for the rows in view, and checks which cells it makes,
 * refills, reuses and keeps. The fixture puts a screen sprite on the stage and loads a small
 * atlas; makeList adds a list of mail rows whose fill callback records taps in vectors owned by
 * the test. A test gives the list its rows, runs validateAll so that the cells exist, then fetches
 * them by row with cellAt, taps or drags them, and reads the vectors. Those vectors must outlive
 * any tap, since the handlers hold them by reference or pointer.
 */
#include "client/ui/kit/List.h"

#include "../UiFixture.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Styles.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/testing/TouchHelpers.h"

namespace {

using namespace client::ui::kit;

// The id is what the tap handlers record and the title is what a cell shows. The struct has no
// equality of its own, so updateRows is handed a comparison.
struct Mail {
    int id;
    std::string title;
};

class KitListTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The stage takes ownership of the sprite; the member is a borrowed pointer to it.
        screen = &stage->addChild(std::make_unique<engine::display::Sprite>());
        atlas = engine::display::TextureAtlas::fromXml(
            engine::display::Texture::solid(0xffffffff, 128, 128),
            R"(<TextureAtlas><SubTexture name="bg" x="0" y="0" width="40" height="40"/>
               <SubTexture name="up" x="0" y="40" width="100" height="50"/></TextureAtlas>)");
        // A fatal failure in SetUp keeps the test body from running, so no test works with a null
        // atlas.
        ASSERT_TRUE(atlas);
    }
    // A list of 500 design pixels holding rows of 100, one text and one button each.
    // With `tapped`, a tap on the row records the row's id there.
    List<Mail>& makeList(std::vector<int>& opened, std::vector<int>* tapped = nullptr,
                         ListLook look = {.rowHeight = 100}) {
        // The builder is a local that ends with this call, while the list stays on the screen and
        // is returned by reference.
        const Builder page(*screen, atlas, subscriptions);
        Look open = looks::skinned("up", "up");
        open.skins = atlas;
        // The callback runs long after this function returns, so the look and the tapped pointer
        // are copied in. Only the opened vector, which belongs to the test, is held by reference.
        return page.list<Mail>({0, 0, 640, 500}, look, [&opened, open, tapped](Cell& cell, const Mail& mail) {
            cell.image("bg", at(10, 10));
            cell.text(mail.title, {60, 10, 300, 30}, styles::rowTitle());
            // The id is copied into the handler, so a tap does not depend on where the record
            // lives by then.
            cell.button(open, centreRight(-20), [&opened, id = mail.id] { opened.push_back(id); });
            if (tapped) cell.onTap([tapped, id = mail.id] { tapped->push_back(id); });
        });
    }
    // Looks at direct children only and gives the first button, or null. Callers dereference the
    // result unchecked, which holds because every fill callback here adds a button.
    static client::ui::components::KLButton* buttonOf(Cell& cell) {
        for (int i = 0; i < cell.numChildren(); ++i)
            if (auto* b = dynamic_cast<client::ui::components::KLButton*>(cell.getChildAt(i))) return b;
        return nullptr;
    }
    // The id equals the row index, so row 7 reads "mail 7" and expected texts and ids can be
    // worked out from the row alone.
    static std::vector<Mail> mails(int n) {
        std::vector<Mail> rows;
        for (int i = 0; i < n; ++i) rows.push_back({i, "mail " + std::to_string(i)});
        return rows;
    }
    static const engine::display::TextField* title(const Cell& cell) {
        for (int i = 0; i < cell.numChildren(); ++i)
            if (auto* text = dynamic_cast<const engine::display::TextField*>(cell.getChildAt(i))) return text;
        return nullptr;
    }

    std::shared_ptr<const engine::display::TextureAtlas> atlas;
    engine::display::Sprite* screen = nullptr;
    engine::core::Subscriptions subscriptions;
};

TEST_F(KitListTest, TenThousandRowsBuildOnlyTheRowsInViewAndReuseTheirCells) {
    std::vector<int> opened;
    List<Mail>& list = makeList(opened);
    list.setRows(mails(10000));
    engine::testing::validateAll(*stage);
    const std::size_t made = list.renderersCreated();
    // A view of 500 over rows of 100 shows five rows; up to two spare cells are allowed for rows
    // partly in view.
    EXPECT_GE(made, 5u);
    EXPECT_LE(made, 7u);
    ASSERT_NE(list.cellAt(0), nullptr);
    EXPECT_EQ(title(*list.cellAt(0))->text(), "mail 0");
    // Row 10 starts at 1000 pixels, well below the 500 in view, so it has no cell.
    EXPECT_EQ(list.cellAt(10), nullptr);

    // Far down and back: the same few cells show the new rows, each filled once per row.
    for (int row : {5000, 9995, 120, 0}) {
        // Row 9995 begins the last full screen, rows 9995 to 9999, so the jumps cover the middle,
        // the very end, a place near the top and the top itself.
        list.scrollToDisplayIndex(row);
        engine::testing::validateAll(*stage);
        Cell* cell = list.cellAt(row);
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(title(*cell)->text(), "mail " + std::to_string(row));
        // One image, one text and one button. A reused cell that kept the children of its former
        // row would hold more.
        EXPECT_EQ(cell->numChildren(), 3);
    }
    EXPECT_EQ(list.renderersCreated(), made);
    // Validating again without a scroll fills nothing anew.
    const int fills = list.cellAt(0)->fills();
    engine::testing::validateAll(*stage);
    EXPECT_EQ(list.cellAt(0)->fills(), fills);
}

// Cells are reused after a scroll, so a handler left over from an earlier fill would record the
// wrong id, or add a second one.
TEST_F(KitListTest, ACellsButtonRunsTheHandlerOfTheRowItShowsNow) {
    std::vector<int> opened;
    List<Mail>& list = makeList(opened);
    list.setRows(mails(100));
    engine::testing::validateAll(*stage);
    Cell* first = list.cellAt(1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(engine::testing::tap(*stage, *buttonOf(*first)));
    // Scrolling to row 50 brings row 51 into view with it, a row that had no cell when the first
    // tap was made.
    list.scrollToDisplayIndex(50);
    engine::testing::validateAll(*stage);
    Cell* later = list.cellAt(51);
    ASSERT_NE(later, nullptr);
    ASSERT_TRUE(engine::testing::tap(*stage, *buttonOf(*later)));
    EXPECT_EQ(opened, (std::vector<int>{1, 51}));
}

TEST_F(KitListTest, AButtonOfARowTakesItsTapAndTheRestOfTheRowRunsTheRowsTap) {
    std::vector<int> opened, tapped;
    List<Mail>& list = makeList(opened, &tapped);
    list.setRows(mails(10));
    engine::testing::validateAll(*stage);
    Cell* cell = list.cellAt(2);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(engine::testing::tap(*stage, *buttonOf(*cell)));
    EXPECT_EQ(opened, (std::vector<int>{2}));
    // The button uses up the tap; if it also went on to the row, id 2 would appear here too.
    EXPECT_TRUE(tapped.empty());

    // The fill callback adds the image first, so it is child 0. It has no handler of its own,
    // which leaves the tap to the row.
    auto* picture = dynamic_cast<engine::display::Image*>(cell->getChildAt(0));
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(engine::testing::tap(*stage, *picture));
    EXPECT_EQ(tapped, (std::vector<int>{2}));
    EXPECT_EQ(opened, (std::vector<int>{2}));
}

// A scrolling drag drops the row's tap unless the list keeps taps through its scroll; a sideways
// move past ten pixels drops it either way.
TEST_F(KitListTest, AScrollDropsARowsTapUnlessTheListKeepsTapsThroughIt) {
    // The flag goes into the list's look, the two points are the start and end of the drag, and
    // the last field says whether the row's tap is still expected.
    struct Case {
        const char* what;
        bool keeps;
        engine::display::Point from, to;
        bool tapped;
    };
    // The first two cases move 250 pixels up and differ only in the flag. The last two keep the
    // flag on and stand on either side of the ten-pixel limit, with 11 and 9 pixels sideways.
    const Case cases[] = {
        {"a scroll drops it", false, {100, 450}, {100, 200}, false},
        {"a scroll keeps it", true, {100, 450}, {100, 200}, true},
        {"eleven sideways drops it", true, {100, 250}, {111, 250}, false},
        {"nine sideways keeps it", true, {100, 250}, {109, 250}, true},
    };
    for (const Case& c : cases) {
        std::vector<int> opened, tapped;
        List<Mail>& list = makeList(opened, &tapped, {.rowHeight = 100, .tapsSurviveScroll = c.keeps});
        list.setRows(mails(30));
        engine::testing::validateAll(*stage);
        engine::testing::drag(*stage, c.from, c.to, 10);
        engine::testing::validateAll(*stage);
        EXPECT_EQ(tapped.size(), c.tapped ? 1u : 0u) << c.what;
        // The sideways cases have equal y values and need not scroll. The upward drags must, or a
        // kept tap would prove nothing about surviving a scroll.
        if (c.from.y != c.to.y) {
            EXPECT_GT(list.verticalScrollPosition(), 0) << c.what;
        }
        // The drags start at x 100, while the button sits at the right edge of the row.
        EXPECT_TRUE(opened.empty()) << c.what;
        // Takes the list away before its vectors go out of scope, and leaves the screen free for
        // the next case.
        screen->removeAllChildren();
    }
}

// New rows keep the list's place unless its look sends it back to the top, at once or a while
// after the rows came.
TEST_F(KitListTest, NewRowsGoBackToTheTopAsTheLookSays) {
    // A delay of -1 means never and 0 means at once. The two flags say whether the list stands at
    // the top before the delay is up and after it.
    struct Case {
        const char* what;
        int toTopAfterMs;
        bool topAtOnce;
        bool topLater;
    };
    const Case cases[] = {
        {"kept", -1, false, false},
        {"at once", 0, true, true},
        {"a second later", 1000, false, true},
    };
    for (const Case& c : cases) {
        std::vector<int> opened;
        List<Mail>& list = makeList(opened, nullptr, {.rowHeight = 100, .toTopAfterMs = c.toTopAfterMs});
        list.setRows(mails(30));
        engine::testing::validateAll(*stage);
        list.scrollToDisplayIndex(20);
        const float down = list.verticalScrollPosition();
        ASSERT_GT(down, 0) << c.what;
        // The 25 rows still make 2500 pixels over a view of 500, so a kept place has room to stay
        // below the top.
        list.setRows(mails(25));
        engine::testing::validateAll(*stage);
        EXPECT_EQ(list.verticalScrollPosition() == 0, c.topAtOnce) << c.what;
        turns(50);
        EXPECT_EQ(list.verticalScrollPosition() == 0, c.topAtOnce) << c.what << ": not before its time";
        // The one-second delay has to end between turn 50 and turn 65.
        turns(15);
        EXPECT_EQ(list.verticalScrollPosition() == 0, c.topLater) << c.what;
        // Row 0 has a cell only while it is in view, so this checks the cells as well as the
        // scroll number.
        EXPECT_EQ(list.cellAt(0) != nullptr, c.topLater) << c.what << ": the first row is in view";
        screen->removeAllChildren();
    }
    // A list gone before its second is up: nothing runs.
    std::vector<int> opened;
    // The new rows start the one-second wait and the list is removed before any turn passes. The
    // 70 turns then run beyond that second; there is no expectation, as reaching the end is the
    // check.
    makeList(opened, nullptr, {.rowHeight = 100, .toTopAfterMs = 1000}).setRows(mails(30));
    screen->removeAllChildren();
    turns(70);
}

TEST_F(KitListTest, UpdatedRowsKeepTheCellsAndLengthsOfTheRowsAlreadyShown) {
    std::vector<int> opened;
    int measured = 0;
    const Builder page(*screen, atlas, subscriptions);
    Look open = looks::skinned("up", "up");
    open.skins = atlas;
    // Built here and not through makeList, because this list also needs a callback that gives each
    // row its length.
    auto& list = page.list<Mail>(
        {0, 0, 640, 500}, {.rowHeight = 100},
        [&opened, open](Cell& cell, const Mail& mail) {
            cell.text(mail.title, {60, 10, 300, 30}, styles::rowTitle());
            // Unlike makeList, this holds the record by reference, so the handler relies on the
            // list keeping the record a cell was filled from for as long as the cell lives.
            cell.button(open, centreRight(-20), [&opened, &mail] { opened.push_back(mail.id); });
        },
        [&measured](const Mail& mail) {
            // Counting the calls shows whether the length of a matching row is reused or measured
            // again.
            ++measured;
            return mail.id == 3 ? 150.0f : 100.0f;
        });
    const auto same = [](const Mail& a, const Mail& b) { return a.id == b.id && a.title == b.title; };
    list.updateRows(mails(3), same);
    engine::testing::validateAll(*stage);
    EXPECT_EQ(measured, 3);
    // Holds the cells of the latest update by row; each case compares its own cells with these.
    std::vector<Cell*> cells;
    for (int row = 0; row < 3; ++row) cells.push_back(list.cellAt(row));
    ASSERT_EQ(std::count(cells.begin(), cells.end(), nullptr), 0);

    struct Case {
        const char* what;
        std::vector<int> ids;   // the rows after the update, by id
        std::vector<int> kept;  // by new row: the old row whose cell it keeps, or -1 for a new cell
        int measuredMore;
    };
    // The cases run in a chain, each starting from the rows the last one left. From ids 0, 1, 2 to
    // 1, 2, 3, ids 1 and 2 keep the cells of old rows 1 and 2, and only id 3 is measured. The
    // tallest set is 100 + 100 + 100 + 150 = 450 pixels, inside the view of 500, so every row must
    // have a cell.
    const Case cases[] = {
        {"the first goes, one comes at the end", {1, 2, 3}, {1, 2, -1}, 1},
        {"one comes at the start", {0, 1, 2, 3}, {-1, 0, 1, 2}, 1},
        {"the same rows", {0, 1, 2, 3}, {0, 1, 2, 3}, 0},
        {"nothing shared", {7, 8}, {-1, -1}, 2},
    };
    for (const Case& c : cases) {
        std::vector<Mail> rows;
        for (int id : c.ids) rows.push_back({id, "mail " + std::to_string(id)});
        // Taken before the update, so that a kept cell can be shown not to have been filled again.
        std::vector<int> fills;
        for (Cell* cell : cells) fills.push_back(cell ? cell->fills() : 0);
        const int before = measured;
        list.updateRows(rows, same);
        engine::testing::validateAll(*stage);
        EXPECT_EQ(measured - before, c.measuredMore) << c.what;
        std::vector<Cell*> now;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            Cell* cell = list.cellAt(static_cast<int>(row));
            ASSERT_NE(cell, nullptr) << c.what << " " << row;
            EXPECT_EQ(title(*cell)->text(), rows[row].title) << c.what << " " << row;
            // A kept cell is not refilled, yet its row number must follow it to its new place.
            EXPECT_EQ(cell->row(), static_cast<int>(row)) << c.what;
            const int from = c.kept[row];
            // A new row claims nothing about which cell it gets, so a recycled one would pass too.
            if (from >= 0) {
                EXPECT_EQ(cell, cells[static_cast<std::size_t>(from)]) << c.what << " " << row;
                EXPECT_EQ(cell->fills(), fills[static_cast<std::size_t>(from)]) << c.what << ": built again";
            }
            now.push_back(cell);
        }
        // Row 3 is measured taller, kept or not.
        if (auto it = std::find(c.ids.begin(), c.ids.end(), 3); it != c.ids.end()) {
            EXPECT_FLOAT_EQ(list.rowSize(static_cast<int>(it - c.ids.begin())).height, 150) << c.what;
        }
        cells = now;
    }
    // A kept cell's button still answers for its row, whose first record it was built from.
    list.updateRows(mails(2), same);
    // Mail 1 moves from row 1 to row 0, so a tap on row 0 must record 1. Both vectors passed in
    // are temporaries, gone before the tap, so the reference in the handler has to lead to a
    // record the list itself holds.
    list.updateRows({{1, "mail 1"}, {5, "mail 5"}}, same);
    engine::testing::validateAll(*stage);
    ASSERT_NE(list.cellAt(0), nullptr);
    ASSERT_TRUE(engine::testing::tap(*stage, *buttonOf(*list.cellAt(0))));
    EXPECT_EQ(opened, std::vector<int>{1});
}

}  // namespace
