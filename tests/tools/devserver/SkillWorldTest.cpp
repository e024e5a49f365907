// The world's skill feature over real HTTP: the bag with the line-up's skills held in it,
// putting a skill into a slot, comprehension's quote and seeded outcome, fitting and removing
// engravings, exchanging them, merging engraving and skill fragments, each kept for the player.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "WorldFixture.h"

namespace {

using worldtest::Json;

// Each test starts with a new player in a world read from a changed copy of the default seed. The
// helpers ask the server for the bag anew at each call, so they show what the world has kept and
// not only what it pushed.
class SkillWorldTest : public worldtest::GameWorldTest {
protected:
    void SetUp() override {
        // Captains of level 25: two engraving slots are open.
        std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
        Json seed = Json::parse(in);
        seed["newPlayer"]["player"]["level"] = 25;
        // The process id keeps test processes running at the same time from writing over each
        // other's seed.
        seedFile =
            std::filesystem::temp_directory_path() / ("tolvane-skill-seed-" + std::to_string(::getpid()) + ".json");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the world is started with it.
        std::ofstream(seedFile) << seed.dump();
        options.worldSeed = seedFile;
        GameWorldTest::SetUp();
        token = created("skiller", "白帆")["token"];
    }
    Json bag() {
        const Json batch = command(6, 1, token);
        const Json* data = find(batch, 6, 1);
        return data ? *data : Json();
    }
    Json skillOf(const std::string& uid) {
        // The list is copied into a local first: looping straight over bag()["skills"] would leave
        // the loop with a reference into a temporary already destroyed.
        const Json skills = bag()["skills"];
        for (const Json& s : skills)
            if (s["uid"] == uid) return s;
        // A null value means the uid is not in the bag.
        return Json();
    }
    // The uids of the free copies of a skill, in bag order.
    std::vector<std::string> freeCopies(int itemId) {
        // A teamMember of -1 marks a skill held by nobody; only such copies are collected.
        std::vector<std::string> out;
        const Json skills = bag()["skills"];
        for (const Json& s : skills)
            if (s["itemid"] == itemId && s["teamMember"] == -1) out.push_back(s["uid"]);
        return out;
    }
    std::string tabenOf(int itemId) {
        const Json tabens = bag()["tuobens"];
        for (const Json& t : tabens)
            if (t["itemid"] == itemId) return t["uid"];
        return {};
    }
    static std::string hintOf(const Json& batch) {
        const Json* hint = find(batch, 10, 0);
        // An empty text means no hint was pushed, so a test that wants a refusal checks that the
        // text is not empty.
        return hint ? hint->value("message", "") : "";
    }

    void TearDown() override {
        GameWorldTest::TearDown();
        // Removed last, in the reverse order of SetUp; TearDown runs even when an assertion has
        // ended the test early.
        std::filesystem::remove(seedFile);
    }

