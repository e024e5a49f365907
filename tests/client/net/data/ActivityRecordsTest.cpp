/*
 * Exercises the activity records: first their decoding against the family's fixture, then the
 * rules their helpers apply to decoded or hand-set values. Replies come from the fixture or from
 * short Json texts that hold just the keys a rule needs. Records that stamp their arrival read
 * ArrivalClock, whose source is static, so a test that replaces it sets it before decoding and
 * takes it away afterwards. Much of the rest probes edges: positions outside a list, repeated or
 * unknown keys, and limits of number ranges.
 */
#include "RecordCheck.h"
#include "ReplyFixture.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/huodong/CaiQuanDoResult.h"
#include "client/net/data/huodong/CaiQuanQueryReuslt.h"
#include "client/net/data/huodong/CanBaiQueryResult.h"
#include "client/net/data/huodong/CanBaiSignResult.h"
#include "client/net/data/huodong/ChiJiRes.h"
#include "client/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "client/net/data/huodong/ContinuousLoginQueryResult.h"
#include "client/net/data/huodong/Die.h"
#include "client/net/data/huodong/DieGain.h"
#include "client/net/data/huodong/DieOpenRes.h"
#include "client/net/data/huodong/DieRes.h"
#include "client/net/data/huodong/FudiGainResult.h"
#include "client/net/data/huodong/FudiQueryResult.h"
#include "client/net/data/huodong/LevelPrizeGainRes.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/net/data/huodong/TeaQueryResult.h"
#include "client/net/data/huodong/XuyuanData.h"
#include "client/net/data/huodong/XuyuanRes.h"
#include "client/net/data/huodong/ZhaoCaiMessege.h"
#include "client/net/data/huodong/ZhaoCaiRes.h"
#include "client/net/data/huodong/ZhaoCaiResult.h"
#include "client/net/data/huodong/ZhidianGainResult.h"
#include "client/net/data/huodong/ZhidianQueryResult.h"
#include "client/net/data/huodong/cz/ConsumeHuodongGainRes.h"
#include "client/net/data/huodong/cz/ConsumeHuodongQueryRes.h"
#include "client/net/data/huodong/cz/CzHuodongGainRes.h"
#include "client/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "client/net/data/huodong/cz/InvPrizeQueryRes.h"
#include "client/net/data/huodong/cz/MonthCardHuodongGainRes.h"
#include "client/net/data/huodong/cz/MonthCardHuodongQueryRes.h"
#include "client/net/data/huodong/lt/LTHuodongGainRes.h"
#include "client/net/data/huodong/lt/LTHuodongRes.h"

#include <gtest/gtest.h>

