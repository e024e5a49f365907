// The world's equipment feature over real HTTP: the starting set, wearing and changing pieces,
// strengthening against the silver and the level cap, fragment merges, gem inlay, removal and
// merge, each kept for the player.
#include <gtest/gtest.h>

#include "WorldFixture.h"

namespace {

using worldtest::Json;

class EquipWorldTest : public worldtest::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        token = created("alice", "白帆")["token"];
    }
    Json equips() { return reply(5, 1)["equips"]; }
    Json reply(int module, int action) {
        const Json batch = command(module, action, token);
        const Json* data = find(batch, module, action);
        return data ? *data : Json();
    }
    Json pieceOf(int itemId) {
        for (const Json& e : equips())
            if (e["itemid"] == itemId) return e;
        return Json();
    }
    int stones(int gemId) {
        const Json bag = reply(5, 11);
        for (const Json& s : bag["items"])
            if (s["itemid"] == gemId) return s["quantity"];
        return 0;
    }
    static std::string hintOf(const Json& batch) {
        const Json* hint = find(batch, 10, 0);
        return hint ? hint->value("message", "") : "";
    }

    int held(int itemId) {
        const Json bag = reply(7, 1);
        for (const Json& item : bag["items"])
            if (item["itemid"] == itemId) return item["quantity"];
        return 0;
    }
    // The packets of a batch in order, as "module/action".
    static std::vector<std::string> order(const Json& batch) {
        std::vector<std::string> out;
        for (const Json& p : batch)
            out.push_back(std::to_string(p.value("mod", 0)) + "/" + std::to_string(p.value("act", 0)));
        return out;
    }

    std::string token;
};

TEST_F(EquipWorldTest, StartingSetIsWornByTheLineUp) {
    EXPECT_EQ(equips().size(), 11u);
    const Json entered = command(3, 3, token);
    const Json* team = find(entered, 3, 2);
    ASSERT_NE(team, nullptr);
    const Json& worn = (*team)["team"]["members"][0]["equips"];
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0]["itemid"], 22010030);
}

TEST_F(EquipWorldTest, StrengtheningSpendsSilverUpToTheLevelCap) {
    const std::string uid = pieceOf(22010003)["uid"];  // grade 2 weapon: 101 x 6 at level 1
    const Json batch = command(5, 2, token, {{"teamMember", -1}, {"memberPos", 0}, {"uid", uid}});
    ASSERT_NE(find(batch, 5, 2), nullptr) << batch.dump();
    EXPECT_EQ((*find(batch, 5, 2))["strength"], 2);
    EXPECT_EQ((*find(batch, 3, 4))["5"], 5000 - 606);
    const Json second = command(5, 2, token, {{"uid", uid}});
    const Json third = command(5, 2, token, {{"uid", uid}});
    EXPECT_EQ(hintOf(third), "强化等级已达上限") << "level 1 player: cap 3";
    EXPECT_EQ(pieceOf(22010003)["strength"], 3);
    EXPECT_EQ(hintOf(command(5, 2, token, {{"uid", "nope"}})), "装备不存在");
}

TEST_F(EquipWorldTest, ChangingAWeaponTakesTheOldOneOff) {
    const std::string old = pieceOf(22010030)["uid"];
    const std::string fresh = pieceOf(22010001)["uid"];
    const Json batch = command(9, 4, token, {{"teamMember", 0}, {"equipPos", 0}, {"uid", fresh}});
    const Json* member = find(batch, 9, 1);
    ASSERT_NE(member, nullptr) << batch.dump();
    ASSERT_EQ((*member)["equips"].size(), 1u);
    EXPECT_EQ((*member)["equips"][0]["uid"], fresh);
    EXPECT_EQ(pieceOf(22010030)["teamMember"], -1);
    EXPECT_EQ(hintOf(command(9, 4, token, {{"teamMember", 0}, {"equipPos", 1}, {"uid", old}})), "无法装备")
        << "a weapon does not go on the armour slot";
    EXPECT_EQ(hintOf(command(9, 4, token, {{"teamMember", 7}, {"equipPos", 0}, {"uid", old}})), "无法装备");
}

