// Robbing skill fragments in the game world over real HTTP: the holders of a skill (seeded ones
// and other players, their faces as the client draws them), a won robbery that takes the piece
// with the energy and gives the prize with the two cards not picked, a player holder losing his
// piece, a lost robbery that takes nothing, and a robbery refused for want of energy.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "WorldFixture.h"

namespace {

using namespace worldtest;

constexpr int MOD = 6;
constexpr int SKILL = 21020001;
constexpr int PIECE_2 = 12220001;

class CanjuanRobberyWorldTest : public GameWorldTest {
protected:
    void SetUp() override {
        std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
        Json seed = Json::parse(in);
        seed["newPlayer"]["player"]["level"] = 20;
        seed["newPlayer"]["player"]["yuanqi"] = 2;
        seed["canjuanRobbery"]["opponentPercent"] = opponentPercent;
        seed["canjuanRobbery"]["takePercent"] = 100;
        seed["canjuanRobbery"]["prizes"] = Json::array({{{"itemid", -2}, {"quantity", 3000}}});
        std::ofstream(seedFile) << seed.dump();
        options.worldSeed = seedFile;
        GameWorldTest::SetUp();
        token = created("robber", "抢夺者")["token"];
    }
    void TearDown() override {
        GameWorldTest::TearDown();
        std::filesystem::remove(seedFile);
    }
    Json holders(const std::string& who) {
        const Json batch = command(MOD, 10, who, {{"skill_id", SKILL}});
        const Json* list = find(batch, MOD, 10);
        return list ? (*list)["owner_list"] : Json();
    }
    Json rob(int sid, int pid, int cid) {
        last = command(MOD, 6, token, {{"sid", sid}, {"pid", pid}, {"cid", cid}});
        return last;
    }
    // The stat of the answer's stat push, or -1.
    int stat(const char* id) const {
        int value = -1;
        for (const Json& p : last)
            if (p["mod"] == 3 && p["act"] == 4 && p["data"].contains(id)) value = p["data"][id];
        return value;
    }
    std::filesystem::path seedFile =
        std::filesystem::temp_directory_path() / ("tolvane-robbery-" + std::to_string(::getpid()) + ".json");
    int opponentPercent = 10;
    std::string token;
    Json last;
};

class CanjuanRobberyLossWorldTest : public CanjuanRobberyWorldTest {
protected:
    CanjuanRobberyLossWorldTest() { opponentPercent = 400; }
};

int countOf(const Json& skill, int canjuanId) {
    for (const Json& piece : skill["canjuan"])
        if (piece["id"] == canjuanId) return piece["count"];
    return 0;
}

TEST_F(CanjuanRobberyWorldTest, AWonRobberyTakesThePieceAndTheEnergyAndGivesThePrizeWithTwoOtherCards) {
    const Json list = holders(token);
    ASSERT_EQ(list.size(), 2u) << list.dump();
    EXPECT_EQ(list[0]["name"], "黑胡子");
    EXPECT_EQ(list[0]["faces"], "52000105") << "a crew id plus the face base";
    EXPECT_EQ(list[0]["canjuan_id"], PIECE_2);

    rob(list[0]["sid"], list[0]["pid"], PIECE_2);
    const Json* report = find(last, 11, 0);
    ASSERT_NE(report, nullptr) << last.dump();
    EXPECT_EQ((*report)["type"], 1);
    ASSERT_EQ((*report)["result"]["winner"], 1);
    EXPECT_EQ((*report)["reward"]["itemid"], -2);
    EXPECT_EQ((*report)["reward"]["quantity"], 3000);
    EXPECT_EQ((*report)["reward"]["meso"], 3000);
    EXPECT_EQ((*report)["extra"]["items"].size(), 2u);
    ASSERT_GT(last.size(), 1u);
    EXPECT_EQ(last[0]["mod"], 11) << "the report comes before the robbery's result";
    const Json* result = find(last, MOD, 6);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ((*result)["win"], 1);
    EXPECT_EQ((*result)["canjuan_id"], PIECE_2);
    const Json* skill = find(last, MOD, 7);
    ASSERT_NE(skill, nullptr) << "the fragment taken comes back as the skill's push";
    EXPECT_EQ((*skill)["skill_id"], SKILL);
    EXPECT_EQ(countOf(*skill, PIECE_2), 2);
    EXPECT_EQ(stat("6"), 1) << "one energy spent";

    rob(list[0]["sid"], list[0]["pid"], PIECE_2);
    rob(list[0]["sid"], list[0]["pid"], PIECE_2);
    EXPECT_EQ(find(last, 11, 0), nullptr) << "no energy left: no fight";
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last[0]["data"]["message"], "精力不足");
}

