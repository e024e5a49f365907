/*
 * Checks how DatTool opens table files, decodes their members and keeps the results. The tests
 * write small tables into an app or storage folder and read them through the static DatTool calls;
 * comparing the returned pointers shows whether a second read came from the cache. A decoded
 * member moves out of the file object into the cache, so what the file object still contains tells
 * which members have been read. Messages sent to Trace are collected to check that failures are
 * reported.
 */
#include "client/common/dat/DatTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/common/dat/TableFolder.h"
#include "engine/core/Trace.h"

namespace {

using client::common::dat::DatTool;
using engine::codec::Json;
using engine::core::Trace;

class DatToolTest : public client::test::TableFolder {
protected:
    void SetUp() override {
        TableFolder::SetUp();
        // The sink captures this fixture, so it goes in after the base has set up and is swapped
        // back for the earlier one in TearDown, before the vector it writes to is destroyed.
        _previous = Trace::setSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        Trace::setSink(std::move(_previous));
        TableFolder::TearDown();
    }
    std::vector<std::string> traces;

private:
    Trace::Sink _previous;
};

TEST_F(DatToolTest, DecodesAMemberOnceAndServesItFromTheCache) {
    writeTable("Role", {{"Role", {{"10000001", {{"name", "阿福"}}}, {"10000002", {{"name", "老杰克"}}}}},
                        {"RoleBreak", Json::array({1, 2})}});
    auto first = DatTool::getDatObj("Role", "Role");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)["10000002"]["name"], "老杰克");
    auto file = DatTool::getDatFileObj("Role");
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->contains("Role"));
    EXPECT_TRUE(file->contains("RoleBreak"));
    EXPECT_EQ(DatTool::getDatObj("Role", "Role"), first);

    // Later files win nothing: the table is already open for the run.
    writeTable("Role", {{"Role", Json::object()}}, true, storageDir());
    EXPECT_EQ(DatTool::getDatObj("Role", "Role"), first);
}

TEST_F(DatToolTest, TreatsNumberAndTextKeysAlike) {
    writeTable("ZhuangBei", {{"22010001", {{"name", "短刀"}, {"aptitude", 3}}}});
    auto byNumber = DatTool::getDatObj("ZhuangBei", 22010001);
    ASSERT_NE(byNumber, nullptr);
    EXPECT_EQ(DatTool::getDatObj("ZhuangBei", "22010001"), byNumber);
    EXPECT_EQ(DatTool::getDatObj("ZhuangBei", 22010001.0), byNumber);
    // No table is named here: the id alone leads to the ZhuangBei row, and to the same cached
    // object.
    EXPECT_EQ(DatTool::getItemObj(22010001), byNumber);
}

TEST_F(DatToolTest, PlainMembersAreMovedToTheCacheToo) {
    writeTable("Formation", {{"itemId", 25000001}, {"formationAdds", Json::array({5})}}, false);
    auto itemId = DatTool::getDatObj("Formation", "itemId");
    ASSERT_NE(itemId, nullptr);
    EXPECT_EQ(*itemId, 25000001);
    EXPECT_FALSE(DatTool::getDatFileObj("Formation")->contains("itemId"));
    EXPECT_EQ(DatTool::getDatObj("Formation", "itemId"), itemId);
}

TEST_F(DatToolTest, MissingMembersAndFilesGiveNoValue) {
    writeTable("Vip", {{"vip", Json::array()}});
    EXPECT_EQ(DatTool::getDatObj("Vip", "tili"), nullptr);
    EXPECT_EQ(DatTool::getDatObj("Vip", "tili"), nullptr);
    EXPECT_EQ(DatTool::getDatObj("Nothing", "x"), nullptr);
    EXPECT_EQ(DatTool::getDatObj("", "x"), nullptr);
    EXPECT_EQ(DatTool::getItemObj(99000001), nullptr);
    EXPECT_FALSE(traces.empty());
    // A member stored as null is no value either, plain or compressed.
    writeTable("Mob", {{"31000001", nullptr}});
    writeTable("Drop", {{"31000001", nullptr}}, false);
    EXPECT_EQ(DatTool::getDatObj("Mob", 31000001), nullptr);
    EXPECT_EQ(DatTool::getDatObj("Drop", 31000001), nullptr);
    // A file that appears later is found: nothing was cached for it.
    writeTable("Nothing", {{"x", 1}});
    EXPECT_NE(DatTool::getDatObj("Nothing", "x"), nullptr);
}

TEST_F(DatToolTest, StorageCopyWinsOverThePackagedOne) {
    writeTable("Exp", {{"Exp", "app"}});
    writeTable("Exp", {{"Exp", "storage"}}, true, storageDir());
    EXPECT_EQ(*DatTool::getDatObj("Exp", "Exp"), "storage");
}

