/*
 * Checks the equipment manager's sums, lists and reply handling against small tables and
 * hand-built records, so expected numbers can be worked out on paper. The fixture writes the
 * tables before a test body runs. Static calls compute from tables and arguments, while others
 * also depend on the manager's selection, the cached bag or the player. Bags and line-ups are
 * shared pointers, so a test that keeps its pointer after caching sees patches made in place.
 * Grade 1 is the best, and a wearer of -1 means unworn.
 */
#include "client/ui/data/EquipDataManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EquipTables.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/net/data/equip/FragmentBagData.h"
#include "client/net/data/role/SoulData.h"
#include "client/net/data/team/TeamRes.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::net::data::equip::EquipBagData;
using client::net::data::equip::EquipData;
using client::net::data::equip::FragmentBagData;
using client::net::data::role::SoulData;
using client::net::data::team::TeamRes;
using client::ui::data::EquipDataManager;
using client::ui::data::EquipRow;
using equiptest::Json;

// The extra fields are merged last, so they can add to the defaults or replace them. The record
// goes through fromObject, so the tests also depend on the field names it reads.
EquipData equip(const std::string& uid, int itemid, int strength = 1, int wearer = -1, Json extra = Json::object()) {
    Json record = {{"uid", uid}, {"itemid", itemid}, {"strength", strength}, {"teamMember", wearer}, {"memberPos", 0}};
    record.update(extra);
    EquipData data;
    data.fromObject(record);
    return data;
}

std::shared_ptr<EquipBagData> bagOf(std::vector<EquipData> items) {
    auto bag = std::make_shared<EquipBagData>();
    bag->equips.value() = std::move(items);
    return bag;
}

std::vector<std::string> uids(const std::vector<EquipRow>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.uid);
    return out;
}

class EquipDataManagerTest : public equiptest::EquipTables {
protected:
    void SetUp() override {
        EquipTables::SetUp();
        // After the name come the grade, the value at strength 1 and the rise per further level:
        // 22010004 gives 100, then 110 at strength 2. The missing-row checks need 22099999 to stay
        // absent.
        writeTable("ZhuangBei", {{"22010001", equipRow("短刀", 4, 20, 4)},
                                 {"22010002", equipRow("鱼叉", 3, 30, 5)},
                                 {"22010003", equipRow("火枪", 2, 45, 7)},
                                 {"22010004", equipRow("Axe", 1, 100, 10)},
                                 {"22010005", equipRow("axe", 1, 100, 10)},
                                 {"22020001", equipRow("皮甲", 4, 15, 3)},
                                 {"22030001", equipRow("项链", 1, 60, 10)},
                                 {"22030002", equipRow("戒指", 3, 90, 14)}});
        // Levels other than 1, 2, 29 and 30 have no price. In the refine tables A is grade 1 and B
        // grade 2.
        writeTable("Etc",
                   {{"ZhuangBei_strength", {{"1", 100}, {"2", 101}, {"29", 300}, {"30", 301}}},
                    {"ZhuangBei_jingLian",
                     {{"jingLianAdd", {{"wuQi", {{"A", 3}, {"B", 2}}}, {"fangJu", {{"A", 2}}}, {"shiPin", {{"A", 6}}}}},
                      {"jingLianReq", {{"1", {{"A", 100}, {"B", 80}}}, {"10", {{"A", 1000}, {"B", 800}}}}}}},
                    {"ZhuangBei_fragment", {{"13010001", 30}, {"13010002", 30}}}});
        writeTable("TeShu", {{"25080001", {{"spec", {{"type", "jingtie"}, {"params", {{"value", 10}}}}}}},
                             {"25080002", {{"spec", {{"type", "jingtie"}, {"params", {{"value", 30}}}}}}},
                             {"25080101", {{"spec", {{"type", "sijing"}, {"params", {{"value", 20}}}}}}}});
    }
    EquipDataManager& manager() { return *centre().equipData; }
    void cacheBag(std::shared_ptr<EquipBagData> bag) { centre().save(ClientDataType::EQUIP_BAG_DATA, bag); }
};

