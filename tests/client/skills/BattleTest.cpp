#include <cmath>
#include <tuple>

#include "SkillArt.h"
#include "SkillsFixture.h"
#include "client/common/GameSetting.h"
#include "client/net/data/fight/FightReportRound.h"
#include "client/skills/Battle.h"
#include "client/skills/BattleSkillFactory.h"
#include "client/skills/SkillSpec.h"
#include "client/skills/base/SkillBase.h"
#include "client/skills/base/SkillType.h"
#include "client/skills/biping/BiPingDrain.h"
#include "client/skills/biping/SkillBiPing.h"
#include "client/ui/displays/family/familyFight/FFBattle.h"
#include "client/ui/displays/family/familyFight/FFFightReportRound.h"
#include "client/ui/displays/fight/StoryFightScript.h"
#include "engine/codec/Json.h"
#include "engine/display/Sprite.h"

namespace skills {
namespace {

using client::net::data::fight::FightReportRound;
using client::skills::Battle;
using client::skills::BattleCells;
using client::skills::BattlePolicy;
using client::skills::BattleSkillFactory;
using client::skills::SkillSpec;
using client::skills::base::SkillBase;
using client::skills::base::SkillType;
using client::ui::displays::family::familyFight::FFBattle;
using client::ui::displays::family::familyFight::FFFightReportRound;
using engine::codec::Json;

template <class Round = FightReportRound>
Round roundOf(const std::string& json) {
    Round round;
    EXPECT_TRUE(round.fromObject(Json::parse(json)));
    return round;
}

class BattleTest : public SkillsFixture {
protected:
    // Cells for `rows` rounds of up to 4 positions a side.
    BattleCells makeCells(int rows) {
        BattleCells table;
        for (int side = 0; side < 2; ++side)
            for (int r = 0; r < rows; ++r) {
                BattleCells::Row row;
                for (int p = 0; p < 4; ++p) {
                    auto& cell = container->addChild(std::make_unique<engine::display::Sprite>());
                    cell.setX(float(100 + side * 300));
                    cell.setY(float(100 + p * 120));
                    row.push_back(&cell);
                }
                table.sides[std::size_t(side)].push_back(row);
            }
        return table;
    }
    BattlePolicy policy(bool buffs) {
        BattlePolicy p = Battle::defaultPolicy();
        p.showBuffs = [buffs] { return buffs; };
        return p;
    }
    std::unique_ptr<Battle> make(const std::vector<FightReportRound>& rounds, bool buffs = true) {
        cells = makeCells(int(rounds.size()));
        return listen(std::make_unique<Battle>(rounds, container, cells, policy(buffs)));
    }
    // A guild-war replay on the same driver, with the replay's policy.
    std::unique_ptr<Battle> makeReplay(const std::vector<FFFightReportRound>& rounds) {
        cells = makeCells(int(rounds.size()));
        return listen(std::make_unique<Battle>(rounds, container, cells, FFBattle::policy()));
    }
    std::unique_ptr<Battle> listen(std::unique_ptr<Battle> battle) {
        battle->setSkillOverFunc([this](int r, int a) { events.push_back({now(), "skill", r, a}); });
        battle->setRoundOverFunc([this](int r) { events.push_back({now(), "round", r, -1}); });
        return battle;
    }
    void load(Battle& battle) {
        bool loaded = false;
        battle.loadRes([&] { loaded = true; });
        pump();
        ASSERT_TRUE(loaded);
    }
    double now() const { return clock; }
    // Steps the clock, noting when each skill of the round is first seen running and stopped.
    void play(Battle& battle, int round, double seconds) {
        const auto& queue = battle.round(round)->queue();
        starts.assign(queue.size(), -1);
        ends.assign(queue.size(), -1);
        auto note = [&] {
            for (std::size_t i = 0; i < queue.size(); ++i) {
                auto* s = queue[i].skill;
                if (!s) continue;
                if (s->running() && starts[i] < 0) starts[i] = clock;
                if (!s->running() && starts[i] >= 0 && ends[i] < 0) ends[i] = clock;
            }
        };
        battle.start(round);
        note();
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            frames(1);
            clock += 1.0 / 60;
            note();
        }
    }
    struct Event {
        double time;
        std::string kind;
        int round, action;
    };
    BattleCells cells;
    std::vector<Event> events;
    std::vector<double> starts, ends;
    double clock = 0;
};

// Team 1: A (pos 0, passives a b), B (pos 1, passive c), C (pos 2); team 2: D (pos 0, d), E.
const char* ROUND0 = R"({
  "team1": {"members": [{"face": 11, "passiveSkills": [21030001, 21030003]},
                        {"face": 12, "passiveSkills": [21030004]}, {"face": 13}]},
  "team2": {"members": [{"face": 21, "passiveSkills": [21030002]}, {"face": 22}]},
  "fight": [
    {"fromTeam": 1, "fromPos": 0, "skill": 21010020, "toTeam": 2, "toList": [{"pos": 1, "damage": 370, "effect": 1}]},
    {"fromTeam": 2, "fromPos": 1, "skill": 21020003, "toTeam": 1,
     "toList": [{"pos": 0, "damage": 100}, {"pos": 2, "damage": 50, "effect": 3}]},
    {"fromTeam": 2, "fromPos": 1, "skill": 21010001, "toTeam": 1, "toList": [{"pos": 0, "damage": 9}]},
    {"fromTeam": 1, "fromPos": 7, "skill": 0, "toTeam": 2, "toList": [{"pos": 0, "damage": 5}]},
    {"fromTeam": 1, "fromPos": 1, "skill": 12345, "toTeam": 2, "toList": [{"pos": 0, "damage": 5}]},
    {"fromTeam": 1, "fromPos": 2, "skill": 0, "toTeam": 2, "toList": []},
    {"fromTeam": 1, "fromPos": 2, "skill": 0, "toTeam": 2, "toList": [{"pos": 0, "damage": 7}]}
  ]})";

