/*
 * Checks the typed view of table data: a SheetName ties a table and a member to a row class, and
 * dat::sheet or dat::row turns the JSON that DatTool holds into such rows. The tests write tables,
 * look rows up by id, text key or list position, and check the fields. Comparing pointers shows
 * when rows are shared and when they are read afresh. The later tests cover rows decoded one at a
 * time, missing tables and the irregular layouts of the game's own tables.
 */
#include "client/common/dat/Sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/common/dat/DatTool.h"
#include "client/common/dat/TableFolder.h"
#include "client/common/dat/rows/BiguanRow.h"
#include "client/common/dat/rows/ExpRows.h"
#include "client/common/dat/rows/FBRow.h"
#include "client/common/dat/rows/FaceRow.h"
#include "client/net/data/RecordField.h"

namespace {

using client::common::dat::DatTool;
using client::common::dat::Sheet;
using client::common::dat::SheetName;
using client::net::data::String;
using engine::codec::Json;
namespace dat = client::common::dat;

class BreakRow : public client::common::dat::TableRow {
public:
    RECORD(BreakRow, TableRow);
    FIELD(int, souls, 0);
};

// The defaults matter to the tests: apt starts at -1, so a 0 read from text that is no number can
// be told from a field never set, and a String starts without a value.
class CrewRow : public client::common::dat::TableRow {
public:
    RECORD(CrewRow, TableRow);
    FIELD(BreakRow, tier);
    FIELD(String, name);
    FIELD(int, apt, -1);
    FIELD(double, exp, 0);
    FIELD(String, mp_inc);
};

// The same sheet read for one field only.
class NameRow : public client::common::dat::TableRow {
public:
    RECORD(NameRow, TableRow);
    FIELD(String, name);
};

constexpr SheetName<CrewRow> CREW{"Role", "Role"};
constexpr SheetName<NameRow> CREW_NAMES{"Role", "Role"};
constexpr SheetName<CrewRow> CREATE{"Role", "RoleCreate"};
constexpr SheetName<CrewRow> SKILLS{"Skill", ""};

std::vector<std::string> keysOf(const Sheet<CrewRow>& sheet) {
    std::vector<std::string> keys;
    for (const auto& [key, row] : sheet.entries()) keys.push_back(key);
    return keys;
}

class SheetTest : public client::test::TableFolder {
protected:
    void SetUp() override {
        TableFolder::SetUp();
        // The ids are not in ascending order and one row is null, which lets the tests tell file
        // order from sorted order and see that nulls are dropped.
        writeTable("Role", {{"Role",
                             {{"10000002", {{"name", "老杰克"}, {"apt", "2"}, {"exp", 1.5}, {"mp_inc", 1.5}}},
                              {"10000001", {{"name", "阿福"}, {"apt", 1.9}, {"mp_inc", 2}}},
                              {"10000009", nullptr},
                              {"10000003", {{"tier", ""}, {"name", 12}, {"apt", "珊瑚"}}}}},
                            {"RoleCreate", Json::array({{{"name", "甲"}}, {{"name", "乙"}}})}});
        writeTable(
            "Skill",
            {{"21010001", {{"name", "火枪"}}}, {"21010002", nullptr}, {"21020001", {{"name", "飞刀"}, {"apt", 3}}}});
    }
};

TEST_F(SheetTest, RowsAreFoundByKeyAndReadByTheRecordsNumberRule) {
    const auto crew = dat::sheet(CREW);
    // How values are converted, by example: apt 1.9 is cut to 1, the text "2" gives 2, and text
    // that is no number gives 0. In a String field the numbers 1.5, 2 and 12 become their text.
    struct Case {
        long long id;
        const char* name;
        int apt;
        double exp;
        const char* mpInc;
    };
    // 10000003's empty tier does not fit its record: the rest of the row is read all the same.
    for (const Case& c : std::vector<Case>{
             {10000002, "老杰克", 2, 1.5, "1.5"}, {10000001, "阿福", 1, 0, "2"}, {10000003, "12", 0, 0, nullptr}}) {
        SCOPED_TRACE(c.id);
        const CrewRow* row = crew.find(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(crew.find(std::to_string(c.id)), row);
        EXPECT_EQ(row->name.value_or("-"), c.name);
        EXPECT_EQ(row->apt, c.apt);
        EXPECT_EQ(row->exp, c.exp);
        EXPECT_EQ(row->mp_inc.has_value(), c.mpInc != nullptr);
        if (c.mpInc) {
            EXPECT_EQ(*row->mp_inc, c.mpInc);
        }
    }
    EXPECT_EQ(crew.find(10000009), nullptr);  // stored as null
    EXPECT_EQ(crew.find(10000004), nullptr);
    EXPECT_EQ(crew.find(""), nullptr);
    EXPECT_EQ(keysOf(crew), (std::vector<std::string>{"10000002", "10000001", "10000003"}));
    std::vector<std::string> names;
    for (const CrewRow& row : crew.rows()) names.push_back(row.name.value_or(""));
    EXPECT_EQ(names, (std::vector<std::string>{"老杰克", "阿福", "12"}));

    // A list is keyed by position.
    const auto create = dat::sheet(CREATE);
    EXPECT_EQ(keysOf(create), (std::vector<std::string>{"0", "1"}));
    ASSERT_NE(create.find(1), nullptr);
    EXPECT_EQ(create.find(1)->name, "乙");
}

TEST_F(SheetTest, ASheetIsDecodedOnceAndLeavesTheTablesJsonAsItWas) {
    const CrewRow* first = dat::row(CREW, 10000001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(dat::row(CREW, "10000001"), first);
    // Another row type of the same sheet has rows of its own.
    ASSERT_NE(dat::row(CREW_NAMES, 10000001), nullptr);
    EXPECT_EQ(dat::row(CREW_NAMES, 10000001)->name, "阿福");
    const auto json = DatTool::getDatObj("Role", "Role");
    ASSERT_NE(json, nullptr);
    // The row read this text as the number 2, yet the JSON keeps the text, so other readers of the
    // table see it unchanged.
    EXPECT_EQ((*json)["10000002"]["apt"], "2");
    EXPECT_TRUE((*json)["10000009"].is_null());

    // A handle held over a reset keeps its rows; the next sheet is read afresh.
    const auto held = dat::sheet(CREW);
    DatTool::reset();
    writeTable("Role", {{"Role", {{"10000001", {{"name", "新阿福"}}}}}}, true, storageDir());
    ASSERT_NE(held.find(10000002), nullptr);
    EXPECT_EQ(held.find(10000002)->name, "老杰克");
    EXPECT_EQ(dat::row(CREW, 10000001)->name, "新阿福");
    // The storage table replaces the packaged one whole and is not merged with it, so an id it
    // lacks is gone after the reset, though the held handle still finds it.
    EXPECT_EQ(dat::row(CREW, 10000002), nullptr);
}

TEST_F(SheetTest, ATableOfRowsDecodesARowWhenItIsFirstAskedFor) {
    const auto skills = dat::sheet(SKILLS);
    const CrewRow* gun = skills.find(21010001);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->name, "火枪");
    // These rows are direct members of the table, so each is decoded by itself: the one asked for
    // has left the file object, the other is still there.
    EXPECT_FALSE(DatTool::getDatFileObj("Skill")->contains("21010001"));
    EXPECT_TRUE(DatTool::getDatFileObj("Skill")->contains("21020001"));
    EXPECT_EQ(skills.find(21010002), nullptr);
    EXPECT_EQ(skills.find(21030001), nullptr);
    // Listing the entries reads the remaining rows and drops the null one. The row found before
    // keeps its address, so gun stays valid.
    EXPECT_EQ(keysOf(skills), (std::vector<std::string>{"21010001", "21020001"}));
    EXPECT_EQ(skills.find(21010001), gun);
    EXPECT_EQ(skills.find(21020001)->apt, 3);
    // The rows are the ones DatTool decoded: a row it gives later is the same member.
    EXPECT_EQ((*DatTool::getDatObj("Skill", 21020001))["name"], "飞刀");
}

TEST_F(SheetTest, AMissingTableOrMemberHasNoRows) {
    for (const auto& name : {SheetName<CrewRow>{"Nothing", "Role"}, SheetName<CrewRow>{"Role", "Nothing"},
                             SheetName<CrewRow>{"Nothing", ""}, SheetName<CrewRow>{"", ""}}) {
        SCOPED_TRACE(std::string(name.table) + "/" + std::string(name.member));
        const auto sheet = dat::sheet(name);
        EXPECT_TRUE(sheet.empty());
        EXPECT_EQ(sheet.find(10000001), nullptr);
    }
    // Found once it is there.
    writeTable("Nothing", {{"Role", {{"1", {{"name", "有"}}}}}});
    // The same name gave an empty sheet in the loop above, so an absent table is looked for again
    // at the next request.
    ASSERT_NE(dat::row(SheetName<CrewRow>{"Nothing", "Role"}, 1), nullptr);
}

// The game's sheets of irregular rows: a level whose row is a bare number, costs by level in
// an object or a list, a reset's cost by its number, a body region whose number names its atlas.
TEST_F(SheetTest, IrregularRowsOfTheGameTablesReadAsWritten) {
    writeTable("Exp", {{"Exp", {{"1", 120}, {"2", {{"exp", 100}, {"exp_acc", "320"}}}}}});
    const auto* bare = dat::row(dat::CREW_EXP_SHEET, 1);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->exp, 120);
    EXPECT_EQ(bare->exp_acc, 0);
    const auto* full = dat::row(dat::CREW_EXP_SHEET, 2);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->exp, 100);
    EXPECT_EQ(full->exp_acc, 320);

