// The dice board's model: the prize table typed into codes and levels, the board's table as
// the world uses it, and the gains window's rows from a tally.
#include "client/ui/data/TanBaoManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../UiFixture.h"
#include "TableWriter.h"
#include "client/common/dat/DatTool.h"

namespace {

using client::ui::data::TanBaoGainRow;
using client::ui::data::TanBaoItemInfo;
using client::ui::data::TanBaoManager;

// The typed and gains cases build their entries by hand and read no table. The two cases that call
// getTanBaoItems go through useTables first.
class TanBaoManagerTest : public uitest::UiFixture {
protected:
    void TearDown() override {
        // DatTool is used through static calls, so what one test sets on it would carry over into
        // the next. It is reset while the fixture's folder is still set up.
        client::common::dat::DatTool::reset();
        UiFixture::TearDown();
    }
    // The tables of a folder, as the game reads them packed.
    void useTables(const std::filesystem::path& folder) {
        // The pack goes under the test's own folder, so packing the repository's assets/dat writes
        // nothing back into the source tree.
        const auto pack = dir / "pack";
        // ASSERT_TRUE returns from this helper only. The calling test goes on to its own checks.
        ASSERT_TRUE(respack::writeTables(folder, pack).ok());
        // The pack path is captured by value because the resolver is called after this function
        // has returned. A table that was not packed resolves to nullopt instead of a path that
        // does not exist.
        client::common::dat::DatTool::setFileResolver(
            [pack](const std::string& relative) -> std::optional<std::filesystem::path> {
                const auto path = pack / relative;
                return std::filesystem::exists(path) ? std::optional(path) : std::nullopt;
            });
    }
};

// The pairs sit on either side of a level's edge: 30 yuanbao is still level 2 and 31 is level 3,
// and 22500 yinbi is level 1 and 22501 level 2. Skills and jinlian take their level from the key
// instead: keys 9 to 11 give 1 to 3, keys 12 to 17 start at 1 and end at 6, and a key outside the
// range gives 0. An unlisted word such as "chest" gets code 0 and level 0.
TEST_F(TanBaoManagerTest, AnEntryIsTypedByItsWordQuantityAndKey) {
    struct Case {
        int key;
        const char* word;
        int quantity;
        int code;
        int level;
    };
    const Case cases[] = {
        {0, "yuanbao", 30, TanBaoManager::TYPE_YUANBAO, 2}, {0, "yuanbao", 31, TanBaoManager::TYPE_YUANBAO, 3},
        {1, "yinbi", 22500, TanBaoManager::TYPE_YINBI, 1},  {1, "yinbi", 22501, TanBaoManager::TYPE_YINBI, 2},
        {4, "die", 1, TanBaoManager::TYPE_SHAIZI, 1},       {4, "die", 0, TanBaoManager::TYPE_SHAIZI, 0},
        {4, "die", 3, TanBaoManager::TYPE_SHAIZI, 2},       {9, "skill", 1, TanBaoManager::TYPE_SKILL, 1},
        {10, "skill", 1, TanBaoManager::TYPE_SKILL, 2},     {11, "skill", 1, TanBaoManager::TYPE_SKILL, 3},
        {5, "skill", 1, TanBaoManager::TYPE_SKILL, 0},      {12, "jinlian", 1, TanBaoManager::TYPE_CAILIAO, 1},
        {17, "jinlian", 1, TanBaoManager::TYPE_CAILIAO, 6}, {18, "jinlian", 1, TanBaoManager::TYPE_CAILIAO, 0},
        {6, "prize", 1, TanBaoManager::TYPE_SANBEI, 5},     {5, "xuyuan", 2, TanBaoManager::XUYUAN_ITEM, 2},
        {7, "biguan", 1, TanBaoManager::BIGUAN_ITEM, 2},    {3, "chest", 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + std::to_string(c.quantity) + " at " + std::to_string(c.key));
        const TanBaoItemInfo info = TanBaoManager::typed(c.key, c.word, c.quantity);
        // The code is expected in two fields, the second and the last. The quantity is kept as
        // given, even where the level is 0.
        EXPECT_EQ(info, (TanBaoItemInfo{c.key, c.code, c.quantity, c.level, c.code}));
    }
}

TEST_F(TanBaoManagerTest, TheBoardsTableHoldsTwentyPrizesAtTheirKeys) {
    const char* source = std::getenv("TOLVANE_SOURCE_DIR");
    // Stops here when the variable is unset, since a path cannot be built from a null pointer.
    ASSERT_NE(source, nullptr);
    useTables(std::filesystem::path(source) / "assets" / "dat");
    const auto items = TanBaoManager::getTanBaoItems();
    ASSERT_EQ(items.size(), 20U);
    // The position in the list must equal the prize's key, which is what lets the checks below
    // index by key.
    for (std::size_t key = 0; key < items.size(); ++key) {
        EXPECT_EQ(items[key].index, int(key));
        EXPECT_NE(items[key].type, 0) << "every prize of the table is of a known kind, key " << key;
    }
    // These are the same key ranges in which typed gives skills and jinlian a level above 0, so
    // moving a prize in the table means changing typed too.
    for (int key = 9; key <= 11; ++key) EXPECT_EQ(items[std::size_t(key)].type, TanBaoManager::TYPE_SKILL);
    for (int key = 12; key <= 17; ++key) EXPECT_EQ(items[std::size_t(key)].type, TanBaoManager::TYPE_CAILIAO);
}

TEST_F(TanBaoManagerTest, WithoutTheBoardsTableOrItsPrizesThePrizesAreEmpty) {
    // The first table has no "die" entry at all; the second has one, but without the prizes in it.
    for (const char* huodong : {R"({"zhidian": {}})", R"({"die": {"other": {}}})"}) {
        SCOPED_TRACE(huodong);
        const auto folder = dir / "tables";
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // useTables packs it.
        std::ofstream(folder / "Huodong.json") << huodong;
        useTables(folder);
        EXPECT_TRUE(TanBaoManager::getTanBaoItems().empty());
        // Both passes use the same folder and table name, so anything kept from the first must be
        // dropped before the second is read.
        client::common::dat::DatTool::reset();
    }
}

TEST_F(TanBaoManagerTest, TheGainsRowsCountTheTallyByKind) {
    TanBaoManager model;
    EXPECT_TRUE(model.getGainsData("atlas", 7).empty()) << "no tally yet";
    // The tally is matched to these entries by position, not by key: the skill with key 9 is
    // counted by tally entry 6, and the jinlian with keys 12 and 13 by entries 7 and 8.
    model.tanbaoItems =
        std::vector<TanBaoItemInfo>{TanBaoManager::typed(0, "yuanbao", 50), TanBaoManager::typed(1, "yinbi", 20000),
                                    TanBaoManager::typed(2, "xuyuan", 2),   TanBaoManager::typed(3, "prize", 1),
                                    TanBaoManager::typed(4, "die", 2),      TanBaoManager::typed(5, "biguan", 1),
                                    TanBaoManager::typed(9, "skill", 1),    TanBaoManager::typed(12, "jinlian", 1),
                                    TanBaoManager::typed(13, "jinlian", 1)};
    // The 7 and "atlas" are the arguments given to getGainsData, which come back in each row.
    const auto row = [](int code, int level, int count) { return TanBaoGainRow{code, code, level, count, 7, "atlas"}; };
    struct Case {
        const char* what;
        std::vector<int> tally;
        std::vector<TanBaoGainRow> rows;
    };
    // In the second case 3 hits on 50 yuanbao give 150 and 2 hits on 20000 yinbi give 40000, while
    // 3 hits on the xuyuan entry of quantity 2 give 3, not 6. The hits on "prize" and "die", 4 and
    // 5, make no row. Rows come grouped by kind, with the xuyuan and biguan items last, not in the
    // order of the entries.
    const Case cases[] = {
        {"all zeros: every row, counting 0",
         {0, 0, 0, 0, 0, 0, 0, 0, 0},
         {row(-1, 1, 0), row(-2, 1, 0), row(-3, 1, 0), row(-4, 1, 0), row(-4, 2, 0), row(24000043, 2, 0),
          row(24000053, 2, 0)}},
        {"money by quantity, items by times, tripled and dice nothing",
         {3, 2, 3, 4, 5, 1, 2, 1, 0},
         {row(-1, 1, 150), row(-2, 1, 40000), row(-3, 1, 2), row(-4, 1, 1), row(-4, 2, 0), row(24000043, 2, 3),
          row(24000053, 2, 1)}},
        {"a short tally counts the rest 0, a long one ignores the surplus",
         {0, 2},
         {row(-1, 1, 0), row(-2, 1, 40000), row(-3, 1, 0), row(-4, 1, 0), row(-4, 2, 0), row(24000043, 2, 0),
          row(24000053, 2, 0)}},
        {"entries past the table",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9},
         {row(-1, 1, 0), row(-2, 1, 0), row(-3, 1, 0), row(-4, 1, 0), row(-4, 2, 0), row(24000043, 2, 0),
          row(24000053, 2, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same model serves all cases, so this also shows that the rows are worked out from
        // the current tally and do not add up between calls.
        model.gains = c.tally;
        EXPECT_EQ(model.getGainsData("atlas", 7), c.rows);
    }
}

}  // namespace
