// The items-received, chest and item windows on the development pack: their titles and
// headlines by mode, the two-column list, the names by kind, OK and the close button, and the
// action an item's kind allows.
#include <gtest/gtest.h>

#include "BagFixture.h"
#include "client/net/data/item/LibaoData.h"
#include "client/ui/displays/bag/BaoXiangInfoWindow.h"
#include "client/ui/displays/bag/ItemInfoWindow.h"
#include "client/ui/displays/bag/ItemNames.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/kit/List.h"
#include "engine/ui/Button.h"

namespace {

using namespace client::ui::displays::bag;
using client::net::data::item::SimpleItemData;
using Items = LiBaoInfoWindow::Items;

// Ids below zero are currencies, not items of the tables: the list shows -1 as 元宝 and -2 as 银币.
SimpleItemData entry(int id, int quantity) {
    SimpleItemData item;
    item.itemid = id;
    item.quantity = quantity;
    return item;
}

class BagWindowsTest : public bagtest::BagFixture {};

TEST_F(BagWindowsTest, TheItemsWindowSaysWhatItShowsByModeAndPairsTheEntries) {
    // Title and headline vary independently. "dongtailibao" shares its title with "libao" but its
    // headline with "bag", so neither text can be derived from the other.
    const struct {
        const char* mode;
        const char* title;
        const char* headline;
    } modes[] = {{"bag", "获得物品", "恭喜您获得"},
                 {"libao", "预览物品", "礼包包含以下物品："},
                 {"dongtailibao", "预览物品", "恭喜您获得"}};
    for (const auto& m : modes) {
        auto& window = open(std::make_unique<LiBaoInfoWindow>(Items{entry(-1, 50)}, m.mode));
        EXPECT_EQ(window.titleField()->text(), m.title) << m.mode;
        EXPECT_EQ(window.headline()->text(), m.headline) << m.mode;
        // Each window is closed before the next mode opens its own. The reference from open() must
        // not be used after this.
        window.closeWindow();
        waitMs(50);
    }
    // Entries 0 and 1 share the first line; entry 2 is alone on the second, on the left.
    const auto lines = LiBaoInfoWindow::linesOf({entry(-1, 500), entry(-2, 8000), entry(11000001, 3)});
    // Three entries make two lines, because a line holds a left entry and an optional right one.
    // An odd count leaves the last right side empty, so test it before reading.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].left.itemid, -1);
    ASSERT_TRUE(lines[0].right);
    EXPECT_EQ(lines[0].right->itemid, -2);
    EXPECT_EQ(lines[1].left.itemid, 11000001);
    EXPECT_FALSE(lines[1].right);
    auto& window = open(std::make_unique<LiBaoInfoWindow>(Items{entry(-1, 500), entry(-2, 8000), entry(11000001, 3)}));
    ASSERT_NE(window.list(), nullptr);
    // The texts are searched wherever they stand in the list, so this checks that names and
    // quantities are shown, not how they are placed.
    const auto shownTexts = texts(*window.list());
    for (const char* text : {"元宝", "500", "银币", "8000", "阿福的灵魂", "3"})
        EXPECT_NE(std::find(shownTexts.begin(), shownTexts.end(), text), shownTexts.end()) << text;
    // A missing list shows an empty one.
    EXPECT_TRUE(LiBaoInfoWindow::linesOf({}).empty());
}

TEST_F(BagWindowsTest, OkRunsTheCallbackOnceAndTheCloseButtonNever) {
    int ran = 0;
    auto& ok = open(std::make_unique<LiBaoInfoWindow>(Items{entry(24000001, 2)}));
    ok.sureFun = [&] { ++ran; };
    ASSERT_TRUE(tapOn(ok.okButton()));
    waitMs(50);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(shown<LiBaoInfoWindow>(), nullptr);

    // The counter is carried over from the first half. A callback run by the close button would
    // raise it to 2.
    auto& closed = open(std::make_unique<LiBaoInfoWindow>(Items{entry(24000001, 2)}));
    closed.sureFun = [&] { ++ran; };
    ASSERT_TRUE(tapOn(closed.closeButton()));
    waitMs(50);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(shown<LiBaoInfoWindow>(), nullptr);
}

TEST_F(BagWindowsTest, TheChestWindowNamesTheFirstPrizeOrTheTenChests) {
    auto result = std::make_shared<client::net::data::item::LibaoData>();
    result->itemid = 25010001;
    result->items.assign({entry(-1, 500), entry(24000001, 3)});
    // A result without entries, for the fallback. With one chest, an empty result and a null one
    // both give the plain headline. With ten, the headline ignores the result altogether, so the
    // filled and the empty one read the same.
    auto empty = std::make_shared<client::net::data::item::LibaoData>();
    const struct {
        std::shared_ptr<client::net::data::item::LibaoData> data;
        bool ten;
        const char* headline;
    } cases[] = {
        {result, false, "恭喜船长，获得500个元宝！"},
        {empty, false, "恭喜您获得"},
        {nullptr, false, "恭喜您获得"},
        {empty, true, "恭喜船长，成功开启10次宝箱!"},
        {result, true, "恭喜船长，成功开启10次宝箱!"},
    };
    // headlineOf takes a bare pointer and accepts null, which the third case passes.
    for (const auto& c : cases) EXPECT_EQ(BaoXiangInfoWindow::headlineOf(c.data.get(), c.ten), c.headline);

    auto& window = open(std::make_unique<BaoXiangInfoWindow>(result));
    EXPECT_EQ(window.titleField()->text(), "开启宝箱");
    EXPECT_EQ(window.headline()->text(), "恭喜船长，获得500个元宝！");
    // The rows come a frame later; the second says what the item is, not how many came.
    ASSERT_NE(window.list(), nullptr);
    EXPECT_EQ(window.list()->size(), 2u);
    const auto shownTexts = texts(*window.list());
    const std::string desc = ItemNames::chestDesc(24000001, 3);
    // An empty description would match any empty text in the list and make the search below prove
    // nothing, so it is ruled out first.
    EXPECT_FALSE(desc.empty());
    EXPECT_NE(std::find(shownTexts.begin(), shownTexts.end(), desc), shownTexts.end());
    // The count of the second prize is 3. Finding no text that is exactly "3" shows that the
    // description took its place.
    EXPECT_EQ(std::find(shownTexts.begin(), shownTexts.end(), "3"), shownTexts.end());
}

TEST_F(BagWindowsTest, TheItemWindowOffersTheActionOfTheItemsKindUnlessOnlyForViewing) {
    // The action follows from the id alone, and an empty string means no action. The rule is not
    // the one of the bag's rows: 24000081 offers USE in its row, but nothing in this window.
    const struct {
        long long id;
        const char* action;
    } cases[] = {
        {23000001, ItemInfoWindow::OPEN},
        {25010001, ItemInfoWindow::OPEN},
        {25000001, ItemInfoWindow::OPEN},
        {25050001, ItemInfoWindow::INHERIT},
        {25070001, ItemInfoWindow::TRAIN},
        {25000003, ItemInfoWindow::USE},
        {25080001, ItemInfoWindow::USE},
        {24000081, ""},
        {24000001, ""},
        {22010001, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ItemInfoWindow::actionOf(c.id), c.action) << c.id;

    // View only: OK alone, centred.
    auto& view = open(std::make_unique<ItemInfoWindow>(25010001, "物品信息", true));
    // The same chest id allows OPEN in the table above, so it is the view-only flag that takes the
    // button away.
    EXPECT_EQ(view.actionButton(), nullptr);
    const auto* ok = view.okButton();
    // Half the button's width is added to its left edge to get its middle, which may lie up to one
    // pixel from the window's middle.
    EXPECT_NEAR(ok->x() + ok->width() / 2, view.cWidth() / 2, 1);
    EXPECT_FALSE(view.descField()->text().empty());
    view.closeWindow();

    // A chest's open leaves the window waiting for the result (the bag's own test sends it).
    auto& chest = open(std::make_unique<ItemInfoWindow>(25010001));
    ASSERT_NE(chest.actionButton(), nullptr);
    // With two buttons OK gives up the centre and stands to the left of the action.
    EXPECT_LT(chest.okButton()->x(), chest.actionButton()->x());
    ASSERT_TRUE(tapOn(chest.actionButton()));
    waitMs(50);
    // Comparing addresses shows that this very window is still up, not another one of its class.
    EXPECT_EQ(shown<ItemInfoWindow>(), &chest);
}

}  // namespace