    std::string token;
    std::filesystem::path seedFile;
};

TEST_F(SkillWorldTest, TheBagHoldsTheLineUpsSkillsAndASlotChangeMovesOne) {
    const Json lead = skillOf("s-lead-0");
    EXPECT_EQ(lead["teamMember"], 0);
    EXPECT_EQ(lead["level"], 2);
    EXPECT_FALSE(bag()["tuobens"].empty());
    // The seed must hold at least one free copy of 21030002, since front() needs a list that is
    // not empty.
    const std::string free = freeCopies(21030002).front();
    const Json batch = command(9, 3, token, {{"teamMember", 0}, {"skillPos", 1}, {"uid", free}});
    const Json* pushed = find(batch, 6, 8);
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ((*pushed)["memberPos"], 1);
    const Json* member = find(batch, 9, 1);
    ASSERT_NE(member, nullptr);
    // The lead's first skill keeps slot 0 and the new one joins it in slot 1, so the member push
    // lists two.
    ASSERT_EQ((*member)["skills"].size(), 2u);
    EXPECT_EQ(skillOf(free)["teamMember"], 0);
    // The talent slot stays, and a stranger's uid is refused.
    EXPECT_FALSE(hintOf(command(9, 3, token, {{"teamMember", 0}, {"skillPos", 0}, {"uid", free}})).empty());
    EXPECT_FALSE(hintOf(command(9, 3, token, {{"teamMember", 0}, {"skillPos", 2}, {"uid", "nobody"}})).empty());
}

TEST_F(SkillWorldTest, ComprehensionQuotesAndKeepsItsOutcome) {
    const auto copies = freeCopies(21010001);
    ASSERT_EQ(copies.size(), 2u);
    const Json payload = {{"teamMember", 0}, {"memberPos", 0}, {"uid", "s-lead-0"}, {"consumes", copies}};
    // Action 9 only quotes and action 2 carries the plan out. The same payload serves both, and
    // the quoted chance of 100 makes the later rise from level 2 to 3 certain.
    const Json quote = command(6, 9, token, payload);
    ASSERT_NE(find(quote, 6, 9), nullptr);
    EXPECT_EQ((*find(quote, 6, 9))["prob"], 100);
    EXPECT_EQ((*find(quote, 6, 9))["yinbi"], 400);
    // The target among its own consumed copies, or a copy twice, is no plan.
    Json twice = payload;
    twice["consumes"] = Json::array({copies[0], copies[0]});
    // An impossible plan is still answered, but with null data in place of a quote.
    EXPECT_TRUE((*find(command(6, 9, token, twice), 6, 9)).is_null());
    const Json done = command(6, 2, token, payload);
    const Json* result = find(done, 6, 2);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ((*result)["level"], 3);
    EXPECT_EQ(skillOf("s-lead-0")["level"], 3);
    EXPECT_TRUE(freeCopies(21010001).empty()) << "the consumed copies are gone";
    EXPECT_FALSE(hintOf(command(6, 2, token, payload)).empty()) << "consumed copies cannot be consumed again";
}

TEST_F(SkillWorldTest, EngravingsAreFittedRemovedAndExchanged) {
    const std::string taben = tabenOf(28000010);
    Json fit = {{"teamMember", 0}, {"memberPos", 0}, {"suid", "s-lead-0"}, {"tuid", taben}, {"pos", 2}};
    // Positions count from zero: at level 25 the slots 0 and 1 are open, so 2 is refused. The same
    // request with position 0 then succeeds, which shows that only the slot was wrong.
    EXPECT_FALSE(hintOf(command(6, 15, token, fit)).empty()) << "the third slot never opens";
    fit["pos"] = 0;
    const Json fitted = command(6, 15, token, fit);
    ASSERT_NE(find(fitted, 6, 8), nullptr);
    EXPECT_EQ((*find(fitted, 6, 8))["tuoBen"], Json::parse(R"([{"pos": 0, "id": 28000010}])"));
    // The engraving's own push names the slot it sits in; after the removal below it reads -1.
    EXPECT_EQ((*find(fitted, 6, 18))["skillPos"], 0);
    ASSERT_NE(find(fitted, 9, 1), nullptr) << "the holder's member record follows";
    EXPECT_FALSE(hintOf(command(6, 15, token, fit)).empty()) << "a fitted engraving is not free";
    // Engravings of another skill do not fit.
    fit["tuid"] = tabenOf(28000005);
    // Slot 1 is open and empty, so this refusal can only come from the engraving and not from the
    // slot.
    fit["pos"] = 1;
    EXPECT_FALSE(hintOf(command(6, 15, token, fit)).empty());
    // A fitted engraving is not exchanged.
    EXPECT_EQ(find(command(6, 14, token, {{"tuids", Json::array({taben})}}), 6, 18), nullptr);
    const Json removed = command(6, 16, token, {{"teamMember", 0}, {"memberPos", 0}, {"suid", "s-lead-0"}, {"pos", 0}});
    EXPECT_TRUE((*find(removed, 6, 8))["tuoBen"].empty());
    EXPECT_EQ((*find(removed, 6, 18))["skillPos"], -1);
    // The slot is empty by now, so a second removal is refused.
    EXPECT_FALSE(
        hintOf(command(6, 16, token, {{"teamMember", 0}, {"memberPos", 0}, {"suid", "s-lead-0"}, {"pos", 0}})).empty());
}

TEST_F(SkillWorldTest, FragmentsMergeIntoEngravingsAndSkills) {
    const Json merged = command(6, 17, token, {{"id", 28000001}});
    const Json* fragment = find(merged, 6, 19);
    ASSERT_NE(fragment, nullptr);
    EXPECT_EQ((*fragment)["itemid"], 14000001);
    // One piece is left over after the merge, and the push gives this remaining count, not the
    // number used.
    EXPECT_EQ((*fragment)["quantity"], 1);
    ASSERT_NE(find(merged, 6, 18), nullptr);
    EXPECT_FALSE(hintOf(command(6, 17, token, {{"id", 28000009}})).empty()) << "3 of 10 pieces";
    // The engraving just merged is fitted nowhere, so unlike the fitted one in the test above it
    // can be exchanged. Its uid comes from the merge's own push, and a pushed quantity of 0 tells
    // that it is gone.
    const Json exchanged = command(6, 14, token, {{"tuids", Json::array({(*find(merged, 6, 18))["uid"]})}});
    ASSERT_NE(find(exchanged, 6, 18), nullptr);
    EXPECT_EQ((*find(exchanged, 6, 18))["quantity"], 0);

    const Json skills = command(6, 5, token, {{"skill_id", 21020001}});
    ASSERT_NE(find(skills, 6, 5), nullptr);
    ASSERT_NE(find(skills, 6, 8), nullptr);
    EXPECT_EQ((*find(skills, 6, 8))["itemid"], 21020001);
    EXPECT_FALSE(hintOf(command(6, 5, token, {{"skill_id", 21020001}})).empty()) << "one of the pieces ran out";
    const Json list = command(6, 3, token);
    // The list is asked for after both attempts, so the expected count is what stands once one
    // merge has succeeded and one was refused.
    EXPECT_EQ((*find(list, 6, 3))["skills"][0]["skill_count"], 1);
}

}  // namespace
