// The arena screens' own rules, as tables: who wears the winner's mark on a report, how a
// zone prefix and the cut share a name's characters, when a prize's button is enabled and
// what a tap on it sends or says, and the encouragement window's texts and money.
#include <gtest/gtest.h>

#include <cmath>

#include "client/net/data/arena/ArenaPanel.h"
#include "client/net/data/arena/ArenaScore.h"
#include "client/net/data/sns/PlayerSimpleInfo.h"
#include "client/ui/data/ArenaListRow.h"
#include "client/ui/data/ArenaPrizeRow.h"
#include "client/ui/displays/kuafu/JiLiPopWindow.h"
#include "client/ui/displays/kuafu/KuaFuPkView.h"
#include "client/ui/displays/kuafu/ZhanBaoView.h"
#include "client/ui/displays/pk/PkListView.h"
#include "client/ui/displays/pk/PkPrizeListView.h"
#include "engine/codec/Json.h"

namespace {

using client::ui::displays::kuafu::JiLiPopWindow;
using client::ui::displays::kuafu::KuaFuPkView;
using client::ui::displays::kuafu::ZhanBaoView;
using client::ui::displays::pk::PkPrizeListView;

// A panel without a rank or with one past any int shows a number, not undefined behaviour.
TEST(ArenaScreensTest, TheStatusLineShowsAnyRankAReplyGives) {
    using client::ui::displays::pk::PkListView;
    const struct {
        engine::codec::Json panel;
        const char* shown;
    } cases[] = {{{{"rank", 12}}, ">12<"},
                 {{{"score", 3}}, ">0<"},
                 {{{"rank", 1e300}}, ">2080374783<"},
                 {{{"rank", -1e300}}, ">-67108864<"},
                 {{{"rank", 4294967308.0}}, ">2080374783<"},
                 {{{"rank", "Infinity"}}, ">2080374783<"}};
    for (const auto& c : cases) {
        client::net::data::arena::ArenaPanel panel;
        ASSERT_TRUE(panel.fromObject(c.panel));
        EXPECT_NE(PkListView::statusText(panel.rank, 3).find(c.shown), std::string::npos) << c.panel.dump();
        EXPECT_NE(KuaFuPkView::statusText(panel.rank, 3).find(c.shown), std::string::npos) << c.panel.dump();
    }
}

TEST(ArenaScreensTest, TheWinnersMarkGoesByRankWithUnrankedSidesLast) {
    using W = ZhanBaoView::Winner;
    struct Case {
        int rank1, rank2;
        W mark;
    };
    for (const Case c : {Case{3, 7, W::CHALLENGER}, Case{7, 3, W::DEFENDER}, Case{5, 5, W::DEFENDER},
                         Case{0, 4, W::DEFENDER}, Case{4, 0, W::CHALLENGER}, Case{0, 0, W::CHALLENGER}})
        EXPECT_EQ(ZhanBaoView::winner(c.rank1, c.rank2), c.mark) << c.rank1 << " " << c.rank2;
}

TEST(ArenaScreensTest, ZonePrefixesTakeTheirShareOfANamesCharacters) {
    client::net::data::sns::PlayerSimpleInfo side;
    side.name = "一二三四五六七八九十";
    side.sid = 1003;
    EXPECT_EQ(ZhanBaoView::sideName(side), "[3区]一二三四五六");
    side.sid = 2000;
    EXPECT_EQ(ZhanBaoView::sideName(side), "一二三四五六七八九十") << "zone 0: no prefix";
    side.faces = "10000104,10000002";
    EXPECT_EQ(ZhanBaoView::firstFace(side), 10000104);
    side.faces = "";
    EXPECT_EQ(ZhanBaoView::firstFace(side), 0);

    client::ui::data::ArenaListRow row;
    row.name = "一二三四五六七八九十甲乙";
    struct Case {
        int serverid;
        std::size_t kept;
    };
    for (const Case c : {Case{1003, 10}, Case{1012, 9}, Case{1123, 8}}) {
        row.serverid = c.serverid;
        const std::string shown = KuaFuPkView::rowName(row);
        EXPECT_EQ(shown.substr(shown.find("</font>") + 7), row.name.substr(0, 3 * c.kept)) << c.serverid;
    }
    // Every row's text is cut to 43 characters, the name before it is escaped: a cut never
    // leaves half an entity, and a server's name is never markup.
    const std::string fifty = std::string(50, 'n');
    const std::string tag = "<font color='#FF0000'>[3区]</font>";  // 33 characters
    const struct {
        int serverid;
        std::string name, shown;
    } cuts[] = {
        {3000, fifty, std::string(43, 'n')},
        {3000, "<b>x</b>", "&lt;b>x&lt;/b>"},
        {1003, "<b>x</b>", tag + "&lt;b>x&lt;/b>"},
        {1003, "一二三四五六七八<b>", tag + "一二三四五六七八&lt;b"},
        {1003, "一二三四五六七八九&amp;", tag + "一二三四五六七八九&amp;"},
    };
    for (const auto& c : cuts) {
        row.serverid = c.serverid;
        row.name = c.name;
        EXPECT_EQ(KuaFuPkView::rowName(row), c.shown) << c.name;
    }
}

TEST(ArenaScreensTest, APrizesButtonFollowsTheLastRuleThatApplies) {
    client::net::data::arena::ArenaScore score;
    score.score = 300;
    score.rank = 50;
    score.kuafuScore = 99;
    struct Case {
        int needScore, reqRank;
        const char* type;
        bool enabled;
    };
    for (const Case c : {Case{300, 0, "jingji", true}, Case{500, 100, "jingji", true}, Case{500, 20, "jingji", false},
                         Case{0, 0, "jingji", true}, Case{100, 0, "kuafu", false}, Case{99, 0, "kuafu", true}}) {
        client::ui::data::ArenaPrizeRow row;
        row.needScore = c.needScore;
        row.reqRank = c.reqRank;
        row.type = c.type;
        EXPECT_EQ(PkPrizeListView::enabledFor(row, score), c.enabled)
            << c.needScore << " " << c.reqRank << " " << c.type;
    }
    // A score that came without a rank meets no rank rule.
    client::net::data::arena::ArenaScore unranked;
    ASSERT_TRUE(unranked.fromObject(engine::codec::Json{{"score", 300}}));
    client::ui::data::ArenaPrizeRow row;
    row.reqRank = 100;
    EXPECT_FALSE(PkPrizeListView::enabledFor(row, unranked));
}

TEST(ArenaScreensTest, TheEncouragementWindowsTextsAndMoney) {
    EXPECT_EQ(JiLiPopWindow::bonusText(std::string("3:15")), "+3      15%");
    EXPECT_EQ(JiLiPopWindow::leftText(5400), "剩余时间：1小时30分钟");
    EXPECT_EQ(JiLiPopWindow::leftText(5400 - 61), "剩余时间：1小时28分钟");
    EXPECT_EQ(JiLiPopWindow::leftText(59), "剩余时间：0小时0分钟");
    EXPECT_EQ(JiLiPopWindow::leftText(0), "剩余时间0分钟");
    EXPECT_EQ(JiLiPopWindow::leftText(90000), "剩余时间：25小时0分钟") << "hours are not capped";
    // Exactly 10000 silver reads as a number when the window opens, as "1万" from a stat push.
    EXPECT_EQ(JiLiPopWindow::silverText(10000, 10000), "10000");
    EXPECT_EQ(JiLiPopWindow::silverText(10000, 9999), "1万");
    EXPECT_EQ(JiLiPopWindow::silverText(2500000, 10000), "250万");
}

}  // namespace