TEST_F(DatToolTest, DamagedFilesAndMembersGiveNoValueAndATrace) {
    auto whole = engine::codec::encodeTableFile({{"Role", {{"1", 1}}}, {"more", "text"}});
    writeBytes("Truncated", std::vector<std::uint8_t>(whole.begin(), whole.begin() + whole.size() / 2));
    writeBytes("Garbage", {0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
    writeBytes("Empty", {});
    for (const char* name : {"Truncated", "Garbage", "Empty"}) {
        // Cleared for each name, so that every damaged file has to leave a trace of its own.
        traces.clear();
        EXPECT_EQ(DatTool::getDatObj(name, "Role"), nullptr) << name;
        EXPECT_FALSE(traces.empty()) << name;
    }

    // A byte-array member that is no zlib stream, next to a sound one.
    writeTable("Mixed", {{"bad", Json::binary({1, 2, 3, 4})}}, false);
    traces.clear();
    EXPECT_EQ(DatTool::getDatObj("Mixed", "bad"), nullptr);
    EXPECT_FALSE(traces.empty());
    // A member that could not be decoded stays in the file object, unlike one that was moved to
    // the cache.
    EXPECT_TRUE(DatTool::getDatFileObj("Mixed")->contains("bad"));
}

TEST_F(DatToolTest, ScansEquipmentInRangeOrderOrByAptitude) {
    writeTable("ZhuangBei", {{"22010001", {{"aptitude", 5}}},
                             {"22010051", {{"aptitude", 1}}},
                             {"22019001", {{"aptitude", 1}}},
                             {"22019051", {{"aptitude", 0}}},
                             {"22020003", {{"aptitude", 1}}},
                             {"22030001", {{"aptitude", 2}}},
                             {"22040001", {{"aptitude", 0}}}});
    // The list follows the id ranges: 22010051 and 22019001 are found, while 22019051 and 22040001
    // are left out although the table has them.
    std::vector<long long> inOrder = {22010001, 22010051, 22019001, 22020003, 22030001};
    EXPECT_EQ(DatTool::getAllEquipId(false), inOrder);
    // By default the ids are sorted by rising aptitude, and equal ones keep their range order: the
    // three with 1 come first as 22010051, 22019001, 22020003, then 22030001 with 2 and 22010001
    // with 5.
    std::vector<long long> sorted = {22010051, 22019001, 22020003, 22030001, 22010001};
    EXPECT_EQ(DatTool::getAllEquipId(), sorted);
    // The table was written without this field; the row read back carries its own key as a number.
    EXPECT_EQ((*DatTool::getDatObj("ZhuangBei", "22020003"))["id"], 22020003);
    // Ids outside the ranges are never tried.
    EXPECT_EQ(DatTool::getDatFileObj("ZhuangBei")->size(), 2u);
}

TEST_F(DatToolTest, ATextAptitudeOrdersByItsNumberAndOneThatIsNoneAsZero) {
    writeTable("Skill", {{"21010001", {{"aptitude", "3"}}},
                         {"21010002", {{"aptitude", "abc"}}},
                         {"21010003", {{"aptitude", 1}}},
                         {"21010004", {{"aptitude", " 2 "}}}});
    // The numbers compared are 3, 0, 1 and 2 in the order written, with the blanks around a digit
    // ignored, so the text that is no number comes first.
    EXPECT_EQ(DatTool::getAllSkillId(), (std::vector<long long>{21010002, 21010003, 21010004, 21010001}));
}

TEST_F(DatToolTest, ScansSkillsRolesAndRefineMaterials) {
    writeTable("Skill",
               {{"21010051", {{"aptitude", 1}}}, {"21010049", {{"aptitude", 2}}}, {"21020001", {{"aptitude", 1}}}});
    // 21010051 lies outside the scanned range. The other two come by aptitude, so 21020001 with 1
    // precedes 21010049 with 2.
    EXPECT_EQ(DatTool::getAllSkillId(), (std::vector<long long>{21020001, 21010049}));

    writeTable("Role", {{"Role", {{"10000010", Json::object()}, {"10000002", Json::object()}, {"x", 1}}}});
    // The default gives ascending ids, while false keeps the order of the file; the entry x, which
    // is no id, appears in neither list.
    EXPECT_EQ(DatTool::getAllRoleId(), (std::vector<long long>{10000002, 10000010}));
    EXPECT_EQ(DatTool::getAllRoleId(false), (std::vector<long long>{10000010, 10000002}));
    ASSERT_NE(DatTool::getRoleObj(10000002), nullptr);
    EXPECT_EQ(DatTool::getRoleObj(10000003), nullptr);

    writeTable("TeShu", {{"25080219", {{"name", "灵木"}}},
                         {"25080101", {{"name", "四晶"}}},
                         {"25080001", {{"name", "精铁"}}},
                         {"25080021", {{"name", "out of range"}}}});
    // This scan returns rows instead of ids, lowest id first although the file lists 25080219 at
    // the top. The itemid is on the cached row itself: the item lookup at the end gives the very
    // same object.
    auto rows = DatTool::getAllJingLianId();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ((*rows[0])["itemid"], 25080001);
    EXPECT_EQ((*rows[1])["itemid"], 25080101);
    EXPECT_EQ((*rows[2])["itemid"], 25080219);
    EXPECT_EQ(DatTool::getItemObj(25080101), rows[1]);
}

}  // namespace
