/*
 * Checks how item ids map to kinds and to related ids, and how questions about a single item are
 * answered from its table row. The ItemTypeKinds tests pass ids alone and write no tables. The
 * ItemTypeRows tests write small tables into the fixture's folders first and then query ItemType,
 * so what they expect depends on those rows.
 */
#include "client/common/enum/ItemType.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "client/common/dat/TableFolder.h"

namespace {

using client::common::enum_::ItemType;
using engine::codec::Json;

TEST(ItemTypeKinds, NameTheKindOfAnId) {
    // The first two digits of an eight-digit id choose the kind, so 21010001 is a Skill. 9999999
    // is one digit short, 15000000 and 29000000 have prefixes without a kind, and -21010001 is not
    // read as a skill with its sign dropped.
    const std::pair<long long, std::optional<std::string_view>> cases[] = {
        {21010001, "Skill"},        {22010001, "ZhuangBei"},  {10000001, "Role"},
        {11000001, "Soul"},         {12010001, "CanJuan"},    {13010001, "ZhuangBeiSuiPian"},
        {14000005, "TaBenSuiPian"}, {23030000, "LiBao"},      {24000001, "FuZhu"},
        {25080001, "TeShu"},        {26000001, "Spirit"},     {27000001, "Stone"},
        {28000005, "TuoBen"},       {-1, "YuanBao"},          {-2, "YinBi"},
        {9999999, std::nullopt},    {29000000, std::nullopt}, {0, std::nullopt},
        {-3, std::nullopt},         {15000000, std::nullopt}, {-21010001, std::nullopt},
    };
    for (auto [id, kind] : cases) {
        EXPECT_EQ(ItemType::getItemTypeByItemid(id), kind) << id;
        EXPECT_EQ(ItemType::getDatTypeByItemid(id), kind) << id;
    }
    EXPECT_TRUE(ItemType::isItemASkill(21999999));
    EXPECT_FALSE(ItemType::isItemASkill(12010001));
    EXPECT_TRUE(ItemType::isItemAEquip(22010001));
    EXPECT_FALSE(ItemType::isItemAEquip(13010001));
}

TEST(ItemTypeKinds, ConvertsFragmentsAndSouls) {
    // A fragment and its skill lie 9000000 apart: 12010001 + 9000000 = 21010001. An id that is no
    // skill fragment gives 0, not a shifted id.
    EXPECT_EQ(ItemType::getSkillIdFromCanjuanId(12010001), 21010001);
    EXPECT_EQ(ItemType::getSkillIdFromCanjuanId(12030050), 21030050);
    EXPECT_EQ(ItemType::getSkillIdFromCanjuanId(21010001), 0);
    EXPECT_EQ(ItemType::getEquipIdByFragment(13010001), 22010001);
    // Souls go down instead: 11000007 - 1000000 = 10000007.
    EXPECT_EQ(ItemType::getSouldByFragment(11000007), 10000007);
    // Both ends of the range 23030000 to 23039999 belong to it, and the ids right beside them do
    // not.
    EXPECT_TRUE(ItemType::isDongTaiLiBao(23030000));
    EXPECT_TRUE(ItemType::isDongTaiLiBao(23039999));
    EXPECT_FALSE(ItemType::isDongTaiLiBao(23040000));
    EXPECT_FALSE(ItemType::isDongTaiLiBao(23029999));
}

class ItemTypeRows : public client::test::TableFolder {};

TEST_F(ItemTypeRows, ReadsEngravingsThroughTheirSheet) {
    // These rows sit one level down, under the sheet "tuoBen". The fragment 14000005 reaches the
    // row 28000005 by adding 14000000.
    writeTable("TuoBen", {{"tuoBen", {{"28000005", {{"aptitude", "B"}, {"type", "BSK"}, {"skillId", 21010003}}}}}});
    EXPECT_EQ(ItemType::getTaBenTypeById(28000005), "BSK");
    EXPECT_EQ(ItemType::getTaBenSuiPianTypeById(14000005), "BSK");
    EXPECT_EQ(ItemType::getTaBenSuiPianAptById(14000005), "B");
    EXPECT_EQ(ItemType::getTaBenSuiPianSkillIdById(14000005), 21010003);
    // A missing row gives nullopt, so callers can tell it from an empty text or a 0.
    EXPECT_EQ(ItemType::getTaBenAptById(28000006), std::nullopt);
    EXPECT_EQ(ItemType::getTaBenSkillIdById(28000006), std::nullopt);
}

TEST_F(ItemTypeRows, TestsSpecialUsesOnTheRow) {
    writeTable("TeShu", {{"25080001", {{"spec", {{"type", "jingtie"}}}}},
                         {"25080101", {{"spec", {{"type", "sijing"}}}}},
                         {"25000001", {{"name", "plain"}}},
                         {"25000002", {{"spec", {{"type", "yaoshi"}}}}}});
    writeTable("LiBao", {{"23000001", {{"spec", {{"type", "baoxiang"}}}}}});
    EXPECT_TRUE(ItemType::isItemAJingTieShi(25080001));
    EXPECT_FALSE(ItemType::isItemASiJIN(25080001));
    EXPECT_TRUE(ItemType::isItemASiJIN(25080101));
    // This test accepts two uses, jingtie and sijing, but not yaoshi.
    EXPECT_TRUE(ItemType::isItemAJingLian(25080001));
    EXPECT_TRUE(ItemType::isItemAJingLian(25080101));
    EXPECT_FALSE(ItemType::isItemAJingLian(25000002));
    EXPECT_TRUE(ItemType::isItemAYaoShi(25000002));
    EXPECT_FALSE(ItemType::isItemAYaoShi(25000001));
    EXPECT_FALSE(ItemType::isItemABaoXiang(25999999));
    EXPECT_TRUE(ItemType::isItemABaoXiang(23000001));
    // Kinds without a table of their own have no row to test.
    EXPECT_FALSE(ItemType::isItemAXiaoHao(12010001));
}

}  // namespace
