/*
 * Plays single fight rounds through Battle on the manual clock and checks the lines they leave in
 * a FightTimeline. A test builds a report with the Json helpers, creates the Battle, gives the
 * skill assets some turns to load, puts up the cards of the round record and calls start. That
 * order matters, because start takes the two card lists that lineUp fills. After it, play moves
 * the time on and the callbacks count what the battle reports back.
 */
#include "client/fight/Battle.h"

#include "FightFixture.h"
#include "client/fight/cards/Frame.h"

namespace {

using client::fight::Battle;
using client::fight::BattleRound;
using client::fight::cards::Frame;
using engine::codec::Json;
using fighttest::AssetsManage;
using fighttest::FightCache;
using fighttest::FightReport;
using fighttest::FightTimeline;
using Texts = std::vector<std::string>;

Json member(int face, int hp) { return {{"face", face}, {"name", "m"}, {"hp", hp}}; }
// The effect chooses the label in the log: 0 gives none, 1 gives baoji and 2 gives gedang. So
// hit(0, 5, 2) on a card with 100 hp reads "hit 1:0 -5 gedang hp 95".
Json hit(int pos, int damage, int effect = 0) { return {{"pos", pos}, {"damage", damage}, {"effect", effect}}; }
Json action(int team, int pos, int skill, Json toList) {
    return {{"fromTeam", team}, {"fromPos", pos}, {"skill", skill}, {"toTeam", team == 1 ? 2 : 1}, {"toList", toList}};
}
// Team 1 holds positions 0 and 1 and team 2 holds position 0 alone, with 100 hp a card. Tests that
// need a missing actor or target rely on this and use positions such as 7, 5 and 3.
Json round(Json fight, bool special = false) {
    return {{"isSpecial", special},
            {"team1", {{"name", "us"}, {"qishi", 10}, {"members", {member(10010001, 100), member(10020002, 100)}}}},
            {"team2", {{"name", "them"}, {"qishi", 5}, {"members", Json::array({member(10030003, 100)})}}},
            {"fight", fight}};
}

class BattleTest : public fighttest::FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        loadFightAssets();
        container = &stage->addChild(std::make_unique<engine::display::Sprite>());
    }
    // Cards for both sides of a round record, on the container.
    void lineUp(const client::net::data::fight::FightReportRound& r) {
        self.clear();
        enemy.clear();
        for (int side = 1; side <= 2; ++side) {
            const auto& team = r.side(side);
            for (int i = 0; i < int(team.members.size()); ++i) {
                Frame& f = FightCache::instance().newFrame(int(team.members.size()), i, side == 1);
                f.setRoleId(team.member(i)->face);
                f.setHp(team.member(i)->hp);
                f.setLink(true);
                FightCache::moveInto(f, *container);
                (side == 1 ? self : enemy).push_back(&f);
            }
        }
    }
    std::unique_ptr<Battle> battle(const std::shared_ptr<FightReport>& r) {
        // The ready callback can run inside this constructor, before b holds the battle, so it
        // just counts. The round-over callback can follow afterwards, since it is first needed
        // once start is called.
        auto b = std::make_unique<Battle>(r, *container, [this] { ++readyCalls; });
        b->setOnRoundOver([this](int next) { roundsOver.push_back(next); });
        return b;
    }
    engine::display::Sprite* container = nullptr;
    BattleRound::Cards self, enemy;
    int readyCalls = 0;
    std::vector<int> roundsOver;
    FightTimeline timeline;
};

TEST_F(BattleTest, ARoundPlaysItsActionsInOrderEachHandingOverToTheNext) {
    auto r = report({{"rounds", Json::array({round({action(1, 0, 0, Json::array({hit(0, 30, 1)})),
                                                    action(2, 0, 21010001, {hit(1, 40), hit(0, 5, 2)})})})},
                     {"result", {{"winner", 1}, {"round", 1}}}});
    auto b = battle(r);
    EXPECT_EQ(readyCalls, 0);
    // Before these turns the skill loads are still pending and ready has not been reported. A
    // skill whose atlas cannot be loaded does not hold readiness back.
    turns(3);
    ASSERT_TRUE(b->ready());
    EXPECT_EQ(readyCalls, 1);
    lineUp(*r->round(0));
    b->start(0, self, enemy);
    play(2000);
    EXPECT_EQ(story(timeline), (Texts{"round 0 start", "action 0.0 skill 0 from 1:0 to 2:0", "hit 2:0 -30 baoji hp 70",
                                      "handover 0.0", "action 0.1 skill 21010001 from 2:0 mirrored to 1:1,1:0",
                                      "hit 1:1 -40 hp 60", "hit 1:0 -5 gedang hp 95", "handover 0.1", "round 0 end"}));
    // The normal attack flies out and home in 0.3 s each and hands over at once; the clip skill,
    // whose atlas is not there, hits at once and hands over 0.5 s later.
    EXPECT_EQ(timeline.timeOf("handover 0.0") - timeline.timeOf("round 0 start"), 600);
    EXPECT_EQ(timeline.timeOf("handover 0.1") - timeline.timeOf("handover 0.0"), 500);
    // The callback gets the index of the round to play next, so the end of round 0 reports 1.
    EXPECT_EQ(roundsOver, (std::vector<int>{1}));
    // At the end of the round the cards have left the container, and the one that flew out is back
    // at its own place.
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_EQ(self[0]->x(), self[0]->toX());
}

