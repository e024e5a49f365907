// The world's shells over real HTTP: the owned shells with their holders, putting a shell into a
// member's slot with the pushes that show the move, buying from the traders (free, silver, gold,
// ten at once, the shells without attribute sold at once), soul points and their exchange, and
// levelling a shell on others, each kept for the player.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "WorldFixture.h"

namespace {

using worldtest::Json;

class ShellWorldTest : public worldtest::GameWorldTest {
protected:
    void SetUp() override {
        std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
        Json seed = Json::parse(in);
        seed["newPlayer"]["player"]["yinbi"] = 1000000;
        seed["shells"]["soul"] = 700;
        seedFile =
            std::filesystem::temp_directory_path() / ("tolvane-shell-seed-" + std::to_string(::getpid()) + ".json");
        std::ofstream(seedFile) << seed.dump();
        options.worldSeed = seedFile;
        GameWorldTest::SetUp();
        token = created("sheller", "贝壳王")["token"];
    }
    void TearDown() override {
        GameWorldTest::TearDown();
        std::filesystem::remove(seedFile);
    }
    Json panel() {
        const Json batch = command(32, 1, token);
        const Json* data = find(batch, 32, 1);
        return data ? *data : Json();
    }
    Json shellOf(const std::string& uid) {
        const Json owned = panel()["spirits"];
        for (const Json& s : owned)
            if (s["uid"] == uid) return s;
        return Json();
    }
    static std::string hintOf(const Json& batch) {
        const Json* hint = find(batch, 10, 0);
        return hint ? hint->value("message", "") : "";
    }
    // The pushed shells of a batch (module 32, action 6).
    static std::vector<Json> pushedShells(const Json& batch) {
        std::vector<Json> out;
        for (const Json& p : batch)
            if (p["mod"] == 32 && p["act"] == 6) out.push_back(p["data"]);
        return out;
    }
    static const Json* memberPush(const Json& batch, int member) {
        for (const Json& p : batch)
            if (p["mod"] == 9 && p["act"] == 1 && p["data"]["teamMember"] == member) return &p["data"];
        return nullptr;
    }
    int soul() {
        const Json batch = command(32, 3, token);
        const Json* data = find(batch, 32, 3);
        return data ? (*data)["soul"].get<int>() : -1;
    }
    static int silverOf(const Json& batch) {
        int value = -1;
        for (const Json& p : batch)
            if (p["mod"] == 3 && p["act"] == 4 && p["data"].contains("5")) value = p["data"]["5"];
        return value;
    }
    Json change(int member, int slot, const std::string& uid) {
        return command(9, 8, token, {{"teamMember", member}, {"spiritPos", slot}, {"uid", uid}});
    }