TEST_F(BattleTest, RoundsQueueBuffsRankByRankThenOneSkillPerAction) {
    std::vector<FightReportRound> rounds{roundOf(ROUND0), roundOf(ROUND0)};
    auto battle = make(rounds);
    // (action, skill id or -1 for an action that ends at once, kind, direction, acting cell).
    using Row = std::tuple<int, int, int, int, engine::display::DisplayObject*>;
    auto cell = [&](int team, int row, int pos) { return cells.at(team, row, pos); };
    const std::vector<Row> expected{{-1, 21030001, SkillType::TYPE_BUFF, 0, cell(1, 0, 0)},
                                    {-1, 21030004, SkillType::TYPE_BUFF, 0, cell(1, 0, 1)},
                                    {-1, 21030003, SkillType::TYPE_BUFF, 0, cell(1, 0, 0)},
                                    {-1, 21030002, SkillType::TYPE_BUFF, 0, cell(2, 0, 0)},
                                    {0, 21010020, SkillType::TYPE_SMART, 1, cell(1, 0, 0)},
                                    {1, 21020003, SkillType::TYPE_FULLSCREEN_QUN, 2, cell(2, 0, 1)},
                                    {2, 21010001, SkillType::TYPE_FULLSCREEN_DAN, 2, cell(2, 0, 1)},
                                    {3, -1, 0, 0, nullptr},
                                    {4, -1, 0, 0, nullptr},
                                    {5, -1, 0, 0, nullptr},
                                    {6, 0, SkillType::TYPE_SMART, 1, cell(1, 0, 2)}};
    const auto& queue = battle->round(0)->queue();
    ASSERT_EQ(queue.size(), expected.size());
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const auto& [action, id, type, direction, actor] = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(queue[i].action, action);
        if (id < 0) {
            EXPECT_EQ(queue[i].skill, nullptr);
            continue;
        }
        ASSERT_NE(queue[i].skill, nullptr);
        EXPECT_EQ(queue[i].skill->skillType(), type);
        EXPECT_EQ(queue[i].skill->targetRole(), actor);
        if (action >= 0) {
            EXPECT_EQ(queue[i].skill->direction(), direction);
        }
        EXPECT_NE(queue[i].skill->battleRes(), nullptr);
    }
    // Single target from team 2 position 1 on team 1 position 0: the cell faced is the actor's row.
    SkillBase& dan = *queue[6].skill;
    EXPECT_EQ(dan.targetEnemy(), cell(1, 0, 1));
    EXPECT_EQ(dan.faceRole(), 22);
    EXPECT_EQ(dan.faceEnemys(), std::vector<int>{11});
    // Group against three members hitting 0 and 2: slot 1 stays empty.
    SkillBase& qun = *queue[5].skill;
    EXPECT_EQ(qun.faceEnemys(), (std::vector<int>{11, 0, 13}));
    EXPECT_EQ(qun.damageEnemys(), (std::vector<int>{100, 0, 50}));
    EXPECT_EQ(qun.faceEffects(), (std::vector<int>{0, 0, 3}));
    EXPECT_EQ(qun.targetEnemy(), nullptr);
    EXPECT_EQ(queue[4].skill->uniqueEffect(), 1);
    // Later rounds never show buffs; nor does round 0 with the setting off.
    EXPECT_EQ(battle->round(1)->queue().size(), 7u);
    auto quiet = std::make_unique<Battle>(rounds, container, cells, policy(false));
    EXPECT_EQ(quiet->round(0)->queue().size(), 7u);
    // Unset, the player's setting decides.
    client::common::GameSetting::getInstance().clickBuffOpen(false);
    BattlePolicy fromSetting = Battle::defaultPolicy();
    EXPECT_EQ(Battle(rounds, container, cells, fromSetting).round(0)->queue().size(), 7u);
    client::common::GameSetting::getInstance().clickBuffOpen(true);
    EXPECT_EQ(Battle(rounds, container, cells, fromSetting).round(0)->queue().size(), 11u);
}