namespace client::net::data::huodong {
namespace {

using engine::codec::Json;
using testing_fixtures::recordType;

TEST(ActivityRecordsTest, FixturesDecodeFieldByField) {
    // A fixed arrival time makes the stamped fields comparable with constants. It must be in place
    // before the decoding starts.
    ArrivalClock::setSource([] { return 4321; });
    testing_fixtures::checkFamilyFixture("activity",
                                         {recordType<ChiJiRes>("ChiJiRes"),
                                          recordType<LevelPrizeQueryRes>("LevelPrizeQueryRes"),
                                          recordType<LevelPrizeGainRes>("LevelPrizeGainRes"),
                                          recordType<FudiQueryResult>("FudiQueryResult"),
                                          recordType<FudiGainResult>("FudiGainResult"),
                                          recordType<ContinuousLoginQueryResult>("ContinuousLoginQueryResult"),
                                          recordType<CanBaiQueryResult>("CanBaiQueryResult"),
                                          recordType<CanBaiSignResult>("CanBaiSignResult"),
                                          recordType<ZhidianQueryResult>("ZhidianQueryResult"),
                                          recordType<ZhidianGainResult>("ZhidianGainResult"),
                                          recordType<XuyuanData>("XuyuanData"),
                                          recordType<XuyuanRes>("XuyuanRes"),
                                          recordType<ZhaoCaiRes>("ZhaoCaiRes"),
                                          recordType<ZhaoCaiResult>("ZhaoCaiResult"),
                                          recordType<ZhaoCaiMessege>("ZhaoCaiMessege"),
                                          recordType<cz::CzHuodongQueryRes>("CzHuodongQueryRes"),
                                          recordType<cz::CzHuodongGainRes>("CzHuodongGainRes"),
                                          recordType<cz::ConsumeHuodongQueryRes>("ConsumeHuodongQueryRes"),
                                          recordType<cz::ConsumeHuodongGainRes>("ConsumeHuodongGainRes"),
                                          recordType<cz::MonthCardHuodongQueryRes>("MonthCardHuodongQueryRes"),
                                          recordType<cz::MonthCardHuodongGainRes>("MonthCardHuodongGainRes"),
                                          recordType<cz::InvPrizeQueryRes>("InvPrizeQueryRes"),
                                          recordType<CaiQuanQueryReuslt>("CaiQuanQueryReuslt"),
                                          recordType<CaiQuanDoResult>("CaiQuanDoResult"),
                                          recordType<DieOpenRes>("DieOpenRes"),
                                          recordType<Die>("Die"),
                                          recordType<DieRes>("DieRes"),
                                          recordType<DieGain>("DieGain"),
                                          recordType<TeaQueryResult>("TeaQueryResult"),
                                          recordType<lt::LTHuodongRes>("LTHuodongRes"),
                                          recordType<lt::LTHuodongGainRes>("LTHuodongGainRes")});
    // The source is static, so leaving it set would carry 4321 into tests that run later in the
    // same process.
    ArrivalClock::setSource(nullptr);
}

TEST(ActivityRecordsTest, MealWindows) {
    ChiJiRes none;
    ASSERT_TRUE(none.fromObject(Json::parse(R"({"nowTime": 1, "eatUp": []})")));
    // A meal is served from its start hour up to, not including, its end hour.
    const std::pair<int, int> hours[] = {{11, ChiJiRes::NO_MEAL}, {12, ChiJiRes::NOON},    {13, ChiJiRes::NO_MEAL},
                                         {17, ChiJiRes::NO_MEAL}, {18, ChiJiRes::EVENING}, {19, ChiJiRes::NO_MEAL}};
    // Each window is a single hour wide: 12 offers noon and 13 already nothing, 18 offers evening
    // and 19 nothing.
    for (const auto& [hour, meal] : hours) EXPECT_EQ(none.offeredMealAt(hour), meal) << "hour " << hour;
    ChiJiRes noonTaken;
    // eatUp holds one flag per meal, noon at index 0 and evening at index 1. A list of one entry
    // therefore says nothing about the evening.
    ASSERT_TRUE(noonTaken.fromObject(Json::parse(R"({"eatUp": [true]})")));
    // The noon window is open at 12, but a meal already taken is not offered again.
    EXPECT_EQ(noonTaken.offeredMealAt(12), ChiJiRes::NO_MEAL);
    EXPECT_EQ(noonTaken.offeredMealAt(18), ChiJiRes::EVENING);
    // Index 1 lies past the one flag received and must read as not eaten instead of failing.
    EXPECT_FALSE(noonTaken.eaten(1));
}

TEST(ActivityRecordsTest, LoginStreaksNewPlayerFirst) {
    const testing_fixtures::ReplyFixture fixture("activity");
    // One reply yields several records here, so decoding goes through a static listFrom and not
    // through fromObject. The \"new\" entry has to come out ahead of the numbered one.
    const auto list = ContinuousLoginQueryResult::listFrom(fixture.data("ContinuousLogin_query"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].huoDongId, "new");
    EXPECT_EQ(list[1].huoDongId, "7");
    EXPECT_EQ(list[1].loginDay, 3);
    EXPECT_EQ(list[1].gainState(1), 2);
    EXPECT_EQ(list[1].gainState(5), 0);
    EXPECT_EQ(list[0].gainState(1), 0);
    // The days are ordered as numbers. Ordered as text, 10 would come before 2.
    EXPECT_EQ(list[1].rewardDays(), (std::vector<int>{2, 10}));
    const auto rewards = list[1].rewardsOf(2);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]["id"], 24000001);
    EXPECT_TRUE(list[1].rewardsOf(3).empty());