TEST_F(BattleTest, ActionsTheLineUpCannotPlayAreSkippedAndTheRoundGoesOn) {
    auto r = report(
        {{"rounds", Json::array({round({action(1, 7, 0, Json::array({hit(0, 30)})),       // no such actor
                                        action(1, 0, 0, Json::array()),                   // no targets
                                        action(2, 0, 0, {hit(5, 9), hit(0, 10)}),         // one target missing
                                        action(1, 1, 0, Json::array({hit(3, 10)}))})})},  // its only target missing
         {"result", {{"winner", 1}, {"round", 1}}}});
    auto b = battle(r);
    turns(3);
    lineUp(*r->round(0));
    b->start(0, self, enemy);
    // These lines are there before the clock moves: start runs past unplayable actions in the same
    // call and stops at 0.2, which has a target left and needs its flight time.
    EXPECT_EQ(story(timeline),
              (Texts{"round 0 start", "skip 0.0 actor 1:7", "action 0.1 skill 0 from 1:0 to -", "handover 0.1",
                     "skip 0.2 target 1:5", "action 0.2 skill 0 from 2:0 mirrored to 1:0"}));
    play(1000);
    EXPECT_EQ(timeline.texts("action 0.3"), (Texts{"action 0.3 skill 0 from 1:1 to -"}));
    EXPECT_EQ(timeline.texts("round 0 end").size(), 1u);
    EXPECT_EQ(self[0]->hp(), 90);
}

TEST_F(BattleTest, ARoundWithoutActionsIsReadyAtOnceAndEndsWhenStarted) {
    auto r = report({{"rounds", Json::array({round(Json::array())})}, {"result", {{"winner", 1}, {"round", 1}}}});
    auto b = battle(r);
    EXPECT_TRUE(b->ready());
    EXPECT_EQ(readyCalls, 1);
    lineUp(*r->round(0));
    b->start(0, self, enemy);
    // No time is played here: with no action to wait for, start reports the end of the round
    // before it returns.
    EXPECT_EQ(roundsOver, (std::vector<int>{1}));
}

TEST_F(BattleTest, AContestRoundPlaysOnlyTheContestSkill) {
    auto r = report({{"rounds", Json::array({round(Json::array({action(1, 0, 0, Json::array({hit(0, 30)}))}), true)})},
                     {"result", {{"winner", 1}, {"round", 1}}}});
    auto b = battle(r);
    turns(3);
    lineUp(*r->round(0));
    b->start(0, self, enemy);
    play(10000);  // the contest's two 4 s phases and the 1.5 s death
    EXPECT_EQ(story(timeline), (Texts{"round 0 start", "contest 0", "round 0 end"}));
}

TEST_F(BattleTest, ReadyOnlyOnceEveryRoundReportedAndBeforeTheConstructorWhenSkillsAreThere) {
    auto r = report({{"rounds",
                      {round(Json::array({action(1, 0, 0, Json::array({hit(0, 1)}))})),
                       round(Json::array({action(1, 0, 2, Json::array({hit(0, 1)}))})), round(Json::array())}},
                     {"result", {{"winner", 1}, {"round", 3}}}});
    auto first = battle(r);
    EXPECT_FALSE(first->ready());
    // Two of the three rounds name a skill, yet the loads lead to a single ready call for the
    // whole battle.
    turns(3);
    EXPECT_EQ(readyCalls, 1);
    auto second = battle(r);
    // The skills are loaded by now, so the constructor itself reports ready. The counter is shared
    // by both battles and goes from 1 to 2.
    EXPECT_TRUE(second->ready());
    EXPECT_EQ(readyCalls, 2);
}

TEST_F(BattleTest, AClearedRoundPlaysAndReportsNothingMore) {
    auto r = report({{"rounds", Json::array({round({action(1, 0, 0, Json::array({hit(0, 30)})),
                                                    action(1, 1, 0, Json::array({hit(0, 30)}))})})},
                     {"result", {{"winner", 1}, {"round", 1}}}});
    auto b = battle(r);
    turns(3);
    lineUp(*r->round(0));
    b->start(0, self, enemy);
    // 500 ms falls between the hit at 300 ms and the handover at 600 ms. The damage therefore
    // stays (100 - 30 = 70), while the handover and the second action must never come.
    play(500);
    b->clear();
    play(2000);
    EXPECT_EQ(timeline.texts("handover").size(), 0u);
    EXPECT_TRUE(roundsOver.empty());
    EXPECT_EQ(enemy[0]->hp(), 70);
    // The shared animation plays again in the next fight.
    auto again = battle(r);
    EXPECT_TRUE(again->ready());
}

}  // namespace