TEST_F(BattleTest, ASingleTargetWithoutACellFacingTheActorFacesItsTarget) {
    cells = makeCells(1);
    cells.sides[1][0].resize(1);
    Battle battle({roundOf(ROUND0)}, container, cells, policy(false));
    // Action 6: team 1 position 2 on team 2 position 0, which has no cell at position 2.
    const auto& entry = battle.round(0)->queue()[6];
    ASSERT_NE(entry.skill, nullptr);
    EXPECT_EQ(entry.skill->targetEnemy(), cells.at(2, 0, 0));
}

TEST_F(BattleTest, BuffsOverlapOnDifferentCellsAndActionsReportInOrderWithoutFiles) {
    // Long buff clips; the action skills have no files and end on the next frames.
    for (const char* key : {"RYSX", "KFHEM", "CMQLW", "SMGH"})
        writeClip(std::string("resources/skills/buffskills/") + key, 40);
    auto battle = make({roundOf(ROUND0)});
    load(*battle);
    play(*battle, 0, 30);
    const double gap = 0.5, frame = 1.0 / 60 + 1e-9;
    // a, then c on another cell 500 ms later while a still plays.
    EXPECT_NEAR(starts[1] - starts[0], gap, 2 * frame);
    EXPECT_GT(ends[0], starts[1]);
    // b shares a's cell: it waits for every running buff to stop.
    EXPECT_GE(starts[2], std::max(ends[0], ends[1]) - 1e-9);
    EXPECT_NEAR(starts[3] - starts[2], gap, 2 * frame);
    // The first action waits for all buffs.
    EXPECT_GE(starts[4], std::max(ends[2], ends[3]) - 1e-9);
    // One report per action, in order, each before the next skill starts; then the round.
    std::vector<std::pair<std::string, int>> seen;
    for (const auto& e : events) seen.emplace_back(e.kind, e.action);
    const std::vector<std::pair<std::string, int>> expected{{"skill", 0}, {"skill", 1}, {"skill", 2}, {"skill", 3},
                                                            {"skill", 4}, {"skill", 5}, {"skill", 6}, {"round", -1}};
    EXPECT_EQ(seen, expected);
    EXPECT_LE(events[0].time, starts[5] + 1e-9);
    EXPECT_LE(events[2].time, starts[10] + 1e-9);
    EXPECT_DOUBLE_EQ(events[6].time, events[7].time);
    EXPECT_EQ(battle->roundNum(), 1);
}