    const auto gains = ContinuousLoginPrizeResult::listFrom(fixture.data("ContinuousLogin_gain"));
    // The claim's listFrom returns an optional, so a failed claim, which has no value, can be told
    // from a list. The query's listFrom returns a plain list, and a null reply gives an empty one.
    ASSERT_TRUE(gains.has_value());
    ASSERT_EQ(gains->size(), 2u);
    EXPECT_EQ((*gains)[0].days, 1);
    EXPECT_EQ((*gains)[1].days, 2);
    EXPECT_EQ((*gains)[1].success, 1);
    EXPECT_FALSE(ContinuousLoginPrizeResult::listFrom(fixture.data("ContinuousLogin_gainFailed")).has_value());
    EXPECT_TRUE(ContinuousLoginQueryResult::listFrom(Json()).empty());

    // A claim succeeds only when success equals 1.
    const std::pair<const char*, bool> outcomes[] = {{"1", true},       {"\"1\"", true}, {"true", true}, {"1.5", false},
                                                     {"\"1x\"", false}, {"2", false},    {"0", false}};
    // The first element is spliced into the reply as raw Json, so the inner quotes turn it into a
    // text value. A text or boolean equal to 1 is accepted, but 1.5 is not cut down to 1, and
    // \"1x\" is not read up to its first digit.
    for (const auto& [success, claimed] : outcomes) {
        const auto claim = ContinuousLoginPrizeResult::listFrom(
            Json::parse(std::string(R"({"success": )") + success + R"(, "7": {"days": 1}})"));
        // This has to be fatal, since at(0) below needs a value to be there.
        ASSERT_EQ(claim.has_value(), claimed) << success;
        if (claimed) {
            // Whatever form success arrived in, the record holds the number 1; for true and for
            // the text \"1\" that means it was converted.
            EXPECT_EQ(claim->at(0).success, 1) << success;
        }
    }
}

TEST(ActivityRecordsTest, PrizesSlotsAndBoards) {
    LevelPrizeQueryRes taken;
    EXPECT_TRUE(taken.add(15));
    // add reports whether the level was new. A repeat returns false and leaves the list at one
    // entry, so a level is not stored twice.
    EXPECT_FALSE(taken.add(15));
    EXPECT_EQ(taken.levels.size(), 1u);
    EXPECT_EQ(LevelPrizeGainRes::prizeGold(15), 300);
    EXPECT_EQ(LevelPrizeGainRes::prizeGold(35), 1000);
    // A level without a prize gives 0 gold, not an error.
    EXPECT_EQ(LevelPrizeGainRes::prizeGold(4), 0);

    ArrivalClock::setSource([] { return 777; });
    ZhaoCaiRes slot;
    ASSERT_TRUE(slot.fromObject(Json::parse(R"({"initTime": 5, "msg": ["0","1","2","3","4","5","6","7","8","9"]})")));
    // The reply's own initTime of 5 is overwritten by the arrival time, so the field holds 777 and
    // not what was sent.
    EXPECT_EQ(slot.initTime, 777);
    ArrivalClock::setSource(nullptr);
    // The list already holds ten messages, \"0\" to \"9\". Adding one more drops the oldest from
    // the front, leaving \"1\" to \"10\", so the size stays at ten.
    slot.addMessage(std::string("10"));
    ASSERT_EQ(slot.msg.size(), 10u);
    EXPECT_EQ(slot.msg.value().front(), "1");
    EXPECT_EQ(slot.msg.value().back(), "10");

    CaiQuanQueryReuslt offers;
    ASSERT_TRUE(offers.fromObject(Json::parse(R"({"pair1": {"toCount": 50}})")));
    CaiQuanDoResult doubled;
    doubled.rand = 2;
    ASSERT_NE(offers.pair(1), nullptr);
    // The prize is the offer's toCount times the rolled rand: 50 * 2 = 100.
    EXPECT_EQ(doubled.prizeCount(*offers.pair(1)), 100);
    // The number passed to pair matches the digit in the reply's key, so pair(1) is \"pair1\".
    // Numbers with no offer, negative ones included, give null, and callers have to check before
    // dereferencing.
    EXPECT_EQ(offers.pair(3), nullptr);
    EXPECT_EQ(offers.pair(-1), nullptr);

    Die board;
    ASSERT_TRUE(board.fromObject(Json::parse(R"({"choices": [4, 3, -1]})")));
    // Position 0 is expected to be START_ROW. Position 1 gives the 3 stored at index 1 of choices,
    // and position 5, past the three entries, gives -1.
    EXPECT_EQ(board.prizeRowAt(0), Die::START_ROW);
    EXPECT_EQ(board.prizeRowAt(1), 3);
    EXPECT_EQ(board.prizeRowAt(5), -1);
    DieRes roll;
    roll.oldPos = 20;
    // pos still has its default value here. A smaller pos alone does not count as wrapping: going
    // from 20 to 3 below is expected to be false.
    EXPECT_TRUE(roll.wrapsAround());
    roll.pos = 3;
    EXPECT_FALSE(roll.wrapsAround());

    TeaQueryResult tea;
    // With five choices made, no free one is left and choosing again is refused. The potential
    // depends on pos: 8 at position 4, and 0 at position 9, which has no entry.
    tea.chooseCount = 5;
    tea.pos = 4;
    EXPECT_EQ(tea.freeChoicesLeft(), 0);
    EXPECT_FALSE(tea.canChooseAgain());
    EXPECT_EQ(tea.baitPotential(), 8);
    tea.pos = 9;
    EXPECT_EQ(tea.baitPotential(), 0);
}

