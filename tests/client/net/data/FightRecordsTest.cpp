/*
 * Exercises two kinds of battle report, the general one and the guild war replay, first against
 * their fixtures and then through the helpers a playback uses. An action names its actor and
 * targets by position, and the round turns these positions into members of its own line-up. Rounds
 * and positions outside the data give null, so callers have to check the pointers. The last test
 * feeds single rounds of hand-written Json to pin how fields convert values of an unexpected kind.
 */
#include "RecordCheck.h"
#include "ReplyFixture.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/displays/family/familyFight/FFFightReport.h"

#include <gtest/gtest.h>

#include <array>

namespace client::net::data::fight {
namespace {

using ::client::ui::displays::family::familyFight::FFFightReport;
using engine::codec::Json;
using testing_fixtures::recordType;

TEST(FightRecordsTest, FixturesDecodeFieldByField) {
    testing_fixtures::checkFamilyFixture(
        "fight", {recordType<FightReport>("FightReport"), recordType<huodong::RoleExp>("RoleExp")});
    testing_fixtures::checkFamilyFixture("guildwar_replay", {recordType<FFFightReport>("FFFightReport")});
}

TEST(FightRecordsTest, PlaybackHelpersStayInsideTheReport) {
    const testing_fixtures::ReplyFixture fixture("fight");
    FightReport report;
    ASSERT_TRUE(report.fromObject(fixture.data("FightReport_arena")));
    EXPECT_EQ(report.playedRoundCount(), 2);
    EXPECT_EQ(report.firstMoveTeam(), 1);
    EXPECT_FALSE(report.canViewOpponent());
    EXPECT_TRUE(report.result.won());
    EXPECT_TRUE(report.expGains.value()[0].levelledUp());
    EXPECT_EQ(report.extraChapter(), 0);
    // The extra items come back as a list built from the report's extra data, and an itemid of -1
    // is kept like others.
    const auto cards = report.extraItems();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].itemid, -1);
    EXPECT_EQ(cards[1].quantity, 1);

    const FightReportRound* first = report.round(0);
    ASSERT_NE(first, nullptr);
    const FightReportOne& strike = first->fight.value()[0];
    // The actor is looked up from the action alone, through its team and position.
    ASSERT_NE(first->actor(strike), nullptr);
    EXPECT_EQ(first->actor(strike)->name, "阿蓝");
    // A target needs the action as well as the damage entry. The opening strike lands on the
    // pirate and the answer on a member of the other side.
    EXPECT_EQ(first->target(strike, strike.toList.value()[0])->name, "海盗");
    const FightReportOne& answer = first->fight.value()[1];
    EXPECT_EQ(first->target(answer, answer.toList.value()[0])->name, "老张");

    // Positions the server should never send are skipped, not read past the line-up.
    FightReportOne stray;
    stray.fromTeam = 2;
    stray.fromPos = 5;
    EXPECT_EQ(first->actor(stray), nullptr);
    FightReportDamage wide;
    wide.pos = -1;
    EXPECT_EQ(first->target(strike, wide), nullptr);
    // Both ends are covered: an index past the rounds received and a negative one give null.
    EXPECT_EQ(report.round(3), nullptr);
    EXPECT_EQ(report.round(-1), nullptr);
}

TEST(FightRecordsTest, RoundCountsAnchorsMoraleAndNames) {
    FightReport report;
    ASSERT_TRUE(report.fromObject(Json::parse(
        R"({"type": 3, "star": 4, "result": {"round": 5}, "rounds": [{"team1": {"qishi": 1}, "team2": {"qishi": 2, "serverId": 3, "playerId": 4}}]})")));
    // The result claims 5 rounds but only one was received, so the count is held to 1. A negative
    // claim, as further down, counts as 0.
    EXPECT_EQ(report.playedRoundCount(), 1);
    // The side with the higher qishi moves first: 1 against 2 gives team 2.
    EXPECT_EQ(report.firstMoveTeam(), 2);
    EXPECT_TRUE(report.canViewOpponent());
    // The round count also enters the anchors earned, so it is lowered from 5 to 1 before they are
    // checked.
    report.result.round = 1;
    EXPECT_EQ(report.anchorsEarned(), 12);
    report.result.round = -2;
    EXPECT_EQ(report.playedRoundCount(), 0);
    // The extra data is raw Json and is read leniently: the chapter arrives as text and becomes
    // the number 3, and items may be an object instead of an array. The 7 under \"b\" is no item
    // and is skipped, leaving one.
    report.extra = Json::parse(R"({"chapter": "3", "items": {"a": {"itemid": 5}, "b": 7}})");
    EXPECT_EQ(report.extraChapter(), 3);
    ASSERT_EQ(report.extraItems().size(), 1u);
    EXPECT_EQ(report.extraItems()[0].itemid, 5);

    FightTeam team;
    EXPECT_EQ(team.shownName(), "");
    // The name has 18 characters and is cut to 16. The limit counts characters, not bytes: these
    // take three bytes each in UTF-8, so 16 bytes would end inside the sixth one.
    team.name = "一二三四五六七八九十甲乙丙丁戊己庚辛";
    EXPECT_EQ(team.shownName(), "一二三四五六七八九十甲乙丙丁戊己");
    team.name = "short";
    EXPECT_EQ(team.shownName(), "short");
}