TEST_F(BattleTest, StartOutOfRangeStopAndCallbacksThatClearTheDriver) {
    auto battle = make({roundOf(ROUND0), roundOf(ROUND0), roundOf(ROUND0)}, false);
    load(*battle);
    battle->start(5);
    battle->start(-1);
    frames(10);
    EXPECT_TRUE(events.empty());
    // Stopped mid-round: nothing more arrives.
    play(*battle, 0, 0.05);
    const auto heard = events.size();
    battle->stop();
    play(*battle, 1, 0.0);
    frames(120);
    EXPECT_EQ(events.size(), heard);
    // An owner that clears (and drops) the driver from its first report.
    auto second = make({roundOf(ROUND0)}, false);
    load(*second);
    int reports = 0;
    second->setSkillOverFunc([&](int, int) {
        ++reports;
        second.reset();
    });
    second->start(0);
    frames(120);
    EXPECT_EQ(reports, 1);
}

TEST_F(BattleTest, ARoundWithNothingToPlayOrOnlyActionsThatCannotPlayEndsAtOnce) {
    auto battle = make({roundOf(R"({"team1": {"members": [{"face": 1}]}, "team2": {"members": []}})"),
                        roundOf(R"({"team1": {"members": [{"face": 1}]}, "team2": {"members": []},
                          "fight": [{"fromTeam": 1, "fromPos": 0, "skill": 0, "toTeam": 2, "toList": [{"pos": 0}]}]})")});
    load(*battle);
    battle->start(0);
    battle->start(1);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, "round");
    EXPECT_EQ(events[1].kind, "skill");
    EXPECT_EQ(events[2].kind, "round");
    EXPECT_EQ(events[2].round, 1);
}

// A replay round: team 1 A (passives a b) and B (c), team 2 D (d) and E; then smart, smart,
// group, smart. The same text is a story round (which has no showBuff field).
const char* BUFFED_RUNS = R"({"showBuff": 1,
  "team1": {"members": [{"face": 11, "passiveSkills": [21030001, 21030003]}, {"face": 12, "passiveSkills": [21030004]}]},
  "team2": {"members": [{"face": 21, "passiveSkills": [21030002]}, {"face": 22}]},
  "fight": [
    {"fromTeam": 1, "fromPos": 0, "skill": 21010020, "toTeam": 2, "toList": [{"pos": 0, "damage": 30}]},
    {"fromTeam": 1, "fromPos": 1, "skill": 0, "toTeam": 2, "toList": [{"pos": 1, "damage": 20}]},
    {"fromTeam": 2, "fromPos": 0, "skill": 21020003, "toTeam": 1, "toList": [{"pos": 0, "damage": 10}, {"pos": 1, "damage": 5}]},
    {"fromTeam": 2, "fromPos": 1, "skill": 21010020, "toTeam": 1, "toList": [{"pos": 1, "damage": 7}]}
  ]})";

