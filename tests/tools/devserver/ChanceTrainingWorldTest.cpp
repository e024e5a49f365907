// The hub's stakes game, treasure land, cultivation, prayer and fishing in the game world over
// real HTTP, on the world's clock: the offers and their refresh, outcomes that take the stake or
// give the prize; the tiers, prices, daily limits and drawn prizes; a retreat's time, tokens and
// level; the daily prayers, the member prayed with and the souls; baits, trips, coupons.
#include <gtest/gtest.h>

#include <set>

#include "ClockedWorldFixture.h"

namespace {

using namespace worldtest;

// A request can be answered in several modules at once: a retreat is sent under MOD_PLAYER, yet
// the raised member comes back as a MOD_ROLE push in the same batch.
constexpr int MOD_PLAYER = 3;
constexpr int MOD_ITEM = 7;
constexpr int MOD_ROLE = 8;
constexpr int MOD_FUDI = 20;
constexpr int MOD_XUYUAN = 25;
constexpr int MOD_CAIQUAN = 29;
constexpr int MOD_TEA = 33;

class ChanceTrainingWorldTest : public ClockedWorldTest {
protected:
    void SetUp() override {
        // The edits run before the world starts, because start() writes the seed to the file the
        // server loads; a change made later would not reach it.
        start(
            [](Json& seed) {
                seed["newPlayer"]["player"]["level"] = 30;
                seed["newPlayer"]["player"]["yuanbao"] = 1000;
                seed["newPlayer"]["player"]["yinbi"] = 100000;
                seed["bag"]["items"].push_back({{"itemid", 24000053}, {"quantity", 5}});
                // A test's seed: the draws these cases count on (every outcome within a few games).
                seed["drawSeed"] = 0;
            },
            "trainer", "修炼王");
    }
    // The quantity the last batch's item update leaves of an item; -1 when none names it.
    int itemPushed(long long itemId) const {
        // The default values keep a push without these fields from throwing. It reads only the
        // last batch, so call it before the next reply() replaces that batch.
        for (const Json& p : last)
            if (p["mod"] == MOD_ITEM && p["data"].value("itemid", 0LL) == itemId) return p["data"].value("quantity", 0);
        return -1;
    }
    // The member record the last batch pushed; null when none.
    const Json* rolePushed(int roleId) const {
        // The pointer returned points into last, so it is good only until the next reply(); a bare
        // command() leaves last alone.
        for (const Json& p : last)
            if (p["mod"] == MOD_ROLE && p["act"] == 4 && p["data"].value("role_id", 0) == roleId) return &p["data"];
        return nullptr;
    }
};

TEST_F(ChanceTrainingWorldTest, StakesOfferStandsSixHoursAndAGameTakesTheStakeOrGivesThePrize) {
    const Json offer = reply(MOD_CAIQUAN, 1);
    // The clock moves in milliseconds but replies count seconds: 21600 here, and 18000 once 3600 *
    // 1000 ms have passed.
    EXPECT_EQ(offer["lastRefreshTime"], 6 * 3600);
    ASSERT_NE(offer["pair0"]["fromId"], 0) << offer.dump();
    now += 3600 * 1000;
    EXPECT_EQ(reply(MOD_CAIQUAN, 1)["lastRefreshTime"], 5 * 3600) << "the same offer counts down";

    // Rows count from 0, so itemPos 2 is the third one. A refusal here is a reply with success
    // false, not a missing reply.
    EXPECT_EQ(reply(MOD_CAIQUAN, 2, {{"itemPos", 2}, {"uid", ""}})["success"], false) << "the third row is VIP 4's";
    EXPECT_EQ(reply(MOD_CAIQUAN, 2, {{"itemPos", 7}, {"uid", ""}})["success"], false);

    std::set<int> outcomes;
    for (int game = 0; game < 8; ++game) {
        // The pair is read before each game, since the prize must be checked against the offer
        // that was played for and the game's own batch carries an offer again.
        const Json pair = reply(MOD_CAIQUAN, 1)["pair0"];
        const Json result = reply(MOD_CAIQUAN, 2, {{"itemPos", 0}, {"uid", ""}});
        ASSERT_EQ(result["success"], true) << last.dump();
        const int rand = result["rand"];
        outcomes.insert(rand);
        ASSERT_NE(find(last, MOD_CAIQUAN, 1), nullptr) << "the offer rides along";
        // A rand above 0 is the win. Prizes with toId 1 or 5 are left out of the item check.
        if (rand > 0 && pair["toId"] != 1 && pair["toId"] != 5) {
            EXPECT_GT(itemPushed(pair["toId"]), 0) << "a win gives the prize: " << last.dump();
        }
    }
    // This rests on the fixed drawSeed; other draws could miss one of the three outcomes in eight
    // games.
    EXPECT_EQ(outcomes.size(), 3U) << "eight games draw every outcome";

    // Six hours is an offer's whole time, so whatever was left of the current one has run out.
    now += 6 * 3600 * 1000;
    EXPECT_EQ(reply(MOD_CAIQUAN, 1)["lastRefreshTime"], 6 * 3600) << "a new offer after its time";
}

TEST_F(ChanceTrainingWorldTest, EveryBagEntryCarriesTheUidAStakeOfItHandsBack) {
    const Json bag = reply(MOD_ITEM, 1);
    // Without this an empty bag would pass the loop unchecked. Item 24000053, for example, must
    // carry the uid item-24000053.
    ASSERT_FALSE(bag["items"].empty()) << last.dump();
    for (const Json& entry : bag["items"])
        EXPECT_EQ(entry.value("uid", ""), "item-" + std::to_string(entry.value("itemid", 0LL))) << entry.dump();
}

TEST_F(ChanceTrainingWorldTest, TreasureLandDigsPayTheTierPriceUpToTheDailyLimit) {
    const Json opening = reply(MOD_FUDI, 1, {{"isRequestFudis", true}});
    ASSERT_EQ(opening["fudis"].size(), 3U);
    EXPECT_EQ(opening["left"], 7 * 24 * 3600);
    EXPECT_EQ(opening["huodongId"], "fudi-2026-12");
    EXPECT_TRUE(reply(MOD_FUDI, 1, {{"isRequestFudis", false}})["fudis"].empty());

    // The limit and the prize list come from the opening reply, so the loop follows the table
    // instead of fixed numbers.
    const int limit = opening["fudis"][0]["limit"];
    const Json items = opening["fudis"][0]["items"];
    for (int dig = 1; dig <= limit; ++dig) {
        const Json result = reply(MOD_FUDI, 2, {{"fudiId", 1}});
        ASSERT_TRUE(result.is_object()) << last.dump();
        EXPECT_EQ(result["gained"], dig);
        // The position is an index into the tier's items; both bounds are asserted first because
        // indexing a const array out of range is undefined.
        const int position = result["position"];
        ASSERT_GE(position, 0);
        ASSERT_LT(position, int(items.size()));
        const Json& prize = items[std::size_t(position)];
        EXPECT_EQ(result["type"], prize["type"]);
        // For type 4 the fields shift: select carries the prize's itemid, and itemId carries its
        // level.
        if (prize["type"] == 4) {
            EXPECT_EQ(result["select"], prize["itemid"]) << "a skill prize names the skill in select";
            EXPECT_EQ(result["itemId"], prize["level"]);
        }
    }
    // One dig past the limit brings a hint, and the count stays at the limit.
    reply(MOD_FUDI, 2, {{"fudiId", 1}});
    EXPECT_EQ(hint(), "考古次数已用完！");
    EXPECT_EQ(reply(MOD_FUDI, 1)["gains"][0]["gained"], limit);

    reply(MOD_FUDI, 2, {{"fudiId", 4}});
    EXPECT_EQ(hint(), "没有这个宝地");

    nextDay();
    const Json tomorrow = reply(MOD_FUDI, 1);
    EXPECT_EQ(tomorrow["gains"][0]["gained"], 0) << "a new day digs again";
    EXPECT_EQ(tomorrow["left"], 6 * 24 * 3600);
    // The digs above draw on the same purse, which starts at 1000 gold, so 100 must still be left
    // here.
    EXPECT_TRUE(reply(MOD_FUDI, 2, {{"fudiId", 3}}).is_object()) << "tier 3 costs 100 gold: " << last.dump();
}

TEST_F(ChanceTrainingWorldTest, ARetreatLastsTheTablesTimeAndItsEndRaisesTheMember) {
    // A roleId of 0 means nobody is in retreat.
    EXPECT_EQ(reply(MOD_PLAYER, 20), (Json{{"roleId", 0}, {"delay", 0}}));
    reply(MOD_PLAYER, 21, {{"roleId", 10000010}});
    EXPECT_EQ(hint(), "船员等级不足40级");

    // Sent with command() because its own answer is not checked; the state request after it shows
    // that the retreat began, with 7200 seconds to go.
    command(MOD_PLAYER, 21, token, {{"roleId", 10000005}});
    EXPECT_EQ(reply(MOD_PLAYER, 20), (Json{{"roleId", 10000005}, {"delay", 7200}}));
    reply(MOD_PLAYER, 21, {{"roleId", 10000006}});
    EXPECT_EQ(hint(), "已有船员在闭关中");
    reply(MOD_PLAYER, 22);
    EXPECT_EQ(hint(), "闭关尚未完成");

    // 7200000 ms less 7199001 leaves 999 ms, which rounds up to 1 second. The next 1000 ms pass
    // the end by 1 ms, and the delay stops at 0 rather than going negative.
    now += 7199 * 1000 + 1;
    EXPECT_EQ(reply(MOD_PLAYER, 20)["delay"], 1) << "a part of a second counts whole";
    now += 1000;
    EXPECT_EQ(reply(MOD_PLAYER, 20)["delay"], 0);
    // Reaching 0 does not close the retreat: the member is still named until action 22 ends it.
    EXPECT_EQ(reply(MOD_PLAYER, 22), (Json{{"roleId", 10000005}, {"delay", 0}}));
    const Json* member = rolePushed(10000005);
    ASSERT_NE(member, nullptr) << last.dump();
    EXPECT_EQ((*member)["biguan_level"], 2);
    EXPECT_EQ(reply(MOD_PLAYER, 20), (Json{{"roleId", 0}, {"delay", 0}}));
}

TEST_F(ChanceTrainingWorldTest, PrayersAreCountedPerDayForTheMemberPrayedWith) {
    EXPECT_EQ(reply(MOD_XUYUAN, 1), (Json{{"freeCount", 0}, {"vipCount", 0}, {"soulId", 0}}));
    // No member has been chosen yet (soulId 0), so the prayer is refused and does not use up the
    // day's one.
    reply(MOD_XUYUAN, 3);
    EXPECT_EQ(hint(), "不能对该船员祈祷哦~");

    command(MOD_XUYUAN, 2, token, {{"role", 99999999}});
    EXPECT_EQ(reply(MOD_XUYUAN, 1)["soulId"], 0) << "a member the player does not own is not taken";
    command(MOD_XUYUAN, 2, token, {{"role", 10000004}});
    EXPECT_EQ(reply(MOD_XUYUAN, 1)["soulId"], 10000004);

    const Json prayer = reply(MOD_XUYUAN, 3);
    EXPECT_EQ(prayer["freeCount"], 1);
    EXPECT_EQ(prayer["souleGet"], 10000002);
    // The number of souls is drawn, so the test accepts each of the three amounts.
    const int count = prayer["count"];
    EXPECT_TRUE(count == 1 || count == 5 || count == 10) << count;
    const Json* souls = find(last, MOD_ROLE, 7);
    ASSERT_NE(souls, nullptr) << last.dump();

    reply(MOD_XUYUAN, 3);
    EXPECT_EQ(hint(), "船长，你的祈祷次数已经用完，请明天继续吧") << "VIP 0 prays once a day";
    nextDay();
    // The new day clears the counts but keeps the chosen member.
    EXPECT_EQ(reply(MOD_XUYUAN, 1), (Json{{"freeCount", 0}, {"vipCount", 0}, {"soulId", 10000004}}));
}

TEST_F(ChanceTrainingWorldTest, BaitsAreFreeFourTimesEarnCouponsAndTripsRaisePotential) {
    Json state = reply(MOD_TEA, 1);
    EXPECT_EQ(state["drinkCount"], 3);
    EXPECT_EQ(state["chooseCount"], 0);
    EXPECT_EQ(state["yuanbaoCost"], 0);
    for (int choice = 1; choice <= 4; ++choice) {
        state = reply(MOD_TEA, 2, {{"isAverage", 0}});
        ASSERT_EQ(state["chooseCount"], choice) << last.dump();
        // Position 4 is the best bait. These four draws must stay below it, which depends on the
        // drawSeed, or the later choice would be refused.
        EXPECT_LT(state["pos"], 4);
    }
    EXPECT_EQ(state["teaBagCount"], 4);
    EXPECT_EQ(state["yuanbaoCost"], 10) << "the fifth choice costs gold";
    // isAverage 1 goes straight to position 4, where the next choice is refused. It is the fifth
    // choice, so the day's coupons stand at 5.
    state = reply(MOD_TEA, 2, {{"isAverage", 1}});
    EXPECT_EQ(state["pos"], 4);
    EXPECT_EQ(state["teaBagCountToday"], 5);
    reply(MOD_TEA, 2, {{"isAverage", 0}});
    EXPECT_EQ(hint(), "已经是最好的鱼饵了");

    // A trip uses one of the day's three and puts the bait back to position 0.
    state = reply(MOD_TEA, 3, {{"roleId", 10000005}});
    EXPECT_EQ(state["drinkCount"], 2);
    EXPECT_EQ(state["pos"], 0);
    const Json* member = rolePushed(10000005);
    ASSERT_NE(member, nullptr) << last.dump();
    // 33 is what the member had before; the trip on the best bait adds 8, making 41.
    EXPECT_EQ((*member)["potentialOfTea"], 33 + 8);

    EXPECT_EQ(reply(MOD_TEA, 2, {{"isAverage", 1}})["pos"], 4);
    reply(MOD_TEA, 3, {{"roleId", 10000012}});
    EXPECT_EQ(hint(), "该船员太累，需要休息！请更换其他船员哦~") << "a level-1 member's cap of 2 takes no +8";

    // Six choices earned six coupons and the exchange takes five, leaving 1, too few for a second.
    state = reply(MOD_TEA, 4, {{"type", 0}});
    EXPECT_EQ(state["teaBagCount"], 1);
    // Read now, because the refused exchange below replaces the batch holding this push.
    const int training = itemPushed(25070001);
    reply(MOD_TEA, 4, {{"type", 0}});
    EXPECT_EQ(hint(), "优惠券不足5个！");
    EXPECT_GE(training, 10) << "five coupons bring ten training items";
    reply(MOD_TEA, 4, {{"type", 1}});
    EXPECT_EQ(hint(), "优惠券不足50个！");

    nextDay();
    state = reply(MOD_TEA, 1);
    EXPECT_EQ(state["drinkCount"], 3);
    EXPECT_EQ(state["teaBagCountToday"], 0);
}

}  // namespace