TEST_F(CanjuanRobberyWorldTest, APlayerHolderLosesThePieceHeIsRobbedOf) {
    const Json other = created("holder", "持有者");
    // A player holds his fragments once he has looked at them.
    ASSERT_NE(find(command(MOD, 3, other["token"]), MOD, 3), nullptr);
    Json list = holders(token);
    ASSERT_EQ(list.size(), 3u) << list.dump();
    EXPECT_EQ(list[0]["name"], "持有者");
    EXPECT_EQ(list[0]["faces"], "52000001");
    const int first = list[0]["canjuan_id"];
    rob(list[0]["sid"], list[0]["pid"], first);
    const Json* result = find(last, MOD, 6);
    ASSERT_NE(result, nullptr) << last.dump();
    EXPECT_EQ((*result)["canjuan_id"], first);
    const Json bagBatch = command(MOD, 3, other["token"]);
    const Json* bag = find(bagBatch, MOD, 3);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(countOf((*bag)["skills"][0], first), 0) << bag->dump();
    list = holders(token);
    EXPECT_NE(list[0]["canjuan_id"], first) << "his next piece is the one offered now";

    rob(1001, list[0]["pid"].get<int>() + 1000, first);
    EXPECT_EQ(last[0]["data"]["message"], "对手不存在");
}

// A robbery of a fragment the holder does not hold is refused as a server refuses it: no fight,
// no prize, no energy spent.
TEST_F(CanjuanRobberyWorldTest, ARobberyOfAFragmentTheHolderDoesNotHoldIsRefused) {
    const Json other = created("holder", "持有者");
    ASSERT_NE(find(command(MOD, 3, other["token"]), MOD, 3), nullptr);
    const Json list = holders(token);
    ASSERT_EQ(list.size(), 3u) << list.dump();
    const int sid = list[0]["sid"], pid = list[0]["pid"], piece = list[0]["canjuan_id"];
    // The piece is taken from him once; the list the robber chose from still offers it.
    rob(sid, pid, piece);
    ASSERT_NE(find(last, MOD, 6), nullptr) << last.dump();
    ASSERT_EQ((*find(last, MOD, 6))["canjuan_id"], piece);
    const struct {
        int pid;
        int cid;
        const char* refusal;
    } cases[] = {
        {pid, piece, "对方已没有这个残卷"},        // a player who no longer holds it
        {900001, 12320001, "对方已没有这个残卷"},  // a seeded holder's other piece of the skill
        {900001, 12920001, "对方已没有这个残卷"},  // a fragment id nobody holds
        {900001, 0, "对手不存在"},                 // no fragment at all
    };
    for (const auto& c : cases) {
        rob(sid, c.pid, c.cid);
        EXPECT_EQ(find(last, 11, 0), nullptr) << c.pid << " " << c.cid << ": no fight";
        EXPECT_EQ(find(last, MOD, 6), nullptr) << last.dump();
        EXPECT_EQ(stat("6"), -1) << "no energy spent";
        ASSERT_FALSE(last.empty());
        EXPECT_EQ(last[0]["data"]["message"], c.refusal) << c.pid << " " << c.cid;
    }
    rob(sid, 900001, PIECE_2);
    EXPECT_NE(find(last, 11, 0), nullptr) << "the last energy still robs a holder of what he holds";
}

TEST_F(CanjuanRobberyLossWorldTest, ALostRobberyTakesNothingButTheEnergy) {
    rob(1001, 900001, PIECE_2);
    const Json* report = find(last, 11, 0);
    ASSERT_NE(report, nullptr) << last.dump();
    EXPECT_EQ((*report)["result"]["winner"], 2);
    EXPECT_EQ((*report)["reward"]["itemid"], 0);
    const Json* result = find(last, MOD, 6);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ((*result)["win"], 0);
    EXPECT_EQ((*result)["canjuan_id"], 0);
    EXPECT_EQ(find(last, MOD, 7), nullptr);
    EXPECT_EQ(stat("6"), 1);
}

}  // namespace