// Both owners of the driver on one round, side by side on the manual clock: the story fight
// plays one skill after another with buffs 500 ms apart; the replay overlaps buffs 250 ms
// apart, starts its first smart action 2000 ms after the last buff even while buffs still
// play, and plays a run of smart actions together. Neither policy shifts the other's timing.
TEST_F(BattleTest, TheStoryAndTheReplayPoliciesTimeTheSameRoundTheirOwnWay) {
    ASSERT_TRUE(respack::writeSkillArt(appDir() / "andResources", "/no/such/font.ttf").ok());
    // Buffs that outlast the replay's wait.
    for (const char* key : {"RYSX", "KFHEM", "CMQLW", "SMGH"})
        writeClip(std::string("resources/skills/buffskills/") + key, 200);
    const double frame = 1.0 / 60 + 1e-9;
    // Queue: 0 a (A), 1 c (B), 2 b (A), 3 d (D), 4 smart, 5 smart, 6 group, 7 smart.
    auto story = make({roundOf(BUFFED_RUNS)});
    load(*story);
    play(*story, 0, 60);
    ASSERT_EQ(starts.size(), 8u);
    const auto storyStarts = starts;
    const auto storyEnds = ends;
    events.clear();
    auto replay = makeReplay({roundOf<FFFightReportRound>(BUFFED_RUNS)});
    load(*replay);
    play(*replay, 0, 60);
    ASSERT_EQ(starts.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(storyStarts[i], 0);
        EXPECT_GE(starts[i], 0);
    }
    // Buffs on different faces: 500 ms apart in the story, 250 in the replay; a face in use waits.
    EXPECT_NEAR(storyStarts[1] - storyStarts[0], 0.5, 2 * frame);
    EXPECT_NEAR(starts[1] - starts[0], 0.25, 2 * frame);
    EXPECT_GE(storyStarts[2], std::max(storyEnds[0], storyEnds[1]) - 1e-9);
    EXPECT_GE(starts[2], std::max(ends[0], ends[1]) - 1e-9);
    EXPECT_NEAR(storyStarts[3] - storyStarts[2], 0.5, 2 * frame);
    EXPECT_NEAR(starts[3] - starts[2], 0.25, 2 * frame);
    // The first action: after every buff in the story; 2000 ms after the last buff in the
    // replay, while that buff still plays.
    EXPECT_GE(storyStarts[4], std::max(storyEnds[2], storyEnds[3]) - 1e-9);
    EXPECT_NEAR(starts[4] - starts[3], 2.0, 2 * frame);
    EXPECT_GT(ends[3], starts[4]);
    // Two smart actions: one after the other in the story, together in the replay.
    EXPECT_GE(storyStarts[5], storyEnds[4] - 1e-9);
    EXPECT_NEAR(starts[5], starts[4], 1e-9);
    // The group waits for both smart skills, and the last smart skill for the group.
    EXPECT_GE(starts[6], std::max(ends[4], ends[5]) - 1e-9);
    EXPECT_GE(starts[7], ends[6] - 1e-9);
    EXPECT_GE(storyStarts[7], storyEnds[6] - 1e-9);
    // Every action reported once as its skill stops, then the round: the common attack has no
    // intro and stops before the smart skill that started with it.
    std::vector<std::pair<std::string, int>> seen;
    for (const auto& e : events) seen.emplace_back(e.kind, e.action);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{
                        {"skill", 1}, {"skill", 0}, {"skill", 2}, {"skill", 3}, {"round", -1}}));
}