    writeTable("Biguan",
               {{"biguan", {{"info", {{"reqItemId", 24000053}}}, {"cost", {{"1", 1}, {"7", "8"}, {"x", 3}}}}}});
    const auto* byLevel = dat::row(dat::BIGUAN_COST_SHEET, "cost");
    ASSERT_NE(byLevel, nullptr);
    // Costs are looked up by level: 7 holds the text "8" and reads as 8, while level 2 is not
    // listed and gives no value instead of 0.
    EXPECT_EQ(byLevel->of(1), 1);
    EXPECT_EQ(byLevel->of(7), 8);
    EXPECT_EQ(byLevel->of(2), std::nullopt);
    EXPECT_EQ(dat::row(dat::BIGUAN_SHEET, "info")->reqItemId, 24000053);
    // Biguan is already open, so without the reset the list form written next would not be read.
    DatTool::reset();
    writeTable("Biguan", {{"biguan", {{"cost", Json::array({0, 2, 4})}}}});
    ASSERT_NE(dat::row(dat::BIGUAN_COST_SHEET, "cost"), nullptr);
    // In a list the level is the index: of(2) is the third element, 4, and 3 lies past the end.
    EXPECT_EQ(dat::row(dat::BIGUAN_COST_SHEET, "cost")->of(2), 4);
    EXPECT_EQ(dat::row(dat::BIGUAN_COST_SHEET, "cost")->of(3), std::nullopt);