TEST(ActivityRecordsTest, LandsGuidancesRebatesAndRewardPage) {
    const testing_fixtures::ReplyFixture fixture("activity");
    FudiQueryResult lands;
    ASSERT_TRUE(lands.fromObject(fixture.data("FudiQueryResult")));
    // Lands are numbered from 1, so with two lands both 0 and 3 give null. This check is fatal
    // because the land is dereferenced just below.
    ASSERT_NE(lands.land(1), nullptr);
    EXPECT_EQ(lands.digsLeft(*lands.land(1)), 7);
    EXPECT_EQ(lands.digsLeft(*lands.land(2)), 5);
    EXPECT_EQ(lands.land(3), nullptr);
    EXPECT_EQ(lands.land(0), nullptr);
    // The higher number is set first and the lower one after it, so the two reads below show that
    // values are found by their number and not by the order of the calls.
    lands.setGained(2, 1);
    lands.setGained(1, 4);
    EXPECT_EQ(lands.gainedOn(1), 4);
    EXPECT_EQ(lands.gainedOn(2), 1);
    EXPECT_EQ(lands.daysLeft(), 2);
    // Whole days rounded up, also next to the largest value the field holds.
    const std::pair<int, int> spans[] = {{-5, 0}, {0, 0}, {1, 1}, {86400, 1}, {86401, 2}, {2147483647, 24856}};
    // Each span gets a fresh record with only left set. 86401 is one second over a day and counts
    // as 2, and 2147483647 / 86400 is about 24855.13, which gives 24856. Adding 86399 before
    // dividing would overflow a 32-bit int at that value, so the rounding cannot be done that way.
    // Negative time counts as no days left.
    for (const auto& [seconds, days] : spans) {
        FudiQueryResult span;
        span.left = seconds;
        EXPECT_EQ(span.daysLeft(), days) << seconds;
    }
    EXPECT_EQ(lands.land(1)->item(1)->type, 4);
    // Items are looked up by number too, and an item the land lacks gives null.
    EXPECT_EQ(lands.land(1)->item(2), nullptr);
    FudiGainResult dig;
    ASSERT_TRUE(dig.fromObject(fixture.data("FudiGainResult")));
    EXPECT_EQ(dig.shownItemId(), 21030001);

    ZhidianQueryResult guidances;
    ASSERT_TRUE(guidances.fromObject(fixture.data("ZhidianQueryResult")));
    // Index 2 is just past the two entries, so nothing is removed. This call has to come before
    // the successful one, while the list still has both.
    EXPECT_FALSE(guidances.removeAt(2));
    EXPECT_TRUE(guidances.removeAt(0));
    ASSERT_EQ(guidances.zhidians.size(), 1u);
    // Removing index 0 moves the later entry down, so the guidance with id 2 is now found at index
    // 0. Indices taken before a removal are stale.
    EXPECT_EQ(guidances.zhidians.value()[0].id, 2);

    cz::ConsumeHuodongQueryRes spending;
    ASSERT_TRUE(spending.fromObject(fixture.data("ConsumeHuodongQueryRes")));
    EXPECT_EQ(spending.phase(), cz::ConsumeHuodongQueryRes::Phase::ClaimOnly);
    // A node does not know how much was spent; the record's consume is passed in for it to decide.
    EXPECT_TRUE(spending.nodes.value()[0].claimable(spending.consume));
    EXPECT_FALSE(spending.nodes.value()[1].claimable(spending.consume));
    // The node is found by its exact amount: 300 exists and is marked, while 301 matches none and
    // returns false. Once marked, the node is no longer claimable although the amount spent has
    // not changed.
    EXPECT_TRUE(spending.markFetched(300));
    EXPECT_FALSE(spending.markFetched(301));
    EXPECT_FALSE(spending.nodes.value()[0].claimable(spending.consume));

    cz::InvPrizeQueryRes invitations;
    ASSERT_TRUE(invitations.fromObject(fixture.data("InvPrizeQueryRes")));
    EXPECT_EQ(invitations.nodes.value()[0].missing(), 2);
    // Two invitations are still missing, so the prize cannot be claimed yet.
    EXPECT_FALSE(invitations.nodes.value()[0].claimable());

    lt::LTHuodongRes page;
    ASSERT_TRUE(page.fromObject(fixture.data("LTHuodongRes")));
    // The ordering is delivered as a separate result and page keeps its own order: id 5 comes
    // first here, yet the same entry is still at index 1 of page.huodongs further down.
    const auto ordered = page.byPriority();
    EXPECT_EQ(ordered[0].id, 5);
    EXPECT_EQ(page.openingIndex(), 1u);
    EXPECT_TRUE(ordered[1].isLottery());
    EXPECT_FALSE(ordered[0].isLottery());
    lt::LTHuodongRes update;
    // The update names one activity the page has and one it lacks.
    ASSERT_TRUE(update.fromObject(Json::parse(R"({"huodongs": [{"id": 5, "prizeNum": 3}, {"id": 99}]})")));
    page.applyUpdate(update);
    // Entries are matched by id: 5 takes the new prizeNum, and 99 is ignored instead of being
    // appended, so the page still has two.
    ASSERT_EQ(page.huodongs.size(), 2u);
    EXPECT_EQ(page.huodongs.value()[1].prizeNum, 3);
    EXPECT_EQ(lt::LTHuodongRes().openingIndex(), 0u);

    // The row is a copy, so claiming on it leaves the page as it was.
    lt::LTHuodongPrizes row = page.huodongs.value()[0].prizes.value()[0];
    row.claimOnce();
    EXPECT_EQ(row.canGainNum, 0);
    EXPECT_EQ(row.state, lt::LTHuodongPrizes::STATE_TAKEN);

    lt::LTHuodongGainRes lottery;
    ASSERT_TRUE(lottery.fromObject(fixture.data("LTHuodongGainRes")));
    ASSERT_NE(lottery.wonPrize(), nullptr);
    // A negative itemId is a valid prize here; only a null pointer means that nothing was won.
    EXPECT_EQ(lottery.wonPrize()->itemId, -2);
    // wonPrize looks the prize up by index at each call, and an index without a prize gives null.
    lottery.index = 2;
    EXPECT_EQ(lottery.wonPrize(), nullptr);
}

}  // namespace
}  // namespace client::net::data::huodong
