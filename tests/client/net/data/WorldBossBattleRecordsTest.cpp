/*
 * Checks the world boss and battle records, which share one fixture family. One test decodes all
 * cases field by field; the other two decode named cases, or set single fields on new records, and
 * check what the helpers derive from them. Several fields are changed after decoding to show that
 * a helper answers from the record's present state.
 */
#include "RecordCheck.h"
#include "ReplyFixture.h"
#include "client/net/data/battle/BattleGateInfo.h"
#include "client/net/data/battle/BattleNodeBuff.h"
#include "client/net/data/battle/BattleNodePrize.h"
#include "client/net/data/battle/BattleOpenInfo.h"
#include "client/net/data/battle/BattlePaiHang.h"
#include "client/net/data/battle/BattlePaihangPrize.h"
#include "client/net/data/battle/BattleResult.h"
#include "client/net/data/battle/BattleYestodayBuff.h"
#include "client/net/data/worldboss/WorldBossActivePaiHang.h"
#include "client/net/data/worldboss/WorldBossAttackInfo.h"
#include "client/net/data/worldboss/WorldBossFightPrize.h"
#include "client/net/data/worldboss/WorldBossOpenInfo.h"
#include "client/net/data/worldboss/WorldBossPaiHang.h"
#include "client/net/data/worldboss/WorldBossPaihangPrize.h"
#include "client/net/data/worldboss/WorldBossPlayerInfo.h"
#include "client/net/data/worldboss/WorldBossSummary.h"

#include <gtest/gtest.h>