    writeTable("FB",
               {{"3",
                 {{"name", "沉船湾"},
                  {"reBaseCost", 20},
                  {"reTimesCost", {{"1", 0}, {"2", "10"}}},
                  {"missions", Json::array({{{"missionName", "一"}, {"challenge", "5"}}, {{"bossLevel", 2}}})}}}});
    const auto* dungeon = dat::row(dat::FB_SHEET, 3);
    ASSERT_NE(dungeon, nullptr);
    // The extra is looked up under the argument plus one: 0 uses key 1 for 20 + 0, 1 uses key 2
    // for 20 + 10, and 5 would need key 6, which is absent, so the base 20 stands.
    EXPECT_EQ(dungeon->resetCost(0), 20);
    EXPECT_EQ(dungeon->resetCost(1), 30) << "the second reset's extra";
    EXPECT_EQ(dungeon->resetCost(5), 20) << "no extra for a reset the row does not name";
    ASSERT_EQ(dungeon->missions.size(), 2u);
    EXPECT_EQ(dungeon->missions.at(0)->challenge, 5);
    EXPECT_EQ(dungeon->missions.at(1)->bossLevel, 2);

    writeTable("Face", {{"1", {{"body", {{"texture", "Face_1203"}}}}},
                        {"2", {{"body", {{"texture", "Face_1203_b"}}}}},
                        {"3", {{"body", {{"texture", "Face"}}}}},
                        {"4", {{"name", "无身"}}}});
    // The digits are taken from the texture name without a suffix such as _b, so faces 1 and 2
    // share 1203. A texture without digits and a row without a body both give no number, and
    // neither is a failure.
    for (const auto& [face, number] :
         std::vector<std::pair<int, std::string>>{{1, "1203"}, {2, "1203"}, {3, ""}, {4, ""}}) {
        const auto* row = dat::row(dat::FACE_SHEET, face);
        ASSERT_NE(row, nullptr) << face;
        EXPECT_EQ(row->bodyNumber(), number) << face;
    }
}

}  // namespace
