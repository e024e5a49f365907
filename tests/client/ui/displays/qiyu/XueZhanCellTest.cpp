// The blood battle's views by their rules: the index's lines, the gate's skip rule and header,
// the node-buff offers by anchors, the node prize by its margin, and the ranking's rows and
// opening board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/net/data/battle/BattleGateInfo.h"
#include "client/net/data/battle/BattleNodeBuff.h"
#include "client/net/data/battle/BattleNodePrize.h"
#include "client/ui/displays/pop/XueZhanRankWindow.h"
#include "client/ui/displays/pop/XueZhanResultCell.h"
#include "client/ui/displays/qiyu/XueZhanIndexCell.h"
#include "client/ui/displays/qiyu/XueZhanPrizeCell_IOS.h"
#include "client/ui/displays/qiyu/XueZhanSelectedPropCell2_IOS.h"
#include "client/ui/displays/qiyu/XueZhanSelectedPropCell_IOS.h"
#include "client/ui/displays/qiyu/XueZhanTeamCell_IOS.h"

namespace {

using namespace client::ui::displays;
namespace battle = client::net::data::battle;

// The first title number is the runs made and the second what is left of three, so 2 gives 1. The
// predicted rank prints as a figure up to 20, and 21 is the first value to turn into words, so
// both sides of that limit are checked.
TEST(XueZhanIndexTexts, RunsLeftAndThePredictedRankPastTwentyInWords) {
    EXPECT_EQ(qiyu::XueZhanIndexCell::titleText(2),
              "已闯关 <font color='#ff0000'>2</font> 场  剩 <font color='#ff0000'>1</font> 场机会");
    EXPECT_EQ(qiyu::XueZhanIndexCell::infoText(7, 30, 20),
              "今日单场最多：闯关<font color='#ff0000'>7</font>    拥有:<font color='#ff0000'>30</font>\n"
              "进入排行榜有额外奖励\n预测今日排名：<font color='#ff0000'>20</font>");
    EXPECT_NE(qiyu::XueZhanIndexCell::infoText(7, 30, 21).find("20开外"), std::string::npos);
}

// The rule amounts to historyStars / 9 > currGates in whole numbers. With 17 stars the quotient is
// 1, so gate 0 can be skipped and gate 1 cannot; with 27 it is 3, so the third gate (currGates 2)
// can and the fourth cannot.
TEST(XueZhanGateSkipRule, EveryNineHistoricAnchorsCoverOneMoreGateFromTheFirst) {
    struct Case {
        int historyStars;
        int currGates;
        bool skippable;
    };
    for (const Case& c : {Case{8, 0, false}, Case{17, 0, true}, Case{17, 1, false}, Case{27, 2, true},
                          Case{27, 3, false}, Case{0, 0, false}}) {
        battle::BattleGateInfo gate;
        gate.historyStars = c.historyStars;
        gate.currGates = c.currGates;
        // A full list of three keeps the opponent count out of the way, so canSkip and the header
        // depend on the stars and gates alone.
        gate.npclist.assign(std::vector<battle::BattleNpcInfo>(3));
        EXPECT_EQ(gate.canSkip(), c.skippable) << c.historyStars << "/" << c.currGates;
        const std::string header = qiyu::XueZhanTeamCell_IOS::headerText(gate);
        EXPECT_EQ(header.find("本次闯关可以跳过") != std::string::npos, c.skippable) << header;
        // Without three opponents nothing is fought, and no skip line shows.
        gate.npclist.assign(std::vector<battle::BattleNpcInfo>(2));
        EXPECT_EQ(qiyu::XueZhanTeamCell_IOS::headerText(gate).find("本次闯关可以跳过"), std::string::npos);
    }
}

// The offers cost 3, 15 and 30 anchors. Totals of 2, 14 and 29 sit one below a price and must
// leave that offer disabled, while the exact price is enough to enable it.
TEST(XueZhanNodeBuffOffers, TheAnchorsLeftEnableTheOffersTheyPayFor) {
    struct Case {
        int remain;
        std::vector<bool> enabled;
    };
    for (const Case& c : {Case{2, {false, false, false}}, Case{3, {true, false, false}}, Case{14, {true, false, false}},
                          Case{15, {true, true, false}}, Case{29, {true, true, false}}, Case{30, {true, true, true}},
                          Case{45, {true, true, true}}}) {
        battle::BattleNodeBuff buff;
        buff.starsRemain = c.remain;
        std::vector<bool> enabled;
        for (int offer = 0; offer < 3; ++offer) enabled.push_back(buff.canBuy(offer));
        EXPECT_EQ(enabled, c.enabled) << c.remain;
    }
    using View = qiyu::XueZhanSelectedPropCell2_IOS;
    EXPECT_EQ(View::pictureOf("hp"), "big_xue");
    EXPECT_EQ(View::pictureOf("atk"), "big_gong");
    EXPECT_EQ(View::pictureOf("mp"), "big_cha");
    EXPECT_EQ(View::pictureOf("def"), "big_fang");
    // An unknown property yields an empty picture name instead of a failure.
    EXPECT_EQ(View::pictureOf("luck"), "");
    // Positions in WORDS matter as well as contents: hp has to stay at index 0 and mp at index 3.
    // EXPECT_STREQ compares the characters, not the pointers.
    EXPECT_STREQ(qiyu::XueZhanSelectedPropCell_IOS::WORDS[0], "hp");
    EXPECT_STREQ(qiyu::XueZhanSelectedPropCell_IOS::WORDS[3], "mp");
    EXPECT_EQ(qiyu::XueZhanSelectedPropCell_IOS::tipText(12, 5),
              "您昨天单场作战最高得星 <font color='#ff0000'>12</font>，\n可提前为一项属性加成 <font "
              "color='#ff0000'>5%</font>");
}

TEST(XueZhanNodePrize, TheStretchAndTheMarginDecideTheHeadingAndTheItemsListGoldSilverThenItems) {
    using View = qiyu::XueZhanPrizeCell_IOS;
    // The first argument is the last gate of a five-gate stretch, so the stretch starts four gates
    // earlier: 5 reads 1-5 and 10 reads 6-10.
    EXPECT_EQ(View::stretchText(5, 9), "<font color='#ff0000'>1-5关</font>得船锚数:<font color='#ff0000'>9</font>");
    // The cut is counted in bytes: 22 for the font tag, 4 for 6-10 and 3 for the one UTF-8
    // character after it, 29 in all. Another length could split that character.
    EXPECT_EQ(View::stretchText(10, 3).substr(0, 29), "<font color='#ff0000'>6-10关");
    // Equalling the best does not count as beating it and shows the best itself, 10. Beating it
    // shows the margin, 11 - 10 = 1.
    EXPECT_EQ(View::headingText(10, 10), "未超出今天最佳成绩<font color='#000000'>10船锚</font>，无缘奖励");
    EXPECT_EQ(View::headingText(11, 10), "超出今天最佳成绩<font color='#000000'>1船锚</font>，获得");

    battle::BattleNodePrize prize;
    prize.yinbi = 500;
    prize.items.assign({battle::BattlePrizeItem(), battle::BattlePrizeItem()});
    prize.items.at(0)->itemid = 25070001;
    prize.items.at(0)->quantity = 2;
    prize.items.at(1)->itemid = 24000003;
    prize.items.at(1)->quantity = 1;
    std::vector<std::pair<int, int>> shown;
    for (const auto& item : View::shownItems(prize)) shown.emplace_back(item.itemid, item.quantity);
    // Money has no item id of its own, so silver is listed under -2 and gold under -1. Gold is
    // still zero here and gets no entry.
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{-2, 500}, {25070001, 2}, {24000003, 1}}));
    prize.yuanbao = 20;
    EXPECT_EQ(View::shownItems(prize).front().itemid, -1) << "gold first";
    EXPECT_TRUE(View::shownItems(battle::BattleNodePrize()).empty());
}

// For these limits the opening size is the limit held between 5 and 8: 3 is raised to 5 and 10 is
// lowered to 8.
TEST(XueZhanRanking, TheBoardOpensOnTheLineUpSizeAndARowReadsItsRun) {
    for (const auto& [limit, size] : std::vector<std::pair<int, int>>{{3, 5}, {5, 5}, {7, 7}, {8, 8}, {10, 8}})
        EXPECT_EQ(pop::XueZhanRankWindow::openingSize(limit), size) << limit;
    battle::BattleRecord player;
    player.gates = 12;
    player.stars = 40;
    player.paihangCount = 3;
    // The two lines of a row are parted by a carriage return, not a newline, and the comparison is
    // exact.
    EXPECT_EQ(pop::XueZhanRankWindow::rowLines(player), "闯关：12   得船锚：40\r连续进榜3天");
    EXPECT_EQ(pop::XueZhanResultCell::gatesLine(0), "本次战斗结束，您的船员们闯过了0关");
}

}  // namespace