    std::filesystem::path seedFile;
    std::string token;
};

TEST_F(ShellWorldTest, TheOwnedShellsNameTheirHoldersAndMoveBetweenSlots) {
    // The seed's line-up holds one shell in the second member's first slot; one more is free.
    EXPECT_EQ(shellOf("r-5-0")["teamMember"], 1);
    EXPECT_EQ(shellOf("r-5-0")["memberPos"], 0);
    EXPECT_EQ(shellOf("r-5-1")["teamMember"], -1);

    // Into the open second slot: the shell's push names the holder, the member push lists both.
    const Json put = change(1, 1, "r-5-1");
    const auto shells = pushedShells(put);
    ASSERT_EQ(shells.size(), 1U) << put.dump();
    EXPECT_EQ(shells[0]["uid"], "r-5-1");
    EXPECT_EQ(shells[0]["teamMember"], 1);
    EXPECT_EQ(shells[0]["memberPos"], 1);
    const Json* member = memberPush(put, 1);
    ASSERT_NE(member, nullptr);
    ASSERT_EQ((*member)["spirits"].size(), 2U);
    EXPECT_EQ((*member)["spirits"][1]["itemid"], 26000002);
    EXPECT_EQ(shellOf("r-5-1")["memberPos"], 1);

    // Into the first slot: the shell there is taken off and pushed as unheld.
    const Json swapped = change(1, 0, "r-5-1");
    const auto moved = pushedShells(swapped);
    ASSERT_EQ(moved.size(), 2U) << swapped.dump();
    EXPECT_EQ(moved[0]["uid"], "r-5-0");
    EXPECT_EQ(moved[0]["teamMember"], -1);
    EXPECT_EQ(moved[1]["uid"], "r-5-1");
    EXPECT_EQ(moved[1]["memberPos"], 0);
    ASSERT_NE(memberPush(swapped, 1), nullptr);
    EXPECT_EQ((*memberPush(swapped, 1))["spirits"].size(), 1U);
    EXPECT_EQ(shellOf("r-5-0")["teamMember"], -1);

    // Refused: a slot the member's level has not opened (66: two), a slot past the member's
    // slots, a member not in the line-up, a shell the player does not own, the same place again.
    struct Case {
        int member, slot;
        const char* uid;
        const char* hint;
    };
    const Case refusals[] = {{0, 0, "r-5-0", "船员等级不足"},   {1, 2, "r-5-0", "船员等级不足"},
                             {1, 6, "r-5-0", "贝壳位置不存在"}, {5, 0, "r-5-0", "阵容位置不存在"},
                             {1, 1, "nobody", "没有这个贝壳"},  {1, 0, "r-5-1", "该贝壳已装备在此位置"}};
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.hint);
        EXPECT_EQ(hintOf(change(c.member, c.slot, c.uid)), c.hint);
    }
    EXPECT_EQ(shellOf("r-5-1")["memberPos"], 0);
}

TEST_F(ShellWorldTest, BuysAreFreeThenSilverAndTenAtOnceSellWhatHasNoAttribute) {
    const int before = static_cast<int>(panel()["spirits"].size());
    int kept = 0;
    int gained = 0;
    // Three free buys a day, then the current trader's silver price.
    for (int n = 1; n <= 4; ++n) {
        const int trader = panel()["pos"];
        const Json batch = command(32, 5, token, {{"type", 0}});
        const Json* reply = find(batch, 32, 5);
        ASSERT_NE(reply, nullptr) << batch.dump();
        EXPECT_EQ((*reply)["freeUsed"], std::min(n, 3));
        EXPECT_GE((*reply)["pos"].get<int>(), 0);
        EXPECT_LE((*reply)["pos"].get<int>(), 4);
        const long long id = (*reply)["spirit"]["itemid"];
        if (id != 26000029 && id != 26000030) ++kept;
        gained += (*reply)["gainSoul"].get<int>();
        if (n == 4) {
            const int prices[] = {1000, 2000, 4000, 8000, 15000};
            const int sold = id == 26000029 || id == 26000030 ? 200 : 0;
            EXPECT_EQ(silverOf(batch), 1000000 - prices[trader] + sold);
        }
    }
    EXPECT_EQ(static_cast<int>(panel()["spirits"].size()), before + kept);

    // Ten at once: one reply of action 7 with ten shells; the sold ones are not kept.
    const int beforeTen = static_cast<int>(panel()["spirits"].size());
    const Json ten = command(32, 5, token, {{"type", 10}});
    const Json* reply = find(ten, 32, 7);
    ASSERT_NE(reply, nullptr) << ten.dump();
    ASSERT_EQ((*reply)["spirit"].size(), 10U);
    int keptTen = 0;
    for (const Json& s : (*reply)["spirit"])
        if (s["itemid"] != 26000029 && s["itemid"] != 26000030) ++keptTen;
    gained += (*reply)["gainSoul"].get<int>();
    EXPECT_EQ(static_cast<int>(panel()["spirits"].size()), beforeTen + keptTen);
    EXPECT_EQ(soul(), 700 + gained);

    // A gold buy is for the first three traders only and leads to the fourth.
    const Json gold = command(32, 5, token, {{"type", 1}});
    if (panel()["pos"] != 3 || find(gold, 32, 5) == nullptr) {
        EXPECT_EQ(hintOf(gold), "当前商人不能用元宝购买") << gold.dump();
    } else {
        EXPECT_EQ((*find(gold, 32, 5))["pos"], 3);
        EXPECT_EQ(hintOf(command(32, 5, token, {{"type", 1}})), "当前商人不能用元宝购买");
    }
    EXPECT_EQ(hintOf(command(32, 5, token, {{"type", 4}})), "购买类型错误");
}

