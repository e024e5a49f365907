// The dungeons of the game world over real HTTP: the list in its order with only the first
// open, a mission fight as a type-92 report with its mission update, and a reset for gold.
#include "WorldFixture.h"

namespace {

using namespace worldtest;

class DungeonWorldTest : public GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        token = created("dungeon1", "寻宝者")["token"];
    }
    std::string token;
};

TEST_F(DungeonWorldTest, TheFirstDungeonIsFoughtForStarsAndResetForGold) {
    const Json listed = command(99, 1, token);
    const Json* list = find(listed, 99, 1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ((*list)["fbs"].size(), 6u);
    EXPECT_EQ((*list)["fbs"][0]["id"], 1);
    EXPECT_EQ((*list)["fbs"][0]["a"], false);
    EXPECT_EQ(command(99, 2, token, {{"id", 2}})[0]["data"]["message"], "副本尚未开启");

    const Json queried = command(99, 2, token, {{"id", 1}});
    const Json* dungeon = find(queried, 99, 2);
    ASSERT_NE(dungeon, nullptr);
    ASSERT_EQ((*dungeon)["chapters"][0]["missions"].size(), 3u) << "every mission, none won yet";
    EXPECT_EQ((*dungeon)["chapters"][0]["missions"][2]["star"], 0);
    const Json fought = command(99, 3, token, {{"chapter", 1}, {"mission", 0}});
    const Json* report = find(fought, 11, 0);
    ASSERT_NE(report, nullptr) << fought.dump();
    EXPECT_EQ((*report)["type"], 92);
    const Json* update = find(fought, 99, 4);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ((*update)["mission"], 0);
    EXPECT_EQ((*update)["challenge"], 1);
    EXPECT_EQ((*update)["star"], 4 - (*report)["result"]["round"].get<int>());

    const Json reset = command(99, 5, token, {{"id", 1}});
    ASSERT_NE(find(reset, 99, 5), nullptr) << reset.dump();
    const Json after = command(99, 1, token);
    EXPECT_EQ((*find(after, 99, 1))["fbs"][0]["reTimes"], 1);
    const Json again = command(99, 2, token, {{"id", 1}});
    EXPECT_EQ((*find(again, 99, 2))["chapters"][0]["missions"][0]["challenge"], 0);
}

}  // namespace