// A replay shows buffs in every round that asks for them, on that round's faces, and plays a
// special round's actions; the story shows them in round 0 only and plays its contest.
TEST_F(BattleTest, ReplayRoundsQueueBuffsByTheirFlagAndPlaySpecialRoundsAsActions) {
    const std::string continuing = R"({"showBuff": 0, "isSpecial": 1,
      "team1": {"members": [{"face": 11, "passiveSkills": [21030001]}]}, "team2": {"members": [{"face": 21}]},
      "fight": [{"fromTeam": 2, "fromPos": 0, "skill": 0, "toTeam": 1, "toList": [{"pos": 0, "damage": 3}]}]})";
    auto replay = makeReplay({roundOf<FFFightReportRound>(BUFFED_RUNS), roundOf<FFFightReportRound>(continuing),
                              roundOf<FFFightReportRound>(BUFFED_RUNS)});
    EXPECT_EQ(replay->round(0)->queue().size(), 8u);
    ASSERT_EQ(replay->round(1)->queue().size(), 1u);
    EXPECT_EQ(replay->round(1)->queue()[0].action, 0);
    ASSERT_NE(replay->round(1)->queue()[0].skill, nullptr);
    EXPECT_EQ(replay->round(1)->queue()[0].skill->targetRole(), cells.at(2, 1, 0));
    const auto& third = replay->round(2)->queue();
    ASSERT_EQ(third.size(), 8u);
    EXPECT_EQ(third[0].action, -1);
    EXPECT_EQ(third[0].skill->targetRole(), cells.at(1, 2, 0));
    EXPECT_EQ(third[3].skill->targetRole(), cells.at(2, 2, 0));
    // The single-target skill of the replay faces the actor's own row on the other side.
    EXPECT_EQ(third[4].skill->targetEnemy(), cells.at(2, 2, 0));
    auto story = make({roundOf(BUFFED_RUNS), roundOf(continuing), roundOf(BUFFED_RUNS)});
    EXPECT_EQ(story->round(0)->queue().size(), 8u);
    EXPECT_NE(dynamic_cast<client::skills::biping::SkillBiPing*>(story->round(1)->queue()[0].skill), nullptr);
    EXPECT_EQ(story->round(2)->queue().size(), 4u);
}

// The story fight's contest: team 1 hp 20 mp 80, team 2 hp 60 mp 100.
const char* CONTEST = R"({"isSpecial": true, "team1": {"members": [{"face": 52010004, "hp": 20, "mp": 80}]},
  "team2": {"members": [{"face": 52010015, "hp": 60, "mp": 100}]}})";

TEST_F(BattleTest, TheContestDrainMatchesTheStoryNumbers) {
    auto round = roundOf(CONTEST);
    client::skills::biping::BiPingDrain drain(round);
    EXPECT_EQ(drain.n(), 2);
    EXPECT_EQ(drain.phase1Steps(), 39);
    EXPECT_EQ(drain.phase2Steps(), 40);
    EXPECT_DOUBLE_EQ(drain.losePerStep(), 1.25);
    EXPECT_EQ(drain.loseDirection(), 2);
    client::skills::biping::BiPingDrain::Bars bars;
    std::vector<std::tuple<int, int, int, bool>> spent;
    std::vector<int> mp1, hp1;
    while (!drain.done()) {
        drain.step(bars, [&](int team, int pos, bool hp) { spent.emplace_back(drain.stepsDone(), team, pos, hp); });
        mp1.push_back(bars.mp1);
        hp1.push_back(bars.hp1);
    }
    EXPECT_EQ(drain.stepsDone(), 79);
    EXPECT_DOUBLE_EQ(drain.pool(1), 1.25);
    EXPECT_DOUBLE_EQ(drain.pool(2), 61.25);
    EXPECT_EQ(spent, (std::vector<std::tuple<int, int, int, bool>>{{64, 1, 0, false}}));
    EXPECT_EQ(mp1[62], 1);
    EXPECT_EQ(mp1[63], 0);
    EXPECT_EQ(hp1[63], 100);
    EXPECT_LT(hp1[64], 100);
}