TEST_F(EquipWorldTest, GemsGoInAndOutOfOpenSlots) {
    const std::string uid = pieceOf(22010001)["uid"];
    EXPECT_EQ(hintOf(command(5, 13, token, {{"stoneid", 27010001}, {"uid", uid}, {"pos", 1}})), "宝石孔尚未开启");
    const Json in = command(5, 13, token, {{"stoneid", 27010001}, {"uid", uid}, {"pos", 0}});
    ASSERT_NE(find(in, 5, 13), nullptr) << in.dump();
    EXPECT_EQ((*find(in, 5, 13))["stones"][0], 27010001);
    EXPECT_EQ(stones(27010001), 6);
    EXPECT_EQ(hintOf(command(5, 13, token, {{"stoneid", 27010002}, {"uid", uid}, {"pos", 0}})), "宝石孔已镶嵌宝石");
    const Json out = command(5, 14, token, {{"uid", uid}, {"pos", 0}});
    EXPECT_EQ((*find(out, 5, 14))["stones"][0], 0);
    EXPECT_EQ(stones(27010001), 7);
    EXPECT_EQ(hintOf(command(5, 14, token, {{"uid", uid}, {"pos", 0}})), "宝石孔没有宝石");
}

TEST_F(EquipWorldTest, GemsMergeByThrees) {
    EXPECT_EQ(hintOf(command(5, 12, token, {{"itemid", 27010001}, {"quantity", 4}})), "输入的宝石数量不足");
    const Json merged = command(5, 12, token, {{"itemid", 27010001}, {"quantity", 6}});
    ASSERT_NE(find(merged, 5, 12), nullptr) << merged.dump();
    EXPECT_EQ(*find(merged, 5, 12),
              (Json{{"from", 27010001}, {"from_quantity", 1}, {"to", 27010002}, {"to_quantity", 5}}));
    EXPECT_EQ(stones(27010002), 5);
}

TEST_F(EquipWorldTest, FragmentsMergeIntoTheirPiece) {
    EXPECT_EQ(hintOf(command(5, 6, token, {{"fragmentId", 13020002}})), "碎片数量不足");
    const Json batch = command(5, 6, token, {{"fragmentId", 13010002}});
    ASSERT_NE(find(batch, 5, 6), nullptr) << batch.dump();
    EXPECT_EQ((*find(batch, 5, 6))["ret"], 22010002);
    EXPECT_EQ((*find(batch, 5, 8))["count"], 0);
    EXPECT_EQ(equips().size(), 12u);
    EXPECT_EQ(reply(5, 7)["fragments"].size(), 1u);
}

TEST_F(EquipWorldTest, SellingPaysTheWorthOfTheUnwornPiecesAndKeepsTheWornOne) {
    const std::string worn = pieceOf(22010030)["uid"];
    const std::string knife = pieceOf(22010001)["uid"];
    const std::string mail = pieceOf(22020001)["uid"];
    const int worth = pieceOf(22010001)["shenjia"].get<int>() + pieceOf(22020001)["shenjia"].get<int>();
    const Json batch = command(5, 4, token, {{"equips", {knife, mail, worn, knife}}});
    ASSERT_NE(find(batch, 5, 4), nullptr) << batch.dump();
    EXPECT_EQ((*find(batch, 5, 4))["yinbi"], worth);
    EXPECT_EQ((*find(batch, 3, 4))["5"], 5000 + worth);
    EXPECT_EQ(equips().size(), 9u);
    EXPECT_FALSE(pieceOf(22010030).is_null()) << "a worn piece is not sold";
    EXPECT_EQ(hintOf(command(5, 4, token, {{"equips", {worn}}})), "已装备的装备不能出售");
    EXPECT_EQ(hintOf(command(5, 4, token, {{"equips", Json::array()}})), "请选择要出售的装备");
}

TEST_F(EquipWorldTest, EveryFourthStrengtheningIsACriticalOfTwoLevels) {
    // A level 1 player's cap is 3: the critical shows on a second piece.
    const std::string a = pieceOf(22010001)["uid"];
    const std::string b = pieceOf(22020001)["uid"];
    command(5, 2, token, {{"uid", a}});
    command(5, 2, token, {{"uid", a}});
    command(5, 2, token, {{"uid", b}});
    const Json fourth = command(5, 2, token, {{"uid", b}});
    ASSERT_NE(find(fourth, 5, 2), nullptr) << fourth.dump();
    EXPECT_EQ((*find(fourth, 5, 2))["strength"], 3) << "two levels, held at the cap";
    EXPECT_EQ(order(fourth).front(), "3/4") << "the silver left rides ahead of the result";
}