TEST_F(ShellWorldTest, SoulPointsBuyExchangeableShellsOnly) {
    EXPECT_EQ(soul(), 700);
    const Json batch = command(32, 4, token, {{"itemid", 26000005}});
    const Json* reply = find(batch, 32, 4);
    ASSERT_NE(reply, nullptr) << batch.dump();
    EXPECT_EQ((*reply)["soul"], 400);
    EXPECT_EQ((*reply)["spirit"]["itemid"], 26000005);
    EXPECT_EQ((*reply)["spirit"]["level"], 1);
    EXPECT_EQ(shellOf((*reply)["spirit"]["uid"])["itemid"], 26000005);
    // Not for soul points (no cost, hidden, unknown), and what the points cannot pay.
    for (long long id : {26000001LL, 26000044LL, 26009999LL})
        EXPECT_EQ(hintOf(command(32, 4, token, {{"itemid", id}})), "该贝壳不能兑换") << id;
    EXPECT_EQ(hintOf(command(32, 4, token, {{"itemid", 26000031}})), "彩钻不足");
    EXPECT_EQ(soul(), 400);
}

TEST_F(ShellWorldTest, AShellLevelsOnOthersByTheTableAndTheConsumedAreGone) {
    // Two shells of aptitude B for soul points (300 each of 700): 200 sell experience each.
    const std::string a = find(command(32, 4, token, {{"itemid", 26000005}}), 32, 4)->at("spirit")["uid"];
    const std::string b = find(command(32, 4, token, {{"itemid", 26000006}}), 32, 4)->at("spirit")["uid"];
    // The free shell of aptitude C (level 1, no experience) eats both.
    const Json batch =
        command(32, 2, token, {{"teamMember", 1}, {"memberPos", 0}, {"uid", "r-5-1"}, {"consumes", {a, b}}});
    const Json* reply = find(batch, 32, 2);
    ASSERT_NE(reply, nullptr) << batch.dump();
    EXPECT_EQ((*reply)["exp"], 400);
    // Level 1 of C leaves at 150 and level 2 at 375: 400 reaches level 3.
    EXPECT_EQ((*reply)["level"], 3);
    const auto gone = pushedShells(batch);
    ASSERT_EQ(gone.size(), 2U);
    EXPECT_EQ(gone[0]["quantity"], -1);
    EXPECT_TRUE(shellOf(a).is_null());
    EXPECT_TRUE(shellOf(b).is_null());
    EXPECT_EQ(shellOf("r-5-1")["level"], 3);

    // Refused: nothing to consume, a held shell, itself, an unknown target.
    EXPECT_EQ(hintOf(command(32, 2, token, {{"uid", "r-5-1"}, {"consumes", Json::array()}})), "请选择要消耗的贝壳");
    EXPECT_EQ(hintOf(command(32, 2, token, {{"uid", "r-5-1"}, {"consumes", Json::array({"r-5-0"})}})),
              "消耗的贝壳不可用");
    EXPECT_EQ(hintOf(command(32, 2, token, {{"uid", "r-5-1"}, {"consumes", Json::array({"r-5-1"})}})),
              "消耗的贝壳不可用");
    EXPECT_EQ(hintOf(command(32, 2, token, {{"uid", "nobody"}, {"consumes", Json::array({"r-5-1"})}})), "没有这个贝壳");
}

}  // namespace
