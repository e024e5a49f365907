// What the equipment windows compute from a piece and the tables: the shown attribute and the
// hand-over record of the information panel, the gem window's total with reforge tiers and its
// gem slot states, and the decomposition result text.
#include <gtest/gtest.h>

#include "EquipTables.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/equip/EquipSmeltRes.h"
#include "client/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "client/ui/displays/equip/EquipInfoPanel.h"
#include "client/ui/displays/equip/FenJieResultPopWindow.h"

namespace {

using client::net::data::equip::EquipData;
using client::ui::displays::baoshi::GemstoneItemInfoPopWindow;
using client::ui::displays::equip::EquipInfoPanel;
using equiptest::Json;

// Fields the record leaves out keep what EquipData gives them by itself; the gem window test
// relies on this for a piece without a slot list.
EquipData piece(const Json& record) {
    EquipData data;
    data.fromObject(record);
    return data;
}

class EquipWindowRulesTest : public equiptest::EquipTables {
protected:
    void SetUp() override {
        // The base SetUp makes the folder that writeTable writes into, so it has to run first.
        EquipTables::SetUp();
        writeTable("ZhuangBei",
                   {{"22010001", equipRow("弯刀", 1, 100, 10)}, {"22030001", equipRow("项链", 3, 60, 10)}});
        // Refine factors exist here for weapons (wuQi) of A and B, that is grades 1 and 2; the
        // grade 3 necklace finds none.
        writeTable("Etc", {{"ZhuangBei_jingLian", {{"jingLianAdd", {{"wuQi", {{"A", 4}, {"B", 2}}}}}}}});
        // The strength at which a gem slot opens, keyed by slot index: 1, 30 and 60.
        writeTable("Stone", {{"equip", {{"0", 1}, {"1", 30}, {"2", 60}}}});
    }
};

TEST_F(EquipWindowRulesTest, InfoPanelShowsTheRefinedValueAndHandsOverTheUnrefinedOne) {
    const EquipData refined = piece({{"itemid", 22010001},
                                     {"uid", "w1"},
                                     {"strength", 15},
                                     {"jingLianLevel", 2},
                                     {"shenjia", 300},
                                     {"teamMember", -1}});
    // 100 + 14 x 10 = 240, then 1.5 x 2 x 4 = 12.
    EXPECT_EQ(EquipInfoPanel::shownAttr(refined), 252);
    // The record's attr is the value before refining, 240, and its stage is 0 to match; the 252
    // above is for showing alone.
    const auto record = EquipInfoPanel::handOver(refined);
    EXPECT_DOUBLE_EQ(record.attr, 240);
    EXPECT_EQ(record.jingLianLevel, 0) << "the hand-over carries no refine stage";
    EXPECT_EQ(record.level, 15);
    EXPECT_EQ(record.price, 300);
    EXPECT_EQ(record.apt, 1);
    EXPECT_EQ(record.attrType, "attack");
    EXPECT_EQ(record.uid, "w1");

    // A grade without a refine factor adds nothing, never an unknown number.
    const EquipData plain = piece({{"itemid", 22030001}, {"strength", 5}, {"jingLianLevel", 3}});
    // The value is 60 + 4 x 10 = 100, with nothing for the three refine stages.
    EXPECT_EQ(EquipInfoPanel::shownAttr(plain), 100);

    // Reforge lines count as in the equipment list: 240 + 12 + 6 + 3.
    const EquipData reforged = piece(Json::parse(R"({"itemid": 22010001, "strength": 15, "jingLianLevel": 2,
        "recasts": [{"add": 5, "addValue": 6, "attr": "HIT", "open": 1}, {"add": 7, "addValue": 3, "open": 1}]})"));
    // From the reforge lines just addValue counts, 6 and 3. The add figures 5 and 7 are
    // percentages and leave this total alone.
    EXPECT_EQ(EquipInfoPanel::shownAttr(reforged), 261);
}

TEST_F(EquipWindowRulesTest, GemWindowAddsEveryReforgeTierAndKeepsTheFraction) {
    const EquipData equip = piece(Json::parse(R"({"itemid": 22010001, "strength": 25, "jingLianLevel": 2,
        "stones": [0, 100, 27010005],
        "recasts": [{"add": 5, "addValue": 30, "attr": "HIT", "attrValue": 12, "open": 1},
                    {"add": 8, "addValue": 12, "attr": "null", "open": 0}]})"));
    // 100 + 240 + 2.5 x 2 x 4 + 30 + 12: the closed tier counts too.
    EXPECT_DOUBLE_EQ(GemstoneItemInfoPopWindow::attrTotal(equip), 402);
    // Unlike the panel's record, this one keeps refine stage 2, together with both tiers and the
    // slot list as they were read.
    const auto record = GemstoneItemInfoPopWindow::handOver(equip);
    EXPECT_EQ(record.stones, (std::vector<int>{0, 100, 27010005}));
    EXPECT_EQ(record.recasts.size(), 2u);
    EXPECT_EQ(record.jingLianLevel, 2);
    // Here stones tests as false, so a reader has to check it before using the slots.
    EXPECT_FALSE(GemstoneItemInfoPopWindow::handOver(piece({{"itemid", 22010001}})).stones)
        << "a piece whose record had no slot list hands over none";
}

TEST_F(EquipWindowRulesTest, GemSlotStatesFollowTheStrengthLevelUnlessAGemIsSet) {
    using Slot = GemstoneItemInfoPopWindow::Slot;
    // Slot 2 opens at 60 and the piece has just 40, but a set gem outranks the opening level. Slot
    // 1 opens at 30, and its 100 is not taken for a gem, so it counts as empty.
    const EquipData strong = piece({{"itemid", 22010001}, {"strength", 40}, {"stones", {0, 100, 27010005}}});
    EXPECT_EQ(GemstoneItemInfoPopWindow::slotState(strong, 0), Slot::EMPTY);
    EXPECT_EQ(GemstoneItemInfoPopWindow::slotState(strong, 1), Slot::EMPTY) << "100 is no gem id";
    EXPECT_EQ(GemstoneItemInfoPopWindow::slotState(strong, 2), Slot::GEM) << "a set gem shows below the opening level";
    const EquipData weak = piece({{"itemid", 22010001}, {"strength", 10}, {"stones", {0, 0}}});
    EXPECT_EQ(GemstoneItemInfoPopWindow::slotState(weak, 0), Slot::EMPTY);
    EXPECT_EQ(GemstoneItemInfoPopWindow::slotState(weak, 1), Slot::SEALED);

    // An unknown code has an empty icon name, yet it still gets a colour word, "hei".
    const std::pair<const char*, const char*> codes[] = {{"HP", "hp_white"}, {"UNTI_BSK", "fangbao"}, {"XYZ", ""}};
    for (auto [code, icon] : codes) EXPECT_EQ(GemstoneItemInfoPopWindow::recastIcon(code), icon) << code;
    EXPECT_EQ(GemstoneItemInfoPopWindow::colourWord("XYZ"), "hei");
    EXPECT_EQ(GemstoneItemInfoPopWindow::colourWord("REFLECT"), "lv");
}

TEST_F(EquipWindowRulesTest, DecompositionTextBreaksAfterEveryThirdItem) {
    // The item names in the text come from this table, so it is written before resultText is
    // called.
    writeTable("TeShu", {{"25080001", {{"info", {{"name", "精铁"}}}}}, {"25080002", {{"info", {{"name", "丝晶"}}}}}});
    client::net::data::equip::EquipSmeltRes res;
    res.fromObject(Json::parse(R"({"yinbi": 1200, "equips": ["a", "b"], "items": [
        {"itemid": 25080001, "quantity": 2}, {"itemid": 25080002, "quantity": 1},
        {"itemid": 25080001, "quantity": 3}, {"itemid": 25080002, "quantity": 4}]})"));
    // Item 25080001 occurs twice and is listed twice, with 2 and then 3, not summed to 5. A space
    // follows each item and the break comes after it, so the first line of items ends in a space.
    EXPECT_EQ(client::ui::displays::equip::FenJieResultPopWindow::resultText(res),
              "分解装备2件\n\n获得：精铁:2 丝晶:1 精铁:3 \n丝晶:4 \n银币：1200");
}

}  // namespace