TEST_F(EquipDataManagerTest, TypeComesFromTheTenThousandsDigit) {
    // The type is that digit less one: 22029999 / 10000 is 2202, whose last digit 2 gives type 1.
    // A digit of 0 gives -1, and type 3 has no name.
    const struct {
        long long id;
        int type;
        const char* name;
    } cases[] = {{22010030, 0, "attack"}, {22010001, 0, "attack"}, {22029999, 1, "define"},
                 {22030001, 2, "hp"},     {22040001, 3, ""},       {22000001, -1, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(EquipDataManager::getEquipType(c.id), c.type) << c.id;
        EXPECT_EQ(EquipDataManager::getEquipTypeName(c.id), c.name) << c.id;
    }
}

TEST_F(EquipDataManagerTest, StrengthCostIsTheTableCostTimesTheMultiplier) {
    // Level 1 costs 100, times 7 for a grade 1 accessory; level 2 costs 101, times 4.5 for a grade
    // 3 weapon, so fractions must survive. Level 5 has no price and grade 9 no multiplier: both
    // give 0.
    const struct {
        int level, grade, type;
        double cost;
    } cases[] = {{1, 1, 2, 700}, {2, 3, 0, 454.5}, {1, 4, 1, 100}, {2, 2, 1, 303}, {5, 1, 0, 0}, {1, 9, 0, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(EquipDataManager::strengthCost(c.level, c.grade, c.type), c.cost) << c.level << "/" << c.grade;
    // The cap is three times the player's level: at player level 10, strength 29 may still rise to
    // 30, but 30 may not rise.
    EXPECT_TRUE(EquipDataManager::canStrengthen(29, 10));
    EXPECT_FALSE(EquipDataManager::canStrengthen(30, 10));
}

TEST_F(EquipDataManagerTest, RefineFactorOnlyForTheTopGrades) {
    EXPECT_EQ(EquipDataManager::getAddValue("attack", 1), 3.0);
    EXPECT_EQ(EquipDataManager::getAddValue("attack", 2), 2.0);
    EXPECT_EQ(EquipDataManager::getAddValue("define", 2), std::nullopt);  // the table lacks it
    EXPECT_EQ(EquipDataManager::getAddValue("attack", 3), std::nullopt);
    EXPECT_EQ(EquipDataManager::getAddValue("", 1), std::nullopt);
}

TEST_F(EquipDataManagerTest, BagRowValueAddsRefineAndRecasts) {
    const Json recasts = Json::array({{{"addValue", 5}}, {{"addValue", 7}}});
    auto row =
        EquipDataManager::bagRow(equip("a", 22010004, 15, -1, {{"jingLianLevel", 2}, {"recasts", recasts}}), 1, 0);
    ASSERT_TRUE(row);
    // Strength 15 means 14 rises above the base, so 100 + 140; refining adds 1.5 x level 2 x
    // factor 3 = 9 and the recasts 5 + 7 = 12, in all 261.
    EXPECT_DOUBLE_EQ(row->attr, 100 + 14 * 10 + 1.5 * 2 * 3 + 12);
    // A grade the refine table has no factor for counts nothing, never an unknown number.
    auto low = EquipDataManager::bagRow(equip("b", 22010002, 15, -1, {{"jingLianLevel", 2}}), 1, 0);
    ASSERT_TRUE(low);
    EXPECT_FALSE(std::isnan(low->attr));
    EXPECT_DOUBLE_EQ(low->attr, 30 + 14 * 5);
    EXPECT_FALSE(EquipDataManager::bagRow(equip("c", 22099999), 1, 0)) << "no table row, no row";
}

TEST_F(EquipDataManagerTest, ABaseAndItsRiseKeepTheirFractionsAndATextReadsAsItsNumber) {
    writeTable("ZhuangBei", {{"22010006", {{"name", "匕首"}, {"aptitude", 4}, {"base", 12.5}, {"add", "2"}}},
                             {"22010007", {{"name", "木棍"}, {"aptitude", 4}, {"base", "7"}}}});
    // Level 3 is two rises: 12.5 + 2 x 2 = 16.5, the rise being read from text.
    EXPECT_EQ(EquipDataManager::baseAttr(22010006, 3), 16.5);
    EXPECT_EQ(EquipDataManager::baseAttr(22010007, 3), 7) << "no rise given: none";
    EXPECT_EQ(EquipDataManager::baseAttr(22099999, 3), std::nullopt);
}

TEST_F(EquipDataManagerTest, BagListSortsAndFiltersByTab) {
    auto bag = bagOf({equip("low", 22010001, 3), equip("lowHigh", 22010001, 9), equip("worn", 22010002, 1, 0),
                      equip("top", 22010004), equip("TOP", 22010005, 2), equip("armour", 22020001),
                      equip("ring", 22030002), equip("gun", 22010003)});
    // Grade decides first, and wearing a piece gives it no precedence. Within grade 4 the armour
    // leads although lowHigh is stronger; strength settles the order between copies of one item, 9
    // before 3.
    EXPECT_EQ(uids(manager().getEquipBagDataList(bag.get(), 1)),
              (std::vector<std::string>{"TOP", "top", "gun", "ring", "worn", "armour", "lowHigh", "low"}));
    EXPECT_EQ(uids(manager().getEquipBagDataList(bag.get(), 1, 0, EquipDataManager::TAB_REFORGE)),
              (std::vector<std::string>{"TOP", "top", "gun"}));
    // The exact reverse of the full list with the worn piece taken out, so the least valuable
    // pieces are offered first.
    const auto decompose = manager().getEquipBagDataList(bag.get(), 1, -1, EquipDataManager::TAB_DECOMPOSE);
    EXPECT_EQ(uids(decompose), (std::vector<std::string>{"low", "lowHigh", "armour", "ring", "gun", "top", "TOP"}));
    for (const auto& row : decompose) EXPECT_EQ(row.index, EquipDataManager::TAB_DECOMPOSE);
}

TEST_F(EquipDataManagerTest, AutoPickMarksTenLowGradeWeaponsAndArmour) {
    std::vector<EquipData> items;
    for (int i = 0; i < 6; ++i) items.push_back(equip("w4_" + std::to_string(i), 22010001, i + 1));
    for (int i = 0; i < 6; ++i) items.push_back(equip("w3_" + std::to_string(i), 22010002, i + 1));
    items.push_back(equip("ring", 22030002));
    items.push_back(equip("gun", 22010003));
    // The bag is a temporary that ends with this statement, so the checks below need rows that
    // hold their own data.
    const auto rows = manager().getEquipBagDataList(bagOf(items).get(), 1, -1, EquipDataManager::TAB_DECOMPOSE, true);
    int picked = 0;
    for (const auto& row : rows) {
        if (!row.itemSelected) continue;
        ++picked;
        EXPECT_NE(row.uid, "ring");
        EXPECT_NE(row.uid, "gun");
    }
    // Twelve weapons qualify, six of grade 4 and six of grade 3, so the limit of ten is what stops
    // the picking. The ring is grade 3 too but is passed over as an accessory, the gun for its
    // grade 2.
    EXPECT_EQ(picked, 10);
    EXPECT_EQ(rows.front().uid, "w4_0") << "the lowest grade and level come first";
    EXPECT_TRUE(rows.front().itemSelected);
}

TEST_F(EquipDataManagerTest, ChangeListLeavesOutTheWornPieceAndHiddenGrades) {
    auto bag = bagOf(
        {equip("a4", 22010001, 5), equip("a3", 22010002, 1, 1), equip("a1", 22010004, 40), equip("armour", 22020001)});
    manager().selectEquip = std::make_shared<EquipRow>();
    manager().selectEquip->uid = "a1";
    // Type 0 drops the armour, and the selected uid drops a1. A piece worn by another member, here
    // a3, is still offered.
    auto rows = manager().getEquipSelectListData(bag.get(), 1, 0, true);
    EXPECT_EQ(uids(rows), (std::vector<std::string>{"a3", "a4"}));
    EXPECT_DOUBLE_EQ(rows[0].attr, 30);

    // The digit at a grade's place says whether that grade shows, so the third digit 0 hides a3.
    // The call with the rank argument false ignores this setting.
    centre().listRankConfig[1].apts = "1101";  // hides grade 3
    EXPECT_EQ(uids(manager().getEquipSelectListData(bag.get(), 1, 0, true)), (std::vector<std::string>{"a4"}));
    EXPECT_EQ(uids(manager().getEquipSelectListData(bag.get(), 1, 0, false)), (std::vector<std::string>{"a3", "a4"}));
}

TEST_F(EquipDataManagerTest, ChangeListDirectionsFollowTheSettingAndTheFlip) {
    auto bag = bagOf({equip("g4", 22010001), equip("g3", 22010002), equip("g2", 22010003)});
    const std::vector<std::string> up = {"g2", "g3", "g4"}, down = {"g4", "g3", "g2"};
    // With rank on, up_down true puts grade 4 first and false grade 2 first. With rank off the
    // list starts from grade 2 whatever up_down says here, and flip reverses the result in either
    // mode.
    const struct {
        bool flip, rank, upDown;
        std::vector<std::string> order;
    } cases[] = {{false, true, true, down}, {false, true, false, up},  {false, false, true, up},
                 {true, true, true, up},    {true, true, false, down}, {true, false, true, down}};
    for (const auto& c : cases) {
        centre().listRankConfig[1].up_down = c.upDown;
        EXPECT_EQ(uids(manager().getEquipSelectListData(bag.get(), 1, 0, c.rank, c.flip)), c.order)
            << c.flip << c.rank << c.upDown;
    }
}

TEST_F(EquipDataManagerTest, SellListPutsLowGradesFirst) {
    auto bag = bagOf({equip("top", 22010004), equip("lowWorn", 22010001, 1, 2), equip("low", 22010001, 1),
                      equip("lowHigh", 22010001, 7), equip("gun", 22010003)});
    // Unlike the decompose list, this one keeps worn pieces. At equal grade and strength the
    // unworn piece goes first, even though lowWorn comes earlier in the bag.
    EXPECT_EQ(uids(manager().getEquipSellList(bag.get(), 1)),
              (std::vector<std::string>{"low", "lowWorn", "lowHigh", "gun", "top"}));
}

TEST_F(EquipDataManagerTest, FragmentRowsCountWhatIsMissing) {
    auto bag = std::make_shared<FragmentBagData>();
    bag->fromObject(Json{{"fragments", Json::array({{{"id", 13010001}, {"count", 30}},
                                                    {{"id", 13010002}, {"count", 31}},
                                                    {{"id", 13010003}, {"count", 4}},
                                                    {{"id", 13010001}, {"count", 12}}})}});
    const auto rows = EquipDataManager::getEquipFragmentList(bag.get(), 2);
    ASSERT_EQ(rows.size(), 4u);
    // A surplus counts as 0, not as -1 for 31 of 30, and so does a fragment without a requirement.
    // The second entry of 13010001 keeps its own row: 30 - 12 = 18.
    const int left[] = {0, 0, 0, 18};
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].leftCount, left[i]) << i;
    EXPECT_EQ(rows[0].equip_id, 22010001);
    EXPECT_EQ(rows[0].name, "短刀");
    EXPECT_DOUBLE_EQ(rows[0].attr, 20);
}

TEST_F(EquipDataManagerTest, FragmentPushesPatchTheCachedBag) {
    manager().onUpdateFragmentInfo(SoulData{});  // nothing cached: dropped
    EXPECT_FALSE(centre().getDataByType(ClientDataType::EQUIP_FRAGMENT_BAG_DATA.text).isStored());

    auto bag = std::make_shared<FragmentBagData>();
    bag->fromObject(Json{{"fragments", Json::array({{{"id", 13010001}, {"count", 5}}})}});
    // The manager caches this same object, so the sizes that push returns show the patched cache.
    manager().onOpenFragmentBag(bag);
    auto push = [&](int id, int count) {
        SoulData fragment;
        fragment.id = id;
        fragment.count = count;
        manager().onUpdateFragmentInfo(fragment);
        return bag->fragments.size();
    };
    EXPECT_EQ(push(13010002, 3), 2u) << "a new fragment is appended";
    EXPECT_EQ(push(13010009, 0), 2u) << "a deletion marker for a fragment not held adds nothing";
    EXPECT_EQ(push(13010009, -1), 2u);
    EXPECT_EQ(push(13010001, 0), 1u) << "a merge used them all";
    EXPECT_EQ(bag->fragments.value()[0].id, 13010002);
}

TEST_F(EquipDataManagerTest, ItemUpdatesPatchTheBagAndTheLineUp) {
    auto bag = bagOf({equip("a", 22010001), equip("b", 22010002)});
    cacheBag(bag);
    auto team = std::make_shared<TeamRes>();
    team->fromObject(
        Json{{"team",
              {{"members",
                Json::array({{{"teamMember", 0}, {"equips", Json::array()}},
                             {{"teamMember", 1}, {"equips", Json::array({{{"uid", "old"}, {"memberPos", 0}}})}}})}}}});
    centre().save(ClientDataType::TEAM_RES, team);

    // Piece b is already in the bag, so its entry is replaced where it stands. In the line-up it
    // takes position 0 of member 1, pushing out "old".
    manager().updateEquipData(equip("b", 22010002, 7, 1));
    manager().updateEquipData(equip("c", 22010003, 1, 5));  // a wearer outside the line-up
    manager().updateEquipData(equip("d", 22010003, 1, -7));
    // Pieces c and d are new and join the bag even though their wearers match no member; the
    // line-up must not be indexed with 5 or -7.
    ASSERT_EQ(bag->equips.size(), 4u);
    EXPECT_EQ(bag->equips.value()[1].strength, 7);
    const auto& worn = team->team.members.value()[1].equips.value();
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0].uid, "b");
    EXPECT_TRUE(team->team.members.value()[0].equips.empty());
}