TEST_F(EquipWorldTest, RefiningSpendsTheChosenMaterialsOfThePiecesKindAndFillsItsStages) {
    // 弯刀 is a grade 2 weapon at stage 1: stage 2 needs 160 (B), and 精铁 adds 20 a unit.
    const Json blade = pieceOf(22010030);
    const std::string uid = blade["uid"];
    EXPECT_EQ(hintOf(command(5, 9, token, {{"uid", uid}, {"materials", {{"25080101", 1}}}})), "精炼材料不足")
        << "a material of another kind";
    EXPECT_EQ(hintOf(command(5, 9, token, {{"uid", uid}, {"materials", {{"25080001", 99}}}})), "精炼材料不足");
    EXPECT_EQ(hintOf(command(5, 9, token, {{"uid", uid}, {"materials", Json::object()}})), "请选择精炼材料！");
    EXPECT_EQ(hintOf(command(5, 9, token, {{"uid", pieceOf(22010002)["uid"]}, {"materials", {{"25080001", 1}}}})),
              "该装备不能精炼")
        << "grade 3";
    const Json batch =
        command(5, 9, token,
                {{"uid", uid}, {"teamMember", 0}, {"memberPos", 0}, {"materials", {{"25080001", 6}, {"25080002", 1}}}});
    const Json* res = find(batch, 5, 9);
    ASSERT_NE(res, nullptr) << batch.dump();
    // 6 x 20 + 60 = 180 points: stage 2 (160) with 20 over.
    EXPECT_EQ((*res)["jingLianLevel"], 2);
    EXPECT_EQ((*res)["currJingLianValue"], 20);
    EXPECT_EQ((*res)["subType"], "atk");
    EXPECT_LT((*res)["orgArr"].get<int>(), (*res)["chgArr"].get<int>());
    EXPECT_EQ(order(batch).back(), "5/9") << "the item and piece pushes ride ahead of the reply";
    EXPECT_EQ(held(25080001), 0);
    EXPECT_EQ(held(25080002), 2);
    EXPECT_EQ(pieceOf(22010030)["jingLianLevel"], 2);
}

TEST_F(EquipWorldTest, ReforgingNeedsTheTierBelowAndARedoClearsTheTiersAbove) {
    // 火枪 is a grade 2 weapon: 修铸 costs one coral, 精制 one pearl, 百炼 two crystals.
    const std::string uid = pieceOf(22010003)["uid"];
    auto forge = [&](int tier) { return command(5, 16, token, {{"uid", uid}, {"type", tier}}); };
    EXPECT_EQ(hintOf(forge(1)), "请先完成上一级重铸");
    const Json first = forge(0);
    ASSERT_NE(find(first, 5, 16), nullptr) << first.dump();
    EXPECT_EQ(order(first).back(), "5/16");
    EXPECT_NE(find(first, 5, 3), nullptr) << "the piece's push comes with it";
    ASSERT_NE(find(forge(1), 5, 16), nullptr);
    ASSERT_NE(find(forge(2), 5, 16), nullptr);
    const Json recasts = pieceOf(22010003)["recasts"];
    ASSERT_EQ(recasts.size(), 3u);
    for (const Json& tier : recasts) EXPECT_EQ(tier["open"], 1);
    EXPECT_NE(recasts[1]["attr"], "") << "精制 gives an extra attribute";
    EXPECT_EQ(held(24000072), 2);
    EXPECT_EQ(held(24000073), 1);
    ASSERT_NE(find(forge(0), 5, 16), nullptr);
    EXPECT_EQ(pieceOf(22010003)["recasts"].size(), 1u) << "a redo of 修铸 clears 精制 and 百炼";
    EXPECT_EQ(hintOf(forge(0)), "重铸材料不足") << "no coral left";
    EXPECT_EQ(hintOf(command(5, 16, token, {{"uid", pieceOf(22010002)["uid"]}, {"type", 0}})), "该装备不能重铸");
}

TEST_F(EquipWorldTest, DecomposingGivesSilverAndMaterialsOfEachKindAndKeepsTheWornPiece) {
    const std::string knife = pieceOf(22010001)["uid"];  // grade 1 weapon: 3 精铁
    const std::string mail = pieceOf(22020001)["uid"];   // grade 4 armour: 1 四晶
    const std::string worn = pieceOf(22010030)["uid"];
    const int silver = pieceOf(22010001)["shenjia"].get<int>() / 2 + pieceOf(22020001)["shenjia"].get<int>() / 2;
    const Json batch = command(5, 15, token, {{"equips", {knife, mail, worn}}});
    const Json* res = find(batch, 5, 15);
    ASSERT_NE(res, nullptr) << batch.dump();
    EXPECT_EQ((*res)["yinbi"], silver);
    EXPECT_EQ((*res)["equips"], (Json{knife, mail}));
    EXPECT_EQ((*res)["items"],
              (Json{{{"itemid", 25080001}, {"quantity", 3}}, {{"itemid", 25080101}, {"quantity", 1}}}));
    EXPECT_EQ(held(25080001), 6 + 3);
    EXPECT_EQ(held(25080101), 6 + 1);
    EXPECT_EQ(equips().size(), 9u);
    EXPECT_EQ(hintOf(command(5, 15, token, {{"equips", {worn}}})), "已装备的装备不能分解");
}

}  // namespace