TEST_F(BattleTest, ContestEdgeTotals) {
    struct Case {
        const char* json;
        int n, loseDirection;
    };
    const std::vector<Case> cases{
        // Averages of exactly 500 and just above.
        {R"({"team1": {"members": [{"hp": 500}]}, "team2": {"members": [{"hp": 400, "mp": 100}]}})", 2, 1},
        {R"({"team1": {"members": [{"hp": 501}]}, "team2": {"members": [{"hp": 500}]}})", 3, 1},
        // Nobody at all, and one side empty: no division by a zero total, bars read 0.
        {R"({"team1": {"members": []}, "team2": {"members": []}})", 2, 1},
        {R"({"team1": {"members": [{"hp": 10}]}, "team2": {"members": []}})", 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto round = roundOf(c.json);
        client::skills::biping::BiPingDrain drain(round);
        EXPECT_EQ(drain.n(), c.n);
        EXPECT_EQ(drain.loseDirection(), c.loseDirection);
        client::skills::biping::BiPingDrain::Bars bars;
        while (!drain.done()) drain.step(bars, {});
        EXPECT_TRUE(std::isfinite(drain.pool(1)) && std::isfinite(drain.pool(2)));
        if (round.team2.members.empty()) {
            EXPECT_EQ(bars.mp2, 0);
            EXPECT_EQ(bars.hp2, 0);
        }
    }
}

// Members at the ends of int add up without wrapping: the bigger side stays the bigger, and the
// bars stay within 0 to 100.
TEST_F(BattleTest, ContestTotalsOfHostileNumbersAddUpWide) {
    const struct {
        const char* json;
        int loseDirection;
    } cases[] = {
        {R"({"team1": {"members": [{"hp": 2147483647, "mp": 2147483647}, {"hp": 2147483647, "mp": 2147483647}]},
             "team2": {"members": [{"hp": 2147483647, "mp": 1}]}})",
         1},
        {R"({"team1": {"members": [{"hp": -2147483648, "mp": -2147483648}]},
             "team2": {"members": [{"hp": 5, "mp": -2147483648}]}})",
         2},
        // The record holds the hp at -2^26, so the side's total stays far above the other's.
        {R"({"team1": {"members": [{"hp": -2147483648, "mp": 2147483647}]}, "team2": {"members": [{"hp": 3}]}})", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto round = roundOf(c.json);
        client::skills::biping::BiPingDrain drain(round);
        EXPECT_EQ(drain.loseDirection(), c.loseDirection);
        client::skills::biping::BiPingDrain::Bars bars;
        while (!drain.done()) {
            drain.step(bars, {});
            for (int bar : {bars.mp1, bars.hp1, bars.mp2, bars.hp2}) {
                EXPECT_GE(bar, 0);
                EXPECT_LE(bar, 100);
            }
        }
    }
}

TEST_F(BattleTest, AContestRoundWithoutItsFilesStillHandsOverOnceWithActionZero) {
    auto battle = make({roundOf(R"({"isSpecial": true, "team1": {"members": [{"hp": 50}]},
                                    "team2": {"members": [{"hp": 50}]}})")},
                       true);
    const auto& queue = battle->round(0)->queue();
    ASSERT_EQ(queue.size(), 1u);
    ASSERT_NE(dynamic_cast<client::skills::biping::SkillBiPing*>(queue[0].skill), nullptr);
    load(*battle);
    play(*battle, 0, 5);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, "skill");
    EXPECT_EQ(events[0].action, 0);
    EXPECT_EQ(events[1].kind, "round");
}

TEST_F(BattleTest, WithTheDevelopmentClipsEveryKindPlaysAndTheContestMarksTheWeakerSide) {
    ASSERT_TRUE(respack::writeSkillArt(appDir() / "andResources", "/no/such/font.ttf").ok());
    auto battle = make({roundOf(ROUND0), roundOf(CONTEST)});
    load(*battle);
    play(*battle, 0, 60);
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events.back().kind, "round");
    // Every skill that could play ran for a while, one after another.
    const auto& queue = battle->round(0)->queue();
    for (std::size_t i = 4; i < queue.size(); ++i)
        if (queue[i].skill) {
            SCOPED_TRACE(i);
            EXPECT_GT(ends[i] - starts[i], 0.3);
        }
    events.clear();
    auto* contest = dynamic_cast<client::skills::biping::SkillBiPing*>(battle->round(1)->queue()[0].skill);
    ASSERT_NE(contest, nullptr);
    battle->start(1);
    float defeatScaleX = 0;
    int memberFrame = 0;
    for (int i = 0; i < 60 * 60 && events.size() < 2; ++i) {
        frames(1);
        if (auto* defeat = contest->luoBai()) defeatScaleX = defeat->scaleX();
        if (auto* member = contest->memberClip(1, 0)) memberFrame = std::max(memberFrame, member->currentFrame());
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, "skill");
    EXPECT_EQ(events[0].action, 0);
    EXPECT_EQ(events[1].kind, "round");
    EXPECT_EQ(contest->drain().stepsDone(), 79);
    // Team 1 is weaker: the defeat clip is mirrored onto its side; its member's mp ran out.
    EXPECT_LT(defeatScaleX, 0);
    EXPECT_EQ(memberFrame, client::skills::biping::SkillBiPing::NUM_FRAME_MPOVER);
    frames(120);
    EXPECT_EQ(events.size(), 2u);
}

