/*
 * Checks the arithmetic behind a contest between two teams, without any display. Hp and mp are
 * summed per side, each side then loses the other's hp and mp together, and the outcome gives the
 * loser and the length of the phases. The last test covers the helpers that divide a bar among the
 * members.
 */
#include <gtest/gtest.h>

#include "client/fight/skill/ContestTotals.h"
#include "client/net/data/fight/FightReportRound.h"
#include "engine/codec/Json.h"

namespace {

using client::fight::skill::ContestTotals;

// Splits the members between the sides, 4 into 2 and 2. Passing 0 gives two sides without members
// for the division check.
ContestTotals totals(std::int64_t hp1, std::int64_t mp1, std::int64_t hp2, std::int64_t mp2, int members = 4) {
    return {{hp1, mp1, members / 2}, {hp2, mp2, members - members / 2}};
}

TEST(ContestTotalsTest, SumsTheMembersOfARound) {
    client::net::data::fight::FightReportRound round;
    round.fromObject(engine::codec::Json::parse(R"({"isSpecial":true,
        "team1":{"members":[{"hp":600,"mp":150},{"hp":400,"mp":50}]},
        "team2":{"members":[{"hp":300,"mp":100},{"hp":200,"mp":0}]}})"));
    const ContestTotals t = ContestTotals::of(round);
    EXPECT_EQ(t.team1.hp, 1000);
    EXPECT_EQ(t.team1.mp, 200);
    EXPECT_EQ(t.team2.hpMp(), 600);
    EXPECT_EQ(t.team2.members, 2);
    // The average is (1200 + 600) / 4 = 450, not above 500, so a phase lasts 4 seconds and shakes
    // 10 times a second.
    EXPECT_DOUBLE_EQ(t.phaseSeconds(), 4);
    EXPECT_EQ(t.shakeRepeats(), 40);
    EXPECT_EQ(t.loser(), 2);
    // Mp absorbs first: of team 2's 600, team 1's 200 mp take 200 and its hp the other 400, which
    // leaves 1000 - 400 = 600.
    EXPECT_EQ(t.final1().hp, 600);
    EXPECT_EQ(t.final1().mp, 0);
    EXPECT_EQ(t.final2().hp, 0);
    EXPECT_EQ(t.final2().mp, 0);
}

TEST(ContestTotalsTest, FinalValuesLoserAndPhases) {
    // The loser is 0 when both sides end empty, and the ender is then 2; otherwise the ender is
    // the loser. The last two rows sit on the limit: 2000 / 4 is exactly 500 and stays short,
    // while 2001 / 4 = 500.25 is already long, so the fraction must not be dropped.
    const struct {
        const char* what;
        ContestTotals t;
        std::int64_t hp1, mp1, hp2, mp2;
        int loser, ender;
        double phase;
    } cases[] = {
        {"mp alone absorbs the other side", totals(100, 900, 200, 100), 100, 600, 0, 0, 2, 2, 4},
        {"equal totals empty both bars", totals(300, 100, 200, 200), 0, 0, 0, 0, 0, 2, 4},
        {"zero totals", totals(0, 0, 0, 0), 0, 0, 0, 0, 0, 2, 4},
        {"one side without anything", totals(0, 0, 50, 10), 0, 0, 50, 10, 1, 1, 4},
        {"average exactly 500 keeps short phases", totals(1000, 0, 1000, 0), 0, 0, 0, 0, 0, 2, 4},
        {"average above 500 gives long phases", totals(1000, 1, 1000, 0), 1, 0, 0, 0, 2, 2, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.t.final1().hp, c.hp1) << c.what;
        EXPECT_EQ(c.t.final1().mp, c.mp1) << c.what;
        EXPECT_EQ(c.t.final2().hp, c.hp2) << c.what;
        EXPECT_EQ(c.t.final2().mp, c.mp2) << c.what;
        EXPECT_EQ(c.t.loser(), c.loser) << c.what;
        EXPECT_EQ(c.t.ender(), c.ender) << c.what;
        EXPECT_DOUBLE_EQ(c.t.phaseSeconds(), c.phase) << c.what;
        EXPECT_EQ(c.t.shakeRepeats(), int(c.phase * 10)) << c.what;
    }
    // No members at all: no division by zero.
    EXPECT_EQ(totals(5, 5, 5, 5, 0).phaseFactor(), 2);
}

TEST(ContestTotalsTest, BoundariesAndStripWidths) {
    // A boundary is the sum of the members before it, so the first is 0 and the full total of 500
    // is not in the list.
    EXPECT_EQ(ContestTotals::boundaries({300, 200}), (std::vector<std::int64_t>{0, 300}));
    EXPECT_TRUE(ContestTotals::boundaries({}).empty());
    // A full strip is 255 wide, so half the total gives 127.5. A total of 0 gives 0 instead of a
    // division by zero, and 3,000,000,000 needs more than 32 bits.
    EXPECT_DOUBLE_EQ(ContestTotals::stripWidth(250, 500), 127.5);
    EXPECT_DOUBLE_EQ(ContestTotals::stripWidth(0, 0), 0);
    EXPECT_DOUBLE_EQ(ContestTotals::stripWidth(3'000'000'000, 3'000'000'000), 255);
}

}  // namespace
