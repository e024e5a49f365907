/*
 * Checks the gem lookups against a small "Stone" table that SetUp writes anew before each test.
 * The lookups are static calls fed by that table and by the item id, bag or equipment model passed
 * in, so a test steers the result by changing the table or the argument. The count by stone id
 * differs: it reads the bag saved in the data centre.
 */
#include "client/ui/displays/baoshi/GemStoneDataManger.h"

#include <gtest/gtest.h>

#include "EquipTables.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/equip/StoneBagData.h"
#include "client/ui/data/EquipXiangQianData.h"

namespace {

using client::net::data::equip::StoneBagData;
using client::ui::data::EquipXiangQianData;
using client::ui::displays::baoshi::GemStoneDataManger;
using client::ui::displays::baoshi::StoneSlotRow;
using equiptest::Json;

class GemStoneDataMangerTest : public equiptest::EquipTables {
protected:
    void SetUp() override {
        EquipTables::SetUp();
        // Gem level 1 needs strength 0, level 2 needs 10 and level 3 needs 20, while the three
        // slots open at 0, 20 and 40.
        writeTable("Stone",
                   {{"info", {{"mergeReqNum", 4}}},
                    // A number given as a text reads as the number.
                    {"level", {{"3", "20"}, {"1", 0}, {"2", 10}}},
                    {"equip", {{"0", 0}, {"1", 20}, {"2", 40}}},
                    {"items", {{"27010003", {{"attrType", "UNTI_BSK"}}}, {"27010005", {{"attrType", "XYZ"}}}}}});
    }
    static std::shared_ptr<StoneBagData> bag(const Json& items) {
        auto record = std::make_shared<StoneBagData>();
        record->fromObject(Json{{"items", items}});
        return record;
    }
};

TEST_F(GemStoneDataMangerTest, LevelComesFromTheLastTwoDigits) {
    EXPECT_EQ(GemStoneDataManger::levelOf(27010007), 7);
    EXPECT_EQ(GemStoneDataManger::levelOf(27010010), 10);
    const auto stones = bag(Json::array({{{"itemid", 27010003}, {"quantity", 2}},
                                         {{"itemid", 27010007}, {"quantity", 1}},
                                         {{"itemid", 27010005}, {"quantity", 9}}}));
    std::vector<int> levels;
    // With the last argument true the rows come from the highest level to the lowest; without it
    // they keep the order of the bag.
    for (const auto& row : GemStoneDataManger::getStoneInfo(stones.get(), 3, true)) levels.push_back(row.lv);
    EXPECT_EQ(levels, (std::vector<int>{7, 5, 3}));
    EXPECT_EQ(GemStoneDataManger::getStoneInfo(stones.get(), 3).front().itemid, 27010003) << "bag order unsorted";
    EXPECT_TRUE(GemStoneDataManger::getStoneInfo(nullptr, 3).empty());
}

TEST_F(GemStoneDataMangerTest, SlotStatesFollowTheStrengthLevel) {
    EquipXiangQianData model;
    model.qianhuaLevel = 25;
    model.stones = std::vector<int>{0, 0, 0};
    std::vector<int> states;
    // Strength 25 reaches the opening levels 0 and 20 but not 40, so the third slot is locked.
    for (const auto& row : GemStoneDataManger::getbaoshiStats(&model, 1)) states.push_back(row.itemid);
    EXPECT_EQ(states, (std::vector<int>{StoneSlotRow::OPEN, StoneSlotRow::OPEN, StoneSlotRow::LOCKED}));

    model.qianhuaLevel = 20;  // equal to the opening level: open; a set gem shows whatever the level
    // The 100 counts as an empty open slot, while the gem in the third slot shows although
    // strength 20 is below its opening level 40.
    model.stones = std::vector<int>{0, 100, 27010003};
    states.clear();
    for (const auto& row : GemStoneDataManger::getbaoshiStats(&model, 1)) states.push_back(row.itemid);
    EXPECT_EQ(states, (std::vector<int>{StoneSlotRow::OPEN, StoneSlotRow::OPEN, 27010003}));

    // No stone list at all gives no rows, rather than three locked ones.
    model.stones = std::nullopt;
    EXPECT_TRUE(GemStoneDataManger::getbaoshiStats(&model, 1).empty());
}

TEST_F(GemStoneDataMangerTest, HighestGemLevelByStrengthLevel) {
    // The answer is the highest level whose requirement is met: 15 passes 10 but not 20 and gives
    // 2, while -1 misses even the 0 of level 1 and gives -1.
    const std::pair<int, int> cases[] = {{15, 2}, {20, 3}, {0, 1}, {9, 1}, {-1, -1}, {99, 3}};
    for (auto [strength, level] : cases)
        EXPECT_EQ(GemStoneDataManger::getStoneMaxLevelByQhLevle(strength), level) << strength;
    EXPECT_EQ(GemStoneDataManger::levelRequirement(3), 20);
    EXPECT_EQ(GemStoneDataManger::levelRequirement(9), 0) << "a level the table lacks has no requirement";
    EXPECT_EQ(GemStoneDataManger::mergeReqNum(), 4);
}

TEST_F(GemStoneDataMangerTest, MissingSheetsGiveTheFallbacks) {
    // The table now has no info, level or equip sheet. The -1 for a slot differs from the 0 that
    // the sheet in SetUp holds for slot 0.
    writeTable("Stone", {{"items", Json::object()}});
    EXPECT_EQ(GemStoneDataManger::getStoneMaxLevelByQhLevle(50), -1);
    EXPECT_EQ(GemStoneDataManger::slotOpenLevel(0), -1);
    EXPECT_EQ(GemStoneDataManger::mergeReqNum(), GemStoneDataManger::DEFAULT_MERGE_REQ_NUM);
}

TEST_F(GemStoneDataMangerTest, AttributeIconsAndCounts) {
    EXPECT_EQ(GemStoneDataManger::getAttrType(27010003), "fangbao");
    EXPECT_EQ(GemStoneDataManger::getAttrType(27010005), "hp+") << "a code outside the table";
    EXPECT_EQ(GemStoneDataManger::getAttrType(27019999), "hp+") << "no row";
    // Must come before the save below, which puts a bag in the centre.
    EXPECT_EQ(GemStoneDataManger::getStoneCountByStoneid(27010003), 0) << "no bag cached";
    centre().save(client::game::dataCenter::ClientDataType::BAOSHI_OPEN_RES,
                  bag(Json::array({{{"itemid", 27010003}, {"quantity", 6}}})));
    EXPECT_EQ(GemStoneDataManger::getStoneCountByStoneid(27010003), 6);
}

}  // namespace