// The story scripts played through the driver, their hits applied to each round's rows as the
// story page does (after each action's skill, floored at 0): every round starts with what the
// last one left, and the contest round holds the two survivors.
TEST_F(BattleTest, TheStoryScriptsPlayThroughTheDriverAndHandOnTheirHp) {
    using client::ui::displays::fight::StoryFightScript;
    for (int id : {0, 2, 7}) EXPECT_EQ(StoryFightScript::report(id).result.round, 3);
    EXPECT_EQ(StoryFightScript::report(1).result.round, 1);
    ASSERT_TRUE(respack::writeSkillArt(appDir() / "andResources", "/no/such/font.ttf").ok());
    struct Expected {
        int id;
        // hp per round end: team 1, then team 2, in position order.
        std::vector<std::vector<int>> hp;
    };
    const std::vector<Expected> cases{
        {1, {{1680, 2610}}},
        {3, {{470, 300, 2290, 1040, 1680}, {20, 0, 60, 0, 0}, {20, 60}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto report = StoryFightScript::report(c.id);
        const auto talk = StoryFightScript::getTalkById(c.id);
        ASSERT_EQ(talk.size(), report.rounds.size());
        for (const auto& lines : talk)
            for (const auto& line : lines) {
                const auto& round = report.rounds.value()[std::size_t(&lines - talk.data())];
                EXPECT_NE(round.side(line.pos).member(line.index), nullptr) << line.content;
            }
        events.clear();
        auto battle = make(report.rounds.value());
        std::vector<std::vector<int>> hp(report.rounds.size());
        for (std::size_t r = 0; r < hp.size(); ++r)
            for (int team : {1, 2})
                for (const auto& m : report.rounds.value()[r].side(team).members) hp[r].push_back(m.hp);
        battle->setSkillOverFunc([&](int r, int a) {
            const auto& round = report.rounds.value()[std::size_t(r)];
            if (round.isSpecial) return;
            const auto& action = round.fight.value()[std::size_t(a)];
            const int offset = action.toTeam == 1 ? 0 : int(round.team1.members.size());
            for (auto hit = action.toList.value().rbegin(); hit != action.toList.value().rend(); ++hit) {
                int& left = hp[std::size_t(r)][std::size_t(offset + hit->pos)];
                left = std::max(0, left - hit->damage);
            }
        });
        int over = -1;
        battle->setRoundOverFunc([&](int r) { over = r; });
        load(*battle);
        for (int r = 0; r < battle->roundNum(); ++r) {
            battle->start(r);
            for (int i = 0; i < 60 * 120 && over != r; ++i) frames(1);
            ASSERT_EQ(over, r);
            EXPECT_EQ(hp[std::size_t(r)], c.hp[std::size_t(r)]) << "round " << r;
            // The next round starts from what this one left.
            if (std::size_t(r + 1) < hp.size() && !report.rounds.value()[std::size_t(r + 1)].isSpecial) {
                EXPECT_EQ(hp[std::size_t(r + 1)], hp[std::size_t(r)]);
            }
        }
        battle->stop();
        battle->clear();
    }
}

}  // namespace
}  // namespace skills
