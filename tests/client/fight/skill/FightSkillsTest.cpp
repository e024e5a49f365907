/*
 * Plays whole rounds of skills through the battle and checks them against the recorded timeline. A
 * test builds a JSON report with teams and actions, starts it, lets time run and then cuts the
 * timeline into one slice per action, or reads it whole for a contest. The slices give the order
 * of animation, push, hit and death and the time of the hand-over that ends the action. Other
 * tests cover clearing, missing files, the sharing of skill instances, the reaction of a single
 * card, and the contest that drains two teams. Cards, skills and cache are shared, so several
 * tests also check that nothing is left over from a play.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SkillsFixture.h"
#include "client/fight/skill/BeAttack.h"
#include "client/fight/skill/HpMpTrough.h"
#include "client/fight/skill/SkillBase.h"
#include "client/fight/skill/SkillMap.h"
#include "client/fight/skill/Skill_BiPing.h"
#include "client/net/data/fight/FightReportDamage.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"

namespace {

using Texts = std::vector<std::string>;
using client::fight::skill::SkillMap;
using fighttest::FightCache;
using fighttest::FightTimeline;

// What one action showed: its events from the action to its hand-over, with times from the
// action's start.
struct Slice {
    std::vector<std::pair<int, std::string>> events;
    // Stays -1 when the action has not handed over, which no real time can equal.
    int handover = -1;
    Texts with(const std::string& prefix) const {
        Texts out;
        for (const auto& [ms, text] : events)
            if (text.starts_with(prefix)) out.push_back(text);
        return out;
    }
    // Runs parallel to with(): the same prefix gives the times in the same order as the texts.
    std::vector<int> timesOf(const std::string& prefix) const {
        std::vector<int> out;
        for (const auto& [ms, text] : events)
            if (text.starts_with(prefix)) out.push_back(ms);
        return out;
    }
};

// Looks only at round 0. An action that did not start gives an empty slice, and one that did not
// hand over gives a slice that runs to the end of the timeline.
Slice slice(const fighttest::FightTimeline& timeline, int action) {
    const std::string name = "0." + std::to_string(action);
    Slice s;
    int begin = -1;
    for (const auto& e : timeline.events()) {
        if (begin < 0) {
            // The space after the name matters: without it, action 0.1 would also match "action
            // 0.10 ". The action event itself is not part of the slice.
            if (e.text.starts_with("action " + name + " ")) begin = e.ms;
            continue;
        }
        if (e.text == "handover " + name) {
            s.handover = e.ms - begin;
            break;
        }
        s.events.emplace_back(e.ms - begin, e.text);
    }
    return s;
}

class FightSkillsTest : public fighttest::SkillsFixture {};

TEST_F(FightSkillsTest, EverySkillKindShowsItsAnimationHitsItsTargetsAndHandsOverOnTime) {
    // In most rows the hand-over comes 500 ms after the hit, as in 444 and 944. Two rows differ:
    // the normal attack hands over 300 ms after its hit, and Skill_EMFJ hits at 0 but hands over
    // at 767, like Skill_QSLH with its hit at 267. The first row also names three targets but hits
    // just one.
    const struct {
        Json action;
        Texts anim;  // the animation's events, by prefix, in order
        Texts hits;  // the cards hit, in order
        int hitMs;   // when the (first) hits land
        int handoverMs;
    } cases[] = {
        {action(1, 0, 0, {0, 1, 2}),
         {"anim NormalAttack out 1:0 to 2:0", "anim NormalAttack home 1:0"},
         {"hit 2:0"},
         300,
         600},
        {action(2, 0, 1, {0, 1}),
         {"anim NormalSkill dart 2:0 to 1:0", "anim NormalSkill dart lands"},
         {"hit 1:0", "hit 1:1"},
         300,
         800},
        {action(1, 1, 2, {0, 1, 2}),
         {"anim SkillQun sweep y 0", "anim SkillQun sweep end"},
         {"hit 2:0", "hit 2:1", "hit 2:2"},
         444,
         944},
        {action(2, 1, 2, {1}), {"anim SkillQun sweep y ", "anim SkillQun sweep end"}, {"hit 1:1"}, 444, 944},
        {action(1, 0, 21010027, {0, 1}),
         {"anim Skill_DRJ clip ", "anim Skill_DRJ end"},
         {"hit 2:0", "hit 2:1"},
         222,
         722},
        {action(1, 0, 21020012, {0}), {"anim Skill_AXL clip ", "anim Skill_AXL end"}, {"hit 2:0"}, 444, 944},
        {action(2, 1, 21020013, {1}), {"anim Skill_HQ2 clip 0,", "anim Skill_HQ2 end"}, {"hit 1:1"}, 444, 944},
        {action(1, 0, 21010010, {0, 1, 2}),
         {"anim Skill_HQ clip ", "anim Skill_HQ end"},
         {"hit 2:0", "hit 2:1", "hit 2:2"},
         444,
         944},
        {action(1, 1, 21020002, {0, 1, 2}),
         {"anim Skill_QSLH clip 2:0", "anim Skill_QSLH clip 2:1", "anim Skill_QSLH clip 2:2", "anim Skill_QSLH end"},
         {"hit 2:0", "hit 2:1", "hit 2:2"},
         267,
         767},
        {action(2, 2, 21020011, {0, 1}),
         {"anim Skill_EMFJ clip 1:0", "anim Skill_EMFJ clip 1:1", "anim Skill_EMFJ end"},
         {"hit 1:0", "hit 1:1"},
         0,
         767},
        {action(1, 0, 21010011, {2}),
         {"anim Skill_NL fly from", "anim Skill_NL fly to", "anim Skill_NL end"},
         {"hit 2:2"},
         167,
         667},
        {action(2, 0, 21010001, {0}),
         {"anim Skill_FXNZS clip", "anim Skill_FXNZS throw to", "anim Skill_FXNZS end"},
         {"hit 1:0"},
         1200,
         1700},
        {action(1, 0, 21010018, {1}),
         {"anim Skill_BFSTP throw from", "anim Skill_BFSTP throw to", "anim Skill_BFSTP clip", "anim Skill_BFSTP end"},
         {"hit 2:1"},
         300,
         800},
        {action(2, 1, 21020014, {0, 1}),
         {"anim Skill_HDZ throw 0 to", "anim Skill_HDZ throw 1 to", "anim Skill_HDZ end"},
         {"hit 1:0", "hit 1:1"},
         300,
         800},
    };
    // The cases become the actions of a single round, so a row's place in the table is also its
    // action number in the timeline. Adding a row in the middle is fine, but the teams below must
    // have the cards it names.
    Json fight = Json::array();
    for (const auto& c : cases) fight.push_back(c.action);
    const Json team1 = team({member(10010001, 5000), member(10020002, 5000)});
    const Json team2 = team({member(10030003, 5000), member(10040004, 5000), member(10010005, 5000)});
    start(oneRound(team1, team2, fight));
    play(20000);
    // Fatal, because slices of a round that did not finish would only produce misleading failures
    // further down.
    ASSERT_EQ(roundsOver, (std::vector<int>{1}));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const Slice s = slice(timeline, int(i));
        const Texts anim = s.with("anim ");
        // The sizes must agree before the loop below uses the same index in both lists.
        ASSERT_EQ(anim.size(), c.anim.size()) << i << ": " << timeline.dump();
        for (std::size_t k = 0; k < anim.size(); ++k)
            EXPECT_TRUE(anim[k].starts_with(c.anim[k])) << i << ": " << anim[k];
        Texts hits;
        // Seven characters keep "hit 2:0" and cut off the damage and hp, which this test does not
        // compare.
        for (const auto& h : s.with("hit ")) hits.push_back(h.substr(0, 7));
        EXPECT_EQ(hits, c.hits) << i;
        const auto times = s.timesOf("hit ");
        ASSERT_FALSE(times.empty()) << i;
        EXPECT_NEAR(times.front(), c.hitMs, 40) << i;
        // Events are recorded in the order of time, so an equal first and last time means that the
        // hits between them share it too.
        EXPECT_EQ(times.front(), times.back()) << i << ": every target is hit in the same instant";
        EXPECT_NEAR(s.handover, c.handoverMs, 40) << i;
    }
    // Between plays nothing of an animation shows, and the cards stand where they were placed.
    for (auto* skill : dynamic_cast<SkillMap&>(FightCache::instance().skills()).cacheSkills()) {
        // Skill instances are kept and used again, so a clip left visible here would still show
        // outside its own play.
        for (int k = 0; k < skill->numChildren(); ++k) {
            if (auto* clip = dynamic_cast<engine::display::MovieClip*>(skill->getChildAt(k))) {
                EXPECT_FALSE(clip->visible()) << skill->className();
            }
        }
    }
    for (auto* card : self) EXPECT_EQ(card->y(), card->toY());
    for (auto* card : enemy) EXPECT_EQ(card->y(), card->toY());
}

TEST_F(FightSkillsTest, LabelsPushesAndDeathsOfOneActionInOrder) {
    const Json team1 = team({member(10010001, 5000)});
    const Json team2 = team({member(10030003, 100), member(10040004, 100), member(10010005, 100)});
    Json sweep = action(1, 0, 2, {});
    // Replaces the empty target list with hits that have their own damage and effect: effect 1 is
    // reported as "baoji", 2 as "gedang" and 3 as "shanbi".
    sweep["toList"] = {hit(0, 120, 1), hit(1, 0, 3), hit(2, 30, 2)};
    start(oneRound(team1, team2, Json::array({sweep})));
    play(2000);
    const Slice s = slice(timeline, 0);
    // The animation's events are left out, since only the order of the reactions is compared. For
    // each target it is push, hit and then death, and one target is finished before the next
    // begins. The first ends at 100 - 120 = -20 and dies; effect 3 pushes by 30 instead of 10 and
    // still reports its zero damage as "-0".
    Texts shown;
    for (const auto& [ms, text] : s.events)
        if (!text.starts_with("anim ")) shown.push_back(text);
    EXPECT_EQ(shown, (Texts{"push 2:0 up 10", "hit 2:0 -120 baoji hp -20", "death 2:0", "push 2:1 up 30",
                            "hit 2:1 -0 shanbi hp 100", "push 2:2 up 10", "hit 2:2 -30 gedang hp 70"}));
    EXPECT_TRUE(enemy[0]->dead());
}

TEST_F(FightSkillsTest, TurningFollowsTheActingSide) {
    const Json team1 = team({member(10010001, 5000)});
    const Json team2 = team({member(10030003, 5000)});
    start(oneRound(team1, team2,
                   {action(1, 0, 21010027, {0}), action(2, 0, 21010027, {0}), action(1, 0, 21010011, {0}),
                    action(2, 0, 21010011, {0}), action(1, 0, 21010033, {0}), action(2, 0, 21010033, {0})}));
    play(6000);
    // Two entries per skill, side 1 first. The first and third skill are turned for side 1 and the
    // second for side 2, so the direction depends on the skill as well as on the side.
    const bool turned[] = {true, false, false, true, true, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(slice(timeline, i).with("anim ").front().ends_with(" turned"), turned[i]) << i;
    // Across the field both sides anchor on half the full width.
    const std::string line = "," + std::to_string(client::utils::Constants::StageWidth / 2);
    EXPECT_NE(slice(timeline, 0).with("anim ").front().find(line), std::string::npos);
}

TEST_F(FightSkillsTest, AClipSkillWhoseFilesAreMissingStillHitsAndHandsOver) {
    // The files go before the fight starts, so the skills meet the gap while loading.
    std::filesystem::remove_all(dir / "app" / "andResources" / "resources" / "skills" / "bigskill");
    const Json team1 = team({member(10010001, 5000)});
    const Json team2 = team({member(10030003, 5000), member(10040004, 5000)});
    start(oneRound(team1, team2, {action(1, 0, 21010027, {0, 1}), action(1, 0, 21020002, {1}), action(1, 0, 1, {0})}));
    play(3000);
    ASSERT_EQ(roundsOver, (std::vector<int>{1}));
    EXPECT_EQ(timeline.texts("anim Skill_DRJ atlas missing").size(), 1u);
    const Slice first = slice(timeline, 0);
    EXPECT_EQ(first.with("hit ").size(), 2u);
    // Without a clip there is nothing to wait for: the hits land at 0 and the hand-over follows
    // after the usual 500 ms. A missing file must not hold up the round.
    EXPECT_EQ(first.timesOf("hit ").front(), 0);
    EXPECT_EQ(first.handover, 500);
    EXPECT_EQ(slice(timeline, 1).with("hit ").size(), 1u);
    // The normal skill loses its flight time as well, handing over at 500 instead of the 800 it
    // takes when the files are there.
    EXPECT_EQ(slice(timeline, 2).handover, 500);
}

TEST_F(FightSkillsTest, AClearedSkillNeverHitsNorHandsOverAndPlaysAgainLater) {
    const Json team1 = team({member(10010001, 5000)});
    const Json team2 = team({member(10030003, 5000)});
    auto r = oneRound(team1, team2, {action(1, 0, 1, {0}), action(1, 0, 21020002, {0})});
    start(r);
    // 200 ms is before the first hit, due at about 300 ms, so the fight is cleared while the
    // action is still running.
    play(200);
    battle->clear();
    // Longer than the rest of the round would have needed, so a callback that had survived the
    // clear would show up here.
    play(2000);
    EXPECT_TRUE(timeline.texts("hit ").empty());
    EXPECT_TRUE(timeline.texts("handover").empty());
    start(r);
    play(3000);
    // The timeline still covers both runs. Two hits and one finished round are what the second run
    // alone gives, so the cleared one added nothing.
    EXPECT_EQ(timeline.texts("hit ").size(), 2u);
    EXPECT_EQ(roundsOver, (std::vector<int>{1}));
}

TEST_F(FightSkillsTest, OneInstancePerClassAnsweredInOrderAndReusedByTheNextFight) {
    auto& map = dynamic_cast<SkillMap&>(FightCache::instance().skills());
    std::vector<int> answers;
    auto a = map.loadSkill(0, [&] { answers.push_back(1); });
    auto b = map.loadSkill(3, [&] { answers.push_back(2); });
    // An unknown id gets the same instance as 0 and 3, so a report with a strange skill can still
    // be played.
    auto c = map.loadSkill(424242, [&] { answers.push_back(3); });
    EXPECT_EQ(a.skill, b.skill);
    EXPECT_EQ(a.skill, c.skill);
    // The first load answers later, not inside the call, so callers must not count on the skill
    // being ready when loadSkill returns. Requests made while it is loading are answered in the
    // order they came.
    EXPECT_TRUE(answers.empty());
    turns(3);
    EXPECT_EQ(answers, (std::vector<int>{1, 2, 3}));
    const std::size_t made = map.cacheSkills().size();
    auto again = map.loadSkill(0, [&] { answers.push_back(4); });
    EXPECT_EQ(answers.back(), 4);  // ready: answered before loadSkill returns
    // Asking again for a loaded skill creates no new instance.
    EXPECT_EQ(map.cacheSkills().size(), made);
    EXPECT_NE(map.loadSkill(21010005, nullptr).skill, a.skill);
    EXPECT_EQ(dynamic_cast<client::fight::skill::SkillBase*>(map.loadSkill(21010005, nullptr).skill)->resurl(),
              "resources/skills/bigskill/shouji02");
}

TEST_F(FightSkillsTest, AHitShowsItsNumberLabelAndPushAndTheCardEndsInPlace) {
    auto& card = FightCache::instance().newFrame(1, 0, false);
    card.setRoleId(10010001);
    // Hp starts at 500 so that the three hits below, 120, 120 and 0, leave 260 and the card does
    // not die.
    card.setHp(500);
    card.setLink(true);
    FightCache::moveInto(card, *container);
    // The resting place is stored now, because y moves during a push and the later checks are made
    // against it.
    const float home = card.y();
    client::net::data::fight::FightReportDamage crit, dodge;
    crit.damage = 120;
    crit.effect = 1;
    dodge.damage = 0;
    dodge.effect = 3;
    card.beAttack(crit, true);
    play(100);
    EXPECT_LT(card.y(), home);  // pushed up, away from the player's side
    EXPECT_GE(card.y(), home - 10);
    play(200);
    EXPECT_EQ(card.y(), home);
    // The reaction is not reachable through the card here, so it is searched among the children of
    // the container. The pointer stays in use for the later hits, whose number and label appear on
    // the same object.
    auto* reaction = [&]() -> client::fight::skill::BeAttack* {
        for (int k = 0; k < container->numChildren(); ++k)
            if (auto* r = dynamic_cast<client::fight::skill::BeAttack*>(container->getChildAt(k))) return r;
        return nullptr;
    }();
    ASSERT_TRUE(reaction);
    EXPECT_EQ(reaction->damageText().text(), "-120");
    // Two hits in the same instant (a target listed twice) and a dodge: the push restarts from
    // the card's place, and the card ends there.
    card.beAttack(crit, false);
    card.beAttack(dodge, false);
    EXPECT_EQ(reaction->damageText().text(), "-0");
    ASSERT_TRUE(reaction->effectImage());
    play(100);
    // More than 10 below its place shows that the dodge's push of 30 has replaced the crit's push
    // of 10.
    EXPECT_GT(card.y(), home + 10);
    play(300);
    EXPECT_EQ(card.y(), home);
    EXPECT_EQ(timeline.texts("push "), (Texts{"push 2:0 up 10", "push 2:0 down 10", "push 2:0 down 30"}));
    EXPECT_EQ(card.hp(), 260);
}

// Team 1: hp 1000 and mp 200 in two members; team 2: hp 500 (300 + 200) and mp 100.
const char* UNEQUAL = "unequal";

TEST_F(FightSkillsTest, AContestDrainsMpThenHpAndTheLoserDiesBeforeTheOneHandOver) {
    // A contest has an mp phase and an hp phase of phaseMs each, and the round ends 1500 ms later:
    // 2 * 4000 + 1500 = 9500. The phase is 4000 up to an average of 500 hp and mp per member; the
    // "long" case has 1600 / 2 = 800 and gets 6000.
    const struct {
        const char* what;
        std::vector<Json> team1, team2;
        int phaseMs;
        Texts deaths;
        int deathMs = 0;  // when a death first shows; 0: at the end of the hp phase
    } cases[] = {
        {UNEQUAL,
         {member(10010001, 600, 150), member(10020002, 400, 50)},
         {member(10030003, 300, 100), member(10040004, 200, 0)},
         4000,
         {"anim HpMpTrough death 2"}},
        {"equal",
         {member(10010001, 300, 100)},
         {member(10030003, 200, 200)},
         4000,
         {"anim HpMpTrough death 1", "anim HpMpTrough death 2"}},
        // With nothing to drain both sides lie dead from the start of the hp phase; the death
        // plays again until the phase ends, so the hand-over keeps its time.
        {"zero",
         {member(10010001, 0, 0)},
         {member(10030003, 0, 0)},
         4000,
         {"anim HpMpTrough death 1", "anim HpMpTrough death 2"},
         4000},
        {"long", {member(10010001, 1500, 0)}, {member(10030003, 100, 0)}, 6000, {"anim HpMpTrough death 2"}},
    };
    for (const auto& c : cases) {
        roundsOver.clear();
        // A new timeline for each case keeps the events of earlier contests out of the counts and
        // times below.
        FightTimeline t;
        start(oneRound(team(c.team1), team(c.team2), Json::array(), true));
        // Runs 1500 ms past the expected end of the round, so a second end would be seen too.
        play(2 * c.phaseMs + 3000);
        const int begin = t.timeOf("round 0 start");
        EXPECT_EQ(roundsOver, (std::vector<int>{1})) << c.what;
        EXPECT_EQ(t.texts("round 0 end").size(), 1u) << c.what;
        Texts deaths = t.texts("anim HpMpTrough death");
        // Both sides can die in the same instant, so the order between them is not compared; the
        // expected lists are already sorted.
        std::sort(deaths.begin(), deaths.end());
        EXPECT_EQ(deaths, c.deaths) << c.what;
        const int death = t.timeOf(c.deaths.back()) - begin;
        // A deathMs of 0 stands for the end of the hp phase. Only the "zero" case sets it, to
        // 4000, the start of that phase.
        EXPECT_NEAR(death, c.deathMs ? c.deathMs : 2 * c.phaseMs, 60) << c.what;
        EXPECT_NEAR(t.timeOf("round 0 end") - begin, 2 * c.phaseMs + 1500, 60) << c.what;
        // Nothing of the contest is left on the cards.
        for (const auto* side : {&self, &enemy})
            for (auto* card : *side)
                EXPECT_FALSE(dynamic_cast<engine::display::MovieClip*>(card->getChildAt(card->numChildren() - 1)))
                    << c.what;
        // Compared as strings, since the operands are plain character pointers. The detailed
        // checks depend on the numbers of this one case.
        if (std::string(c.what) == UNEQUAL) {
            // Team 2's boundaries 300 and 0 mark its cards 0 and 1; team 1 stops at 600, its
            // only crossing.
            EXPECT_EQ(t.texts("anim HpMpTrough mark hp 2"),
                      (Texts{"anim HpMpTrough mark hp 2:0", "anim HpMpTrough mark hp 2:1"}));
            EXPECT_EQ(t.texts("anim HpMpTrough mark hp 1"), (Texts{"anim HpMpTrough mark hp 1:0"}));
            // Each team faces more hp and mp than it has mp, so both mp bars run empty and pass
            // both of their boundaries: 2 marks for each of the 2 teams.
            EXPECT_EQ(t.texts("anim HpMpTrough mark mp").size(), 4u);
            EXPECT_NEAR(t.timeOf("anim Skill_BiPing hp phase 1") - begin, c.phaseMs, 60);
            // The id -1 gives the skill that ran the contest. It is a shared instance, so its bars
            // still hold the final values of this case.
            auto* contest = dynamic_cast<client::fight::skill::Skill_BiPing*>(
                FightCache::instance().skills().loadSkill(-1, nullptr).skill);
            ASSERT_TRUE(contest);
            // Team 1 started with 1000 hp and 200 mp and lost team 2's 600, first from mp and then
            // from hp. That leaves 600 of 1000, or 0.6 of the full width of 255.
            EXPECT_EQ(contest->selfTrough()->hp(), 600);
            EXPECT_EQ(contest->enemyTrough()->hp(), 0);
            EXPECT_FLOAT_EQ(contest->selfTrough()->hpWidth(), 255 * 0.6f);
        }
    }
}

}  // namespace
