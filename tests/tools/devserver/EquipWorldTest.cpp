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
    EXPECT_EQ(*find(merged, 5, 12), (Json{{"from", 27010001}, {"from_quantity", 1}, {"to", 27010002}, {"to_quantity", 5}}));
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

}  // namespace