TEST_F(EquipDataManagerTest, TwoStrengthRepliesBringTheSelectionToTheFirst) {
    player(20, 100000);
    cacheBag(bagOf({equip("a", 22010004, 4)}));
    manager().selectEquip = std::make_shared<EquipRow>(*EquipDataManager::bagRow(equip("a", 22010004, 4), 1, 0));
    manager().onStrengthResult(std::make_shared<EquipData>(equip("a", 22010004, 5)));
    // The selection trails by one reply: the first is just held as strengthResult, and the second
    // moves the selection to level 5 while level 6 becomes the held result.
    EXPECT_EQ(manager().selectEquip->level, 4);
    manager().onStrengthResult(std::make_shared<EquipData>(equip("a", 22010004, 6)));
    EXPECT_EQ(manager().selectEquip->level, 5);
    EXPECT_DOUBLE_EQ(manager().selectEquip->attr, 100 + 4 * 10);
    EXPECT_EQ(manager().strengthResult->strength, 6);
}

TEST_F(EquipDataManagerTest, AutoStrengthStopsAtTheCapTheSilverOrAnotherPiece) {
    const struct {
        int playerLevel, silver, replyLevel;
        const char* replyUid;
        bool goesOn;
    } cases[] = {
        {10, 100000, 30, "a", false},                                    // the level cap of 3 x 10
        {10, 100000, 29, "a", true},  {20, 1799, 29, "a", false},        // grade 1 weapon: 300 x 6 = 1800
        {20, 1800, 29, "a", true},    {20, 100000, 29, "other", false},  // the reply names another piece
    };
    for (const auto& c : cases) {
        player(c.playerLevel, c.silver);
        // Selection and auto run are set afresh for each case, because a reply can change both and
        // the manager is shared by the loop.
        manager().selectEquip = std::make_shared<EquipRow>(*EquipDataManager::bagRow(equip("a", 22010004, 28), 1, 0));
        manager().autoStrengthObj = EquipDataManager::AutoStrength{-1, 0, "a"};
        manager().onStrengthResult(std::make_shared<EquipData>(equip(c.replyUid, 22010004, c.replyLevel)));
        EXPECT_EQ(manager().autoStrengthObj.has_value(), c.goesOn) << c.playerLevel << "/" << c.silver;
    }
}

