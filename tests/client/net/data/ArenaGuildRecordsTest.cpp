/*
 * Exercises the arena and guild records: each family is first decoded against its own fixture,
 * then the rules its helpers apply are checked. Tables of small cases cover the rules that depend
 * on one or two numbers, such as who may be challenged or which sentence an event becomes. Helpers
 * that take an index or a code are also asked for values outside the received data and must answer
 * with a neutral value or a limit. The last guild test also sorts members, which ties the
 * comparison function to a definite order.
 */
#include "RecordCheck.h"
#include "ReplyFixture.h"
#include "client/net/data/arena/ArenaChallenge.h"
#include "client/net/data/arena/ArenaFightResult.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/net/data/arena/ArenaPrize.h"
#include "client/net/data/arena/ArenaScore.h"
#include "client/net/data/arena/Attributes.h"
#include "client/net/data/arena/BuyYiZhiRes.h"
#include "client/net/data/arena/ReportList.h"
#include "client/net/data/arena/WorldPrizeRes.h"
#include "client/net/data/banghui/BangApplyRes.h"
#include "client/net/data/banghui/BangCaiquanResult.h"
#include "client/net/data/banghui/BangCaiquanStatus.h"
#include "client/net/data/banghui/BangContribRes.h"
#include "client/net/data/banghui/BangContribStatus.h"
#include "client/net/data/banghui/BangEvents.h"
#include "client/net/data/banghui/BangPrizes.h"
#include "client/net/data/banghui/BangRes.h"
#include "client/net/data/banghui/BangWarJoinStatus.h"
#include "client/net/data/banghui/BangWarLingStatus.h"
#include "client/net/data/banghui/BangWarMemberList.h"
#include "client/net/data/banghui/BangWarPrize.h"
#include "client/net/data/banghui/BangWarPrizeStatus.h"
#include "client/net/data/banghui/BangWarRankList.h"
#include "client/net/data/banghui/BanghuiDetail.h"
#include "client/net/data/banghui/BanghuiList.h"
#include "client/net/data/banghui/BanghuiMemberList.h"
#include "client/net/data/banghui/BanghuiOpenInfo.h"
#include "client/net/data/banghui/ChangeRankRes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace client::net::data {
namespace {

using engine::codec::Json;
using testing_fixtures::recordType;

TEST(ArenaRecordsTest, FixturesDecodeFieldByField) {
    testing_fixtures::checkFamilyFixture(
        "arena", {recordType<arena::ArenaPanel>("ArenaPanel"), recordType<arena::ArenaScore>("ArenaScore"),
                  recordType<arena::ArenaFightResult>("ArenaFightResult"), recordType<arena::ArenaPrize>("ArenaPrize"),
                  recordType<arena::ArenaChallenge>("ArenaChallenge"), recordType<arena::BuyYiZhiRes>("BuyYiZhiRes"),
                  recordType<arena::ReportList>("ReportList"), recordType<arena::Attributes>("Attributes"),
                  recordType<arena::WorldPrizeRes>("WorldPrizeRes")});
}

TEST(ArenaRecordsTest, CrossServerChallengeRule) {
    struct Case {
        double own;
        double row;
        bool challengeable;
    };
    // The table fits one rule: a row may be challenged if it is one to five places ahead, with
    // rank 0 taken as place 101. From 50 that allows 45 to 49 but neither 44 nor 50 itself. From 0
    // it allows 96 to 100, and from 103 a row of rank 0 counts as two places ahead.
    const Case cases[] = {{0, 95, false}, {0, 96, true},   {0, 100, true}, {0, 0, false},   {0, 101, false},
                          {50, 45, true}, {50, 44, false}, {50, 49, true}, {50, 50, false}, {103, 0, true}};
    for (const Case& c : cases) {
        // Only the rank is set on either side, so the decision cannot depend on other fields of
        // the panel or the row.
        arena::ArenaPanel panel;
        panel.rank = c.own;
        arena::ArenaRecord row;
        row.rank = c.row;
        EXPECT_EQ(panel.isChallengeable(row), c.challengeable) << c.own << " vs " << c.row;
    }
}

TEST(ArenaRecordsTest, RowsScoresAndBonuses) {
    const testing_fixtures::ReplyFixture fixture("arena");
    arena::ArenaPanel panel;
    ASSERT_TRUE(panel.fromObject(fixture.data("ArenaPanel_own")));
    const arena::ArenaRecord& top = panel.showPlayers.value()[0];
    EXPECT_EQ(top.headRoleId(0), 10000012);
    EXPECT_EQ(top.headRoleId(1), 10000003);
    // An index with no head gives 0 instead of reading past the heads received.
    EXPECT_EQ(top.headRoleId(2), 0);
    EXPECT_EQ(top.serverTag(), "[5区]");
    // Rows in the challenge list are not necessarily people; isPlayer tells them apart.
    EXPECT_FALSE(panel.challengePlayers.value()[0].isPlayer());

    arena::ArenaScore score;
    ASSERT_TRUE(score.fromObject(fixture.data("ArenaScore")));
    // The argument is the number of a prize. Prizes 2 and 3 are taken while 1 is not, so a higher
    // prize says nothing about the lower ones.
    EXPECT_TRUE(score.hasGainedPrize(2));
    EXPECT_TRUE(score.hasGainedPrize(3));
    EXPECT_FALSE(score.hasGainedPrize(1));

    // The text is cut at the colon: \"120:5\" gives 120 flat and 5 percent. Without a colon the
    // whole text is the flat part, and an absent text is accepted as well.
    const auto bonus = arena::Attributes::split(std::string("120:5"));
    EXPECT_EQ(bonus.flat, "120");
    EXPECT_EQ(bonus.percent, "5");
    EXPECT_EQ(arena::Attributes::split(std::string("30")).flat, "30");
    EXPECT_EQ(arena::Attributes::split(std::nullopt).percent, "");

    arena::BuyYiZhiRes refill;
    ASSERT_TRUE(refill.fromObject(fixture.data("BuyYiZhiRes")));
    EXPECT_FALSE(refill.canRefill());

    arena::ReportList reports;
    ASSERT_TRUE(reports.fromObject(fixture.data("ReportList")));
    EXPECT_EQ(reports.reports.value()[0].challenger.serverTag(), "[5区]");
    EXPECT_EQ(reports.reports.value()[0].defender.serverTag(), "");
}

TEST(GuildRecordsTest, FixturesDecodeFieldByField) {
    testing_fixtures::checkFamilyFixture(
        "guild",
        {recordType<banghui::BanghuiOpenInfo>("BanghuiOpenInfo"), recordType<banghui::BanghuiList>("BanghuiList"),
         recordType<banghui::BanghuiDetail>("BanghuiDetail"),
         recordType<banghui::BanghuiMemberList>("BanghuiMemberList"), recordType<banghui::BangApplyRes>("BangApplyRes"),
         recordType<banghui::BangRes>("BangRes"), recordType<banghui::ChangeRankRes>("ChangeRankRes"),
         recordType<banghui::BangContribStatus>("BangContribStatus"),
         recordType<banghui::BangContribRes>("BangContribRes"),
         recordType<banghui::BangCaiquanStatus>("BangCaiquanStatus"),
         recordType<banghui::BangCaiquanResult>("BangCaiquanResult"), recordType<banghui::BangEvents>("BangEvents"),
         recordType<banghui::BangWarJoinStatus>("BangWarJoinStatus"),
         recordType<banghui::BangWarLingStatus>("BangWarLingStatus"),
         recordType<banghui::BangWarPrizeStatus>("BangWarPrizeStatus"),
         recordType<banghui::BangWarPrize>("BangWarPrize"), recordType<banghui::BangWarRankList>("BangWarRankList"),
         recordType<banghui::BangWarMemberList>("BangWarMemberList"), recordType<banghui::BangPrizes>("BangPrizes")});
}

TEST(GuildRecordsTest, EventLinesAndAges) {
    struct Case {
        int type;
        int value;
        const char* text;
    };
    // The type picks the sentence and the value fills it in. For types 1, 2, 4 and 8 the value is
    // a number shown in the text. For type 7 it is the outcome instead: 0 gives a draw and 2 a
    // win.
    const Case cases[] = {{1, 50, "甲 建设了联盟，联盟经验增加50"},
                          {2, 10, "甲 建设了联盟，联盟经验增加10"},
                          {3, 0, "甲 报名了闯关"},
                          {4, 3, "甲 使用了3个参战令"},
                          {5, 0, "甲 加入了本联盟"},
                          {6, 0, "甲 退出了本联盟"},
                          {7, 0, "甲 在猜拳中和 乙 平局"},
                          {7, 2, "甲 在猜拳中赢了 乙 获得奖励"},
                          {7, -1, ""},
                          {8, 2, "盟主给 甲 分配了2个参战宝箱"},
                          {9, 1, ""}};
    for (const Case& c : cases) {
        banghui::BangEvent event;
        // Both names are set for each row although only the type 7 sentences mention the second
        // one, so a name in the wrong place would show up.
        event.memberName = "甲";
        event.otherName = "乙";
        event.type = c.type;
        event.value = c.value;
        EXPECT_EQ(event.text(), c.text) << c.type << "/" << c.value;
    }
    // Less than a minute reads as \"just now\" with no count of seconds. Above that the largest
    // whole unit is used and the remainder dropped, so 3599 is 59 minutes and 3600 is 1 hour.
    const std::pair<int, const char*> ages[] = {{0, "刚刚"},        {59, "刚刚"},      {60, "1分钟前"},
                                                {3599, "59分钟前"}, {3600, "1小时前"}, {86400, "1天前"}};
    for (const auto& [seconds, text] : ages) {
        banghui::BangEvent event;
        event.seconds = seconds;
        EXPECT_EQ(event.ageText(), text) << seconds;
    }
}

TEST(GuildRecordsTest, HubPrizesStandingsAndOrder) {
    const testing_fixtures::ReplyFixture fixture("guild");
    banghui::BanghuiOpenInfo hub;
    ASSERT_TRUE(hub.fromObject(fixture.data("BanghuiOpenInfo_hub")));
    EXPECT_TRUE(hub.inGuild());
    // This reply has no notice to show, so a fixed sentence stands in for it. Once a notice is
    // set, the text is the notice behind a fixed heading.
    EXPECT_EQ(hub.noticeText(), "盟主看起来很懒，什么公告也没有发！");
    hub.notice = "今晚开战";
    EXPECT_EQ(hub.noticeText(), "联盟公告：今晚开战");
    banghui::BanghuiOpenInfo none;
    ASSERT_TRUE(none.fromObject(fixture.data("BanghuiOpenInfo_none")));
    EXPECT_FALSE(none.inGuild());

    banghui::BanghuiList ranking;
    ASSERT_TRUE(ranking.fromObject(fixture.data("BanghuiList_ranking")));
    // This is fatal because the guild is dereferenced next. A list without an own guild gives
    // null, as the default-built one below shows.
    ASSERT_NE(ranking.ownGuild(), nullptr);
    EXPECT_EQ(ranking.ownGuild()->banghui_id, 5);
    EXPECT_EQ(banghui::BanghuiList().ownGuild(), nullptr);

    // The prize type is held within rows 0 to 4: 7 becomes 4, -2 becomes 0, and 3 stays as it is.
    // Only the first pair has to name its type; the others take theirs from it.
    for (const auto& [given, row] : {std::pair{7, 4}, {-2, 0}, {3, 3}}) {
        banghui::BangCaiquanResult result;
        result.prizeType = given;
        EXPECT_EQ(result.prizeRow(), row) << given;
    }
    EXPECT_EQ(banghui::BangCaiquanResult::throwName(3), "布");
    EXPECT_EQ(banghui::BanghuiMember::postName(0), "见习成员");
    EXPECT_EQ(banghui::BanghuiMember::postName(4), "普通成员");

    banghui::BangWarJoinStatus join;
    ASSERT_TRUE(join.fromObject(fixture.data("BangWarJoinStatus_noAttrs")));
    // The four bonuses must be readable even when the reply brought none, so a missing one is 0.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(join.attr(i), 0);
    // The same record is decoded again, now with two of the four values. Index 3 lies past them
    // and still reads as 0.
    ASSERT_TRUE(join.fromObject(Json::parse(R"({"attrs": [3, 1]})")));
    EXPECT_EQ(join.attr(0), 3);
    EXPECT_EQ(join.attr(3), 0);

    banghui::BangWarRankList standings;
    ASSERT_TRUE(standings.fromObject(fixture.data("BangWarRankList")));
    // The size is checked fatally because the next line reads the first element.
    ASSERT_EQ(standings.shownTop().size(), 1u);
    EXPECT_EQ(standings.shownTop()[0].bangName, "蓝鲸");

    banghui::BangWarMemberList war;
    ASSERT_TRUE(war.fromObject(fixture.data("BangWarMemberList")));
    EXPECT_EQ(war.members.value()[0].headRoleId(), 10000012);

    // Fields not set here keep their defaults, so the first member has level 0. The four differ in
    // at least one sorting key, which leaves no tie whose order std::sort would be free to choose.
    std::vector<banghui::BanghuiMember> members(4);
    members[0].last_login = 5;
    members[1].last_login = 9;
    members[2].last_login = 5;
    members[2].level = 30;
    members[3].last_login = 5;
    members[3].level = 30;
    members[3].rank = 1;
    members[2].rank = 4;
    // The larger last_login goes first, then the higher level, then the lower rank. That gives 9
    // in front, then the two of level 30 with rank 1 before rank 4, and the level 0 member last.
    // The comparison must stay a strict ordering, false for equal members, as std::sort requires.
    std::sort(members.begin(), members.end(), banghui::BanghuiMember::distributionBefore);
    EXPECT_EQ(members[0].last_login, 9);
    EXPECT_EQ(members[1].rank, 1);
    EXPECT_EQ(members[2].rank, 4);
    EXPECT_EQ(members[3].level, 0);
}

}  // namespace
}  // namespace client::net::data
