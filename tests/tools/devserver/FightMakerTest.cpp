// The world's one fight rule: the same line-ups and seed give the same fight, a report of one
// to three rounds in the form the fight page plays, and stars by the rounds a win took.
#include <gtest/gtest.h>

#include "devserver/world/FightMaker.h"

namespace {

using devserver::world::Fighter;
using devserver::world::LineUp;
using devserver::world::makeFight;

// The 7 is the player id, which the report must show again as team1's playerId.
LineUp side(std::initializer_list<Fighter> members) { return {"船队", 1001, 7, members}; }
LineUp foes(std::initializer_list<Fighter> members) { return {"海盗", 0, 0, members}; }

const Fighter LEAD{10000001, "阿福", 600, 80, 40, 30};

TEST(FightMakerTest, StarsByRounds) {
    struct Case {
        bool won;
        int rounds;
        int stars;
    };
    // A win earns 4 minus its rounds, so 3 rounds leave 1 star; a loss earns 0 however long it
    // lasted.
    for (const Case c : {Case{true, 1, 3}, Case{true, 2, 2}, Case{true, 3, 1}, Case{false, 1, 0}, Case{false, 3, 0}})
        EXPECT_EQ(devserver::world::starsByRounds(c.won, c.rounds), c.stars) << c.won << " " << c.rounds;
}

TEST(FightMakerTest, TheOutcomeFollowsTheLineUpsAndTheReportSaysSo) {
    struct Case {
        Fighter foe;
        bool won;
        int rounds;
    };
    const Case cases[] = {
        {{10000101, "水鬼", 100, 20, 10, 20}, true, 1},       // falls within the first round
        {{10000104, "海妖", 400, 30, 30, 20}, true, 2},       // outlasts one round, not two
        {{10000106, "骷髅", 20000, 300, 200, 20}, false, 1},  // strikes the lead down at once
    };
    for (const Case& c : cases) {
        // The seed is fixed at 42, so the expected round counts are reproducible. The last
        // argument comes back as the report's type.
        const auto outcome = makeFight(side({LEAD}), foes({c.foe}), 42, 4);
        EXPECT_EQ(outcome.won, c.won) << c.foe.name;
        EXPECT_EQ(outcome.rounds, c.rounds) << c.foe.name;
        // The stars are worked out from the expected win and rounds, not from the outcome's own,
        // so a wrong outcome cannot confirm itself.
        EXPECT_EQ(outcome.stars, devserver::world::starsByRounds(c.won, c.rounds));
        const auto& report = outcome.report;
        EXPECT_EQ(report["type"], 4);
        // This has to stop the test on a mismatch: the report is const, and indexing a const JSON
        // array past its end is undefined.
        ASSERT_EQ(report["rounds"].size(), std::size_t(c.rounds));
        // The winner is a team number, 1 for our side and 2 for the foes, numbered as in fromTeam
        // and toTeam.
        EXPECT_EQ(report["result"]["winner"], c.won ? 1 : 2);
        EXPECT_EQ(report["result"]["round"], c.rounds);
        EXPECT_EQ(report["result"]["members"][0]["role"], LEAD.face);
        const auto& first = report["rounds"][0];
        EXPECT_EQ(first["team1"]["members"][0]["face"], LEAD.face);
        EXPECT_EQ(first["team1"]["playerId"], 7);
        EXPECT_EQ(first["team2"]["members"][0]["name"], c.foe.name);
        for (const auto& round : report["rounds"])
            for (const auto& action : round["fight"]) {
                // A strike lands on the opposing team and has exactly one target; its damage may
                // be 0 but not negative.
                EXPECT_EQ(action["toTeam"], action["fromTeam"] == 1 ? 2 : 1);
                ASSERT_EQ(action["toList"].size(), 1u);
                EXPECT_GE(action["toList"][0]["damage"].get<int>(), 0);
            }
    }
}

TEST(FightMakerTest, TheSameSeedGivesTheSameFightAndHitPointsCarryOver) {
    const LineUp ours = side({LEAD, {10000002, "老杰克", 410, 72, 48, 55}});
    const LineUp theirs = foes({{10000103, "铁钩", 700, 60, 35, 20}, {10000104, "海妖", 700, 60, 35, 20}});
    const auto a = makeFight(ours, theirs, devserver::world::fightSeed({10001, 4, 2, 1, 3}), 4);
    const auto b = makeFight(ours, theirs, devserver::world::fightSeed({10001, 4, 2, 1, 3}), 4);
    // Only the last seed part differs, 4 instead of 3, and that alone must change the report.
    const auto c = makeFight(ours, theirs, devserver::world::fightSeed({10001, 4, 2, 1, 4}), 4);
    EXPECT_EQ(a.report, b.report);
    EXPECT_NE(a.report, c.report);
    // The carry-over check below reads a second round, so the line-ups must not settle the fight
    // in one.
    ASSERT_GE(a.report["rounds"].size(), 2u);
    // A round starts from where the one before left the fighters.
    const auto& r0 = a.report["rounds"][0];
    const auto& r1 = a.report["rounds"][1];
    // Sums what team 1 dealt to the foe at position 0 during the first round.
    int lost = 0;
    for (const auto& action : r0["fight"])
        if (action["fromTeam"] == 1 && action["toList"][0]["pos"] == 0)
            lost += action["toList"][0]["damage"].get<int>();
    // With 250 lost the foe starts round two at 450; with 730 lost it is still listed first, at 0
    // and not below.
    EXPECT_EQ(r1["team2"]["members"][0]["hp"].get<int>(), std::max(0, 700 - lost));
}

TEST(FightMakerTest, AnEmptySideStillGivesOneRoundThatIsLost) {
    // This is the foe the lead beats in one round above, so the loss comes from the empty side,
    // not from a strong opponent.
    const auto outcome = makeFight(side({}), foes({{10000101, "水鬼", 100, 20, 10, 20}}), 1, 92);
    EXPECT_FALSE(outcome.won);
    EXPECT_EQ(outcome.report["rounds"].size(), 1u);
    EXPECT_EQ(outcome.report["type"], 92);
}

}  // namespace