TEST_F(EquipDataManagerTest, ViewModelsCopyTheSelection) {
    manager().selectEquip = std::make_shared<EquipRow>(*EquipDataManager::bagRow(
        equip("a", 22010004, 12, -1,
              {{"jingLianLevel", 10}, {"currJingLianValue", 40}, {"stones", Json::array({0, 27010003})}}),
        1, 0));
    auto refine = manager().getEquipJinglianData();
    EXPECT_EQ(refine->curStage, 10);
    // Stage 10 is the last, so the next stage stays at 10 instead of running to 11.
    EXPECT_EQ(refine->nextStage, 10);
    EXPECT_EQ(refine->maxJindu, 1000);
    EXPECT_EQ(refine->curJindu, 40);
    ASSERT_EQ(refine->items.size(), 2u) << "weapons take the jingtie materials";
    EXPECT_EQ(refine->items[1].itemid, 25080002);
    EXPECT_EQ(refine->items[1].addJindu, 30);

    manager().getEquipXiangQianInfo();
    ASSERT_TRUE(manager().equipXiangQianData);
    EXPECT_EQ(manager().equipXiangQianData->qianhuaLevel, 12);
    EXPECT_EQ(manager().equipXiangQianData->stones, (std::vector<int>{0, 27010003}));
    // The gem view holds a whole number: 100 + 11 x 10 + 1.5 x 10 x 3 = 255.
    EXPECT_EQ(manager().equipXiangQianData->attr, static_cast<int>(manager().selectEquip->attr));

    manager().selectEquip->apt = 3;
    manager().selectEquip->jingLianLevel = 0;
    EXPECT_EQ(manager().getEquipJinglianData()->maxJindu, 0) << "grades 3 and 4 have no requirement";
}