namespace client::net::data {
namespace {

using testing_fixtures::recordType;

TEST(WorldBossBattleRecordsTest, FixturesDecodeFieldByField) {
    testing_fixtures::checkFamilyFixture(
        "worldboss",
        {recordType<worldboss::WorldBossOpenInfo>("WorldBossOpenInfo"),
         recordType<worldboss::WorldBossPlayerInfo>("WorldBossPlayerInfo"),
         recordType<worldboss::WorldBossAttackInfo>("WorldBossAttackInfo"),
         recordType<worldboss::WorldBossActivePaiHang>("WorldBossActivePaiHang"),
         recordType<worldboss::WorldBossPaiHang>("WorldBossPaiHang"),
         recordType<worldboss::WorldBossFightPrize>("WorldBossFightPrize"),
         recordType<worldboss::WorldBossPaihangPrize>("WorldBossPaihangPrize"),
         recordType<worldboss::WorldBossSummary>("WorldBossSummary"),
         recordType<battle::BattleOpenInfo>("BattleOpenInfo"), recordType<battle::BattleGateInfo>("BattleGateInfo"),
         recordType<battle::BattleYestodayBuff>("BattleYestodayBuff"),
         recordType<battle::BattleNodeBuff>("BattleNodeBuff"), recordType<battle::BattleResult>("BattleResult"),
         recordType<battle::BattlePaiHang>("BattlePaiHang"), recordType<battle::BattleNodePrize>("BattleNodePrize"),
         recordType<battle::BattlePaihangPrize>("BattlePaihangPrize")});
}

TEST(WorldBossBattleRecordsTest, WorldBossHelpers) {
    const testing_fixtures::ReplyFixture fixture("worldboss");
    worldboss::WorldBossOpenInfo open;
    ASSERT_TRUE(open.fromObject(fixture.data("WorldBossOpenInfo_on")));
    EXPECT_TRUE(open.isFightOn());
    EXPECT_EQ(open.minutesOn(), 10);
    // Whole minutes, also for the most negative value the field holds.
    const std::pair<int, int> secs[] = {{1, 0}, {0, 0}, {-59, 0}, {-60, 1}, {-2147483647 - 1, 35791394}};
    // Only negative seconds count, and partial minutes are dropped: -59 gives 0, -60 gives 1. The
    // lowest int has no positive counterpart in int, so its sign can't simply be flipped in that
    // type; 2147483648 / 60 is 35791394 whole minutes.
    for (const auto& [sec, minutes] : secs) {
        worldboss::WorldBossOpenInfo at;
        at.sec = sec;
        EXPECT_EQ(at.minutesOn(), minutes) << sec;
    }

    worldboss::WorldBossAttackInfo attack;
    ASSERT_TRUE(attack.fromObject(fixture.data("WorldBossAttackInfo")));
    EXPECT_TRUE(attack.isShown());
    EXPECT_EQ(attack.line(), "阿蓝船队第3次攻击，伤21000血");
    worldboss::WorldBossAttackInfo silent;
    ASSERT_TRUE(silent.fromObject(fixture.data("WorldBossAttackInfo_noName")));
    // A report without a name still decodes; it is just not meant to be displayed.
    EXPECT_FALSE(silent.isShown());

    worldboss::WorldBossActivePaiHang live;
    ASSERT_TRUE(live.fromObject(fixture.data("WorldBossActivePaiHang")));
    // Sorting happens in place, so it is done on a copy and the record keeps its received order.
    // The result runs from the highest damage down: 900, 40, 5.
    std::vector<worldboss::DamageRecord> ranking = live.ranks.value();
    worldboss::DamageRecord::sortByDamage(ranking);
    ASSERT_EQ(ranking.size(), 3u);
    EXPECT_EQ(ranking[0].damage, 900);
    EXPECT_EQ(ranking[1].damage, 40);
    EXPECT_EQ(ranking[2].damage, 5);

    // Nothing is decoded here: the cost of 20 follows from buyCount 2 and the record's defaults.
    worldboss::WorldBossPlayerInfo player;
    player.buyCount = 2;
    EXPECT_EQ(player.nextBuyCost(), 20);

    worldboss::WorldBossSummary summary;
    // Rank 8 hides the ranking and rank 11 shows it, so the switch lies somewhere above 8 and no
    // higher than 11.
    summary.rank = 8;
    EXPECT_FALSE(summary.showsRanking());
    summary.rank = 11;
    EXPECT_TRUE(summary.showsRanking());
}

TEST(WorldBossBattleRecordsTest, BloodBattleHelpers) {
    const testing_fixtures::ReplyFixture fixture("worldboss");
    battle::BattleGateInfo gate;
    ASSERT_TRUE(gate.fromObject(fixture.data("BattleGateInfo")));
    EXPECT_TRUE(gate.canSkip());
    // canSkip() is worked out at each call, so moving currGates to 3 turns the answer round
    // without a new decode.
    gate.currGates = 3;
    EXPECT_FALSE(gate.canSkip());

    battle::BattleNodePrize prize;
    ASSERT_TRUE(prize.fromObject(fixture.data("BattleNodePrize")));
    EXPECT_FALSE(prize.offersPrize());
    // Raising the stars to 31 is enough to turn the offer on; the other fields stay as decoded.
    prize.nodeStars = 31;
    EXPECT_TRUE(prize.offersPrize());

    battle::BattleOpenInfo open;
    ASSERT_TRUE(open.fromObject(fixture.data("BattleOpenInfo")));
    EXPECT_EQ(open.rankText(), "20开外");
    EXPECT_EQ(open.runsLeft(), 2);
    // Rank 20 is still printed as a plain number. The decoded rank before it gets the text for
    // "beyond 20" instead.
    open.paihang = 20;
    EXPECT_EQ(open.rankText(), "20");

    battle::BattleNodeBuff buff;
    ASSERT_TRUE(buff.fromObject(fixture.data("BattleNodeBuff")));
    EXPECT_TRUE(buff.canBuy(0));
    EXPECT_TRUE(buff.canBuy(1));
    EXPECT_FALSE(buff.canBuy(2));
    EXPECT_FALSE(buff.canBuy(3));
    // A negative index is a valid question with the answer false, so callers need no range check
    // of their own.
    EXPECT_FALSE(buff.canBuy(-1));
}

}  // namespace
}  // namespace client::net::data
