/*
 * Builds small Json objects, decodes them through fromObject into records of several modules, and
 * checks the fields that come out. The cases cover list order, keys that are absent or unknown,
 * and figures computed from ints far out of range. Each test fills its own records, so none
 * depends on another having run.
 */
#include <gtest/gtest.h>

#include "client/idea/activity/monthsign/MonthSignData.h"
#include "client/idea/fb/protocol/FBData.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/collect/CollectData.h"
#include "client/net/data/huodong/XuyuanData.h"
#include "client/net/data/huodong/ContinuousLoginState.h"
#include "client/net/data/huodong/cz/ConsumeRankList.h"
#include "client/net/data/mail/MailLen.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/worldboss/WorldBossPlayerInfo.h"
#include "engine/codec/Json.h"

namespace {

using engine::codec::Json;

TEST(ModuleRecordsTest, CollectionsKeepTheServersNumbersInOrder) {
    client::net::data::collect::CollectData full;
    full.fromObject(Json{{"collects", {3, 1.5, 2}}});
    ASSERT_EQ(full.collects.size(), 3u);
    // at() gives a pointer to the element. The list keeps numbers as they came, so 1.5 is not cut
    // to 1 between its whole neighbours.
    EXPECT_EQ(*full.collects.at(0), 3);
    EXPECT_EQ(*full.collects.at(1), 1.5);
    EXPECT_EQ(*full.collects.at(2), 2);

    client::net::data::collect::CollectData none;
    none.fromObject(Json::object());
    EXPECT_TRUE(none.collects.empty());
}

TEST(ModuleRecordsTest, SmallRecordsDecodeTheirKeysAndKeepDefaults) {
    client::net::data::mail::MailLen mails;
    mails.fromObject(Json{{"count", 4}, {"other", 1}});
    EXPECT_EQ(mails.count, 4);

    client::net::data::huodong::ContinuousLoginState streak;
    streak.fromObject(Json::object());
    EXPECT_EQ(streak.available, 0);

    client::net::data::huodong::cz::ConsumeRankList rank;
    // The second player is an empty object: it still takes a place in the list, with its name left
    // unset, so ranks by position stay right.
    rank.fromObject(Json{{"myrank", 2}, {"players", {{{"name", "甲"}, {"vip", 3}, {"consume", 900}}, Json::object()}}});
    EXPECT_EQ(rank.myrank, 2);
    EXPECT_EQ(rank.fetched, 0);
    ASSERT_EQ(rank.players.size(), 2u);
    EXPECT_EQ(rank.players.at(0)->name, "甲");
    EXPECT_EQ(rank.players.at(0)->consume, 900);
    EXPECT_FALSE(rank.players.at(1)->name.has_value());

    client::idea::activity::monthsign::MonthSignData month;
    // The reward is a text that happens to hold JSON; it must come out as that same text, not as a
    // decoded object.
    month.fromObject(Json{{"days", 31}, {"reward", R"({"7":1})"}, {"today", 9}});
    EXPECT_EQ(month.days, 31);
    EXPECT_EQ(month.reward, R"({"7":1})");
    EXPECT_FALSE(month.info.has_value());

    client::idea::fb::protocol::FBData list;
    list.fromObject(Json{{"fbs", {{{"id", 4}, {"reTimes", 1}, {"a", true}}}}});
    ASSERT_EQ(list.fbs.size(), 1u);
    EXPECT_EQ(list.fbs.at(0)->id, 4);
    EXPECT_TRUE(list.fbs.at(0)->a);
    EXPECT_FALSE(list.fbs.at(0)->free);
}

// The figures a record computes from its ints (a sum of two, a multiple) stay in the ints'
// range at either end of it, as the figures a screen computes do.
TEST(ModuleRecordsTest, FiguresComputedFromHostileIntsStayInTheirRange) {
    using client::net::data::EcmaConvert;
    // All four numbers lie outside the int range, so each field is already held to an end when
    // decoded. 2147483647 becomes 2080374783, and twice that, 4160749566, would overflow an int if
    // the sum were not held too.
    for (const Json& number : {Json(2147483647), Json(-2147483648LL), Json(1e300), Json(-1e300)}) {
        SCOPED_TRACE(number.dump());
        const bool high = number.get<double>() > 0;
        const int end = high ? EcmaConvert::HIGHEST_INT : EcmaConvert::LOWEST_INT;
        client::net::data::huodong::XuyuanData prayer;
        prayer.fromObject(Json{{"freeCount", number}, {"vipCount", number}});
        EXPECT_EQ(prayer.prayersUsed(), end);
        client::net::data::role::RoleData member;
        member.fromObject(Json{{"level", number}});
        EXPECT_EQ(member.totalPotentialOfTea(), end);
        client::net::data::worldboss::WorldBossPlayerInfo boss;
        boss.fromObject(Json{{"buyCount", number}});
        EXPECT_EQ(boss.nextBuyCost(), end);
    }
}

}  // namespace