TEST_F(EquipDataManagerTest, LookupsFindTheLeastStrengthenedUnwornCopy) {
    cacheBag(bagOf({equip("worn", 22010001, 1, 0), equip("high", 22010001, 9, -1, {{"quantity", 1}}),
                    equip("low", 22010001, 2, -1, {{"jingLianLevel", 3}}), equip("lowPlain", 22010001, 2)}));
    EXPECT_EQ(manager().getEquipDataByItemId(22010001)->uid, "high");
    // The count follows the quantity field, not the number of records: four records share the id,
    // but one of them sets a quantity.
    EXPECT_EQ(manager().getEquipCountByItemId(22010001), 1);
    // Strength 2 is the least among unworn copies and two have it; the unrefined one wins, since
    // giving it up loses less.
    EXPECT_EQ(manager().getEquipDataByItemIdWidthMinLossForPlayer(22010001)->uid, "lowPlain");
    // With 1 as the second argument nothing matches, the unworn copies having strengths 9, 2 and
    // 2. Naming wearer 0 reaches the worn copy.
    EXPECT_EQ(manager().getEquipDataByItemId(22010001, 1), nullptr);
    EXPECT_EQ(manager().getEquipDataByItemId(22010001, 99, 0)->uid, "worn");
}

}  // namespace