TEST(FightRecordsTest, GuildWarReplayRules) {
    const testing_fixtures::ReplyFixture fixture("guildwar_replay");
    FFFightReport report;
    ASSERT_TRUE(report.fromObject(fixture.data("FFFightReport_war")));
    ASSERT_TRUE(report.hasRounds());
    const auto* first = report.round(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->attr(0), 5);
    EXPECT_EQ(first->attr(3), 8);
    // There are four bonuses, so index 4 is the first one outside and reads as 0.
    EXPECT_EQ(first->attr(4), 0);
    EXPECT_EQ(report.round(1)->attr(0), 0);
    EXPECT_EQ(first->team1.members.value()[0].passiveSkillIds(), (std::vector<int>{21030001, 21030002}));
    EXPECT_EQ(first->team1.members.value()[1].shownName(), "");
    EXPECT_EQ(first->team2.shownName(), "");
    const auto& action = first->fight.value()[0];
    EXPECT_EQ(first->actor(action)->face, 10003);
    EXPECT_EQ(first->target(action, action.toList.value()[0])->face, 20001);
    // The action comes from round 0, and round 1 has no member at that position. Actions must be
    // resolved by the round they belong to.
    EXPECT_EQ(report.round(1)->actor(action), nullptr);

    FFFightReport empty;
    // A null reply and a reply with a null team both fail to decode. hasRounds must be false after
    // either, so a replay that broke partway is not taken for a playable one.
    EXPECT_FALSE(empty.fromObject(fixture.data("FFFightReport_null")));
    EXPECT_FALSE(empty.hasRounds());
    FFFightReport broken;
    EXPECT_FALSE(broken.fromObject(fixture.data("FFFightReport_nullTeam")));
    EXPECT_FALSE(broken.hasRounds());
}

// The replay's decoding rules, one round at a time: what each field takes from the JSON.
TEST(FightRecordsTest, GuildWarRoundDecodingRules) {
    using ::client::ui::displays::family::familyFight::FFFightReportRound;
    struct Case {
        const char* json;
        bool showBuff;
        int gate;
        // The four bonuses as shown, and whether attrs was received.
        std::array<int, 4> attrs;
        bool attrsReceived;
        // The left team's name as shown and its first member's.
        const char* teamName;
        const char* memberName;
    };
    // In the first row attrs is missing and counts as not received; in the fourth it is null and
    // does count, although the bonuses read 0 in both. Fractions are cut off, so 7.9 gives 7 and
    // 1.9 gives 1, and the text \"2\" becomes a number. A fifth bonus, the 99, does not disturb
    // the four.
    const Case cases[] = {
        {R"({"showBuff": 1, "gate": "7", "team1": {"name": "怒海", "members": [{"name": "阿蓝"}]}})",
         true,
         7,
         {0, 0, 0, 0},
         false,
         "怒海",
         "阿蓝"},
        {R"({"showBuff": 0, "gate": 7.9, "attrs": [5, 6, 7, 8], "team1": {"members": [{}]}})",
         false,
         7,
         {5, 6, 7, 8},
         true,
         "",
         ""},
        // A text flag is true unless empty; a text gate that is no number is 0; true is 1.
        {R"({"showBuff": "0", "gate": "abc", "attrs": [5], "team1": {"name": null, "members": [{"name": null}]}})",
         true,
         0,
         {5, 0, 0, 0},
         true,
         "",
         ""},
        {R"({"showBuff": "", "gate": true, "attrs": null, "unknown": {"x": 1}, "team1": {"members": [{"extra": 1}]}})",
         false,
         1,
         {0, 0, 0, 0},
         true,
         "",
         ""},
        {R"({"showBuff": null, "gate": null, "attrs": [1.9, "2", 3, 4, 99], "team1": {"members": [{}]}})",
         false,
         0,
         {1, 2, 3, 4},
         true,
         "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh round for each row keeps a value from the previous text from filling in for a
        // missing key.
        FFFightReportRound round;
        ASSERT_TRUE(round.fromObject(Json::parse(c.json)));
        EXPECT_EQ(round.showBuff, c.showBuff);
        EXPECT_EQ(round.gate, c.gate);
        EXPECT_EQ(round.attrs.received(), c.attrsReceived);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(round.attr(i), c.attrs[std::size_t(i)]) << "attr " << i;
        EXPECT_EQ(round.team1.shownName(), c.teamName);
        // This is fatal because the member is dereferenced next. Each row has exactly one member,
        // so index 1 must give null.
        ASSERT_NE(round.team1.member(0), nullptr);
        EXPECT_EQ(round.team1.member(0)->shownName(), c.memberName);
        EXPECT_EQ(round.team1.member(1), nullptr);
    }
    // An empty rounds array is a replay of no rounds, not a missing one.
    FFFightReport empty;
    ASSERT_TRUE(empty.fromObject(Json::parse(R"({"rounds": [], "type": 5})")));
    EXPECT_TRUE(empty.hasRounds());
    EXPECT_EQ(empty.rounds.size(), 0u);
    // hasRounds being true does not promise a first round, so callers still have to check the
    // pointer.
    EXPECT_EQ(empty.round(0), nullptr);
    EXPECT_EQ(empty.type, FFFightReport::TYPE_DRUSKLAIXI);
}

}  // namespace
}  // namespace client::net::data::fight
