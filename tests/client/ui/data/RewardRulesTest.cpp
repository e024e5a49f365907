// The rules of the reward and sign-in screens as tables: the lottery's stops and step timings,
// a run of the lottery on the manual clock to its result window and a draw refused off the
// ring, the titles' bonus texts, frames, conditions and dates, the titles grid, the month
// calendar's places, colours and re-sign costs, the seven-day rows, and the month state whose
// embedded texts are damaged.
#include <algorithm>
#include <cmath>
#include <fstream>

#include "../UiFixture.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/idea/activity/monthsign/MonthSignData.h"
#include "client/idea/activity/monthsign/MonthSignWindow.h"
#include "client/net/data/huodong/lt/LTHuodongData.h"
#include "client/net/data/huodong/lt/LTHuodongGainRes.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/ChengHaoManager.h"
#include "client/ui/data/RewardDataManager.h"
#include "client/common/dat/DatTool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/chengjiu/ChengJiuInfo.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/VJBaseControl.h"
#include "engine/codec/TableFile.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/chenghao/ChengHaoCell.h"
#include "client/ui/displays/chenghao/ChengHaoInfoWindow.h"
#include "client/ui/displays/chenghao/ChengHaoUpGrade.h"
#include "client/ui/displays/qiandao/QianDaoListRender.h"
#include "client/ui/displays/reward/ChouJiangCell.h"
#include "client/ui/displays/reward/RewardCell.h"
#include "client/ui/displays/reward/RewardElementRender.h"
#include "client/ui/displays/team/ChengHaoCellRender.h"
#include "support/LocalTime.h"

namespace {

using client::idea::activity::monthsign::MonthSignData;
using client::idea::activity::monthsign::MonthSignWindow;
using client::net::data::huodong::lt::LTHuodongData;
using client::net::data::huodong::lt::LTHuodongGainRes;
using client::net::data::huodong::lt::LTHuodongPrizes;
using client::ui::data::crew::ChengHaoInfo;
using client::ui::displays::chenghao::ChengHaoCell;
using client::ui::displays::chenghao::ChengHaoInfoWindow;
using client::ui::displays::reward::ChouJiangCell;
using client::ui::displays::reward::RewardCell;
using client::ui::displays::reward::RewardElementRender;
using Json = engine::codec::Json;
using client::common::dat::DatTool;
using client::game::dataCenter::ClientDataType;

// The ring is a three by three grid without its middle, numbered in reading order, and the light
// walks it clockwise as 0, 1, 2, 4, 7, 6, 5, 3. Index 3 is therefore seven steps on: the run is 24
// + 7 = 31 steps long, 31 % 8 is 7, and the walk's place 7 is cell 3.
TEST(RewardRulesTest, TheLotteryStopsOnTheAwardedCellAfterThreeLaps) {
    struct Case {
        int index, total, place;
    };
    // The awarded entry's place in reading order is its index; the walk goes clockwise.
    for (const Case c : {Case{0, 24, 0}, Case{1, 25, 1}, Case{2, 26, 2}, Case{3, 31, 3}, Case{4, 27, 4}, Case{5, 30, 5},
                         Case{6, 29, 6}, Case{7, 28, 7}}) {
        const auto offset = ChouJiangCell::ringOffset(c.index);
        // The optional must hold a value before it is dereferenced below, so a failed lookup ends
        // the test.
        ASSERT_TRUE(offset) << c.index;
        EXPECT_EQ(ChouJiangCell::RING * ChouJiangCell::LAPS + *offset, c.total) << c.index;
        EXPECT_EQ(ChouJiangCell::WALK[std::size_t(c.total % 8)], c.place) << c.index;
    }
    // Indexes just outside the eight places give no offset, which is what lets a page refuse such
    // a draw.
    EXPECT_FALSE(ChouJiangCell::ringOffset(-1));
    EXPECT_FALSE(ChouJiangCell::ringOffset(8));
    struct Step {
        int step, total, ticks;
    };
    // The run starts slowly, speeds up and slows down again. Steps 0 to 2 take three ticks, 3 to 7
    // take two and the middle takes one. The end is counted back from the total: seven to four
    // steps before it take two ticks, the last three and the stop itself take three. So step 24
    // takes three ticks in a run of 24 but two in a run of 31.
    for (const Step s : {Step{0, 24, 3}, Step{2, 24, 3}, Step{3, 24, 2}, Step{7, 24, 2}, Step{8, 24, 1},
                         Step{16, 24, 1}, Step{17, 24, 2}, Step{20, 24, 2}, Step{21, 24, 3}, Step{24, 24, 3},
                         Step{23, 31, 1}, Step{24, 31, 2}, Step{28, 31, 3}})
        EXPECT_EQ(ChouJiangCell::ticksPerStep(s.step, s.total), s.ticks) << s.step << "/" << s.total;
    // The whole run: T + 1 placements, the first on tick 3 and the last on tick T + 24.
    for (int total : {24, 31}) {
        // The first eight steps cost 3 * 3 + 5 * 2 = 19 ticks and the last eight 4 * 2 + 4 * 3 =
        // 20. The total - 15 steps between cost one each, which adds up to total + 24.
        int ticks = 0;
        for (int step = 0; step <= total; ++step) ticks += ChouJiangCell::ticksPerStep(step, total);
        EXPECT_EQ(ticks, total + 24) << total;
    }
}

TEST(RewardRulesTest, EntriesShowTheirTakesLeftAndTheirButtonByState) {
    LTHuodongPrizes entry;
    entry.prizeType = "prize";
    entry.canGainNum = 3;
    EXPECT_EQ(RewardElementRender::takesLeftText(entry), "可领<font color='#ff0000'>3</font>次");
    entry.prizeType = "exchange";
    EXPECT_EQ(RewardElementRender::takesLeftText(entry), "可兑换<font color='#ff0000'>3</font>次");
    // The count is shown for more than one take, so a single remaining take leaves the text empty.
    entry.canGainNum = 1;
    EXPECT_EQ(RewardElementRender::takesLeftText(entry), "");
    struct Case {
        const char* type;
        int state;
        bool enabled;
    };
    // For a prize, states 0 and 2 disable the button, and an unlisted state such as 5 leaves it
    // enabled. An entry of another type ignores the state.
    for (const Case c :
         {Case{"prize", 0, false}, Case{"prize", 1, true}, Case{"prize", 2, false}, Case{"prize", 5, true},
          Case{"exchange", 2, false}, Case{"other", 0, true}, Case{"other", 2, true}}) {
        entry.prizeType = c.type;
        entry.state = c.state;
        EXPECT_EQ(RewardElementRender::buttonEnabled(entry), c.enabled) << c.type << " " << c.state;
    }
    // One unit of each size is added up, so a wrong divisor or a lost remainder would show in the
    // text.
    EXPECT_EQ(RewardCell::countdownText(86400 + 3600 + 60 + 1),
              "活动倒计时：<font color='#ff0000'>1天1小时1分钟1秒</font>");
    EXPECT_EQ(RewardCell::countdownText(0), "活动倒计时：<font color='#ff0000'>已到期</font>");
}

TEST(RewardRulesTest, TitleBonusFramesConditionsAndDates) {
    // The bonus is the rate times the level. A rate below 1 is shown as a percentage, 0.05 * 3 as
    // 15%, and a larger one as a plain number, 20 * 3 as 60.
    EXPECT_EQ(ChengHaoInfo::bonusText(0.05, 3), "15%");
    EXPECT_EQ(ChengHaoInfo::bonusText(20, 3), "60");
    // The product 0.07 * 3 is not exactly 0.21 in binary floating point, so the text has to be
    // rounded before it is printed.
    EXPECT_EQ(ChengHaoInfo::bonusText(0.07, 3), "21%") << "no binary residue";
    ChengHaoInfo info;
    struct Frame {
        int id;
        const char* type;
        int level, frame;
    };
    // Levels 0, 1, 2 and 6 give the frame 6 - level, so level 2 gives 4. Past that the rule
    // changes, as level 8 gives 1, and title 1011 gets frame 0 at level 1, where 1010 gets 5.
    for (const Frame f : {Frame{1003, "WITH_WORLDBOSS", 2, 4}, Frame{101, "QUEST", 2, 4}, Frame{101, "QUEST", 6, 0},
                          Frame{101, "QUEST", 8, 1}, Frame{101, "QUEST", 0, 6}, Frame{1, "QUEST", 1, 5},
                          Frame{1010, "LASTHIT", 1, 5}, Frame{1011, "WITH_RENJIEWAR", 1, 0}}) {
        info.id = f.id;
        info.type = f.type;
        info.level = f.level;
        EXPECT_EQ(ChengHaoCell::frameOf(info), f.frame) << f.id << " " << f.level;
    }
    // Some titles share a picture, so 1004 shows that of 1001. The icon name is left as it is when
    // the id changes to 1009, and the answer still becomes 1007: for these titles the id decides.
    info.id = 1004;
    info.iconName = "ChengJiu_1004_icon";
    EXPECT_EQ(ChengHaoCell::pictureOf(info), "ChengJiu_1001_icon");
    info.id = 1009;
    EXPECT_EQ(ChengHaoCell::pictureOf(info), "ChengJiu_1007_icon");

    struct Condition {
        const char* type;
        const char* requirement;
        const char* text;
    };
    // The requirement is read by type. For WITH_RENJIEWAR 8 is shown as the band 6-20 and 3 as
    // itself, QUEST 99 has no stage to name and leaves the bare verb, and an unlisted type gives
    // an empty text.
    for (const Condition c :
         {Condition{"VIP", "3", "等级达到3级"}, Condition{"PK", "100", "竞技历史最高排名达到100名"},
          Condition{"WITH_RENJIEWAR", "8", "血战到底排行达到6-20名"},
          Condition{"WITH_RENJIEWAR", "3", "血战到底排行达到3名"}, Condition{"LASTHIT", "1", "海怪来袭最终击杀者"},
          Condition{"QUEST", "99", "通关"}, Condition{"QUEST", "5", "通关珊瑚礁-巨钳蟹王"}, Condition{"NEW", "1", ""}})
        EXPECT_EQ(ChengHaoInfoWindow::conditionText(c.type, c.requirement), c.text) << c.type << " " << c.requirement;
    // Both calls work out 0.05 * 2 = 0.1; the VIP type shows it as a percentage and the PK type as
    // a number.
    EXPECT_EQ(ChengHaoInfoWindow::nextMorale("VIP", 0.05, 2), "+10%");
    EXPECT_EQ(ChengHaoInfoWindow::nextMorale("PK", 0.05, 2), "+0.1") << "by type, not by the size of the rate";

    // The moment is built from local time, so the expected text holds in whatever zone the test
    // runs. Month, day, hour and minute are printed without leading zeros.
    const double fifthOfMarch = double(testsupport::localMs(2014, 3, 5, 9, 7));
    EXPECT_EQ(ChengHaoInfoWindow::dateText(fifthOfMarch), "2014/3/5 9:7");

    // Clearing the title also resets the level to 0, meaning not held, as well as the id and icon
    // set above.
    info = {};
    info.type = "PK";
    info.levelNeed = {{"1", 500}, {"2", 100}};
    info.desc = "说明";
    auto lines = ChengHaoInfoWindow::lines(info, 0.05);
    EXPECT_EQ(lines.timeValue, "永久");
    EXPECT_EQ(lines.condition, "竞技历史最高排名达到500名") << "not held: the condition of level 1";
    // Level 2 is the last one in levelNeed, so there is no next condition to show, and the morale
    // is worked out for level 2 itself: 0.05 * 2 = 0.1.
    info.level = 2;
    lines = ChengHaoInfoWindow::lines(info, 0.05);
    EXPECT_EQ(lines.condition, "成就已达到最高等级");
    EXPECT_EQ(lines.morale, "+0.1") << "the morale of the highest level";
    // The flag is a text, not a number. With no time left set, a limited title shows when it was
    // gained, taken from lastUpdateTime.
    info.isTimeLimit = "1";
    info.lastUpdateTime = fifthOfMarch;
    lines = ChengHaoInfoWindow::lines(info, 0.05);
    EXPECT_EQ(lines.timeLabel, "获得时间");
    EXPECT_EQ(lines.timeValue, "2014/3/5 9:7");
    EXPECT_EQ(lines.condition, "竞技历史最高排名达到100名") << "a time-limited title keeps its last level's text";
    // Once some time is left, the label changes from the moment of gaining to the remaining
    // validity.
    info.left = 5000;
    EXPECT_EQ(ChengHaoInfoWindow::lines(info, 0.05).timeLabel, "时效");
    // Some titles have a name built in, and an id without one gives an empty text.
    EXPECT_EQ(ChengHaoInfoWindow::fixedName(1002), "无人敢挡");
    EXPECT_EQ(ChengHaoInfoWindow::fixedName(1011), "");

    // Seventeen 100-wide cells: five columns 11 apart, in rows of 5, 5, 5 and 2.
    using client::ui::displays::team::ChengHaoCellRender;
    // A column starts after one gap more than its number, at (column + 1) * 11 + column * 100,
    // while rows are 111 apart with no gap above the first. Cell 16 is in row 3 and column 1, so
    // it sits at 122, 333.
    const auto first = ChengHaoCellRender::cellBox(0, 100);
    EXPECT_FLOAT_EQ(first.x, 11);
    EXPECT_FLOAT_EQ(first.y, 0);
    EXPECT_FLOAT_EQ(ChengHaoCellRender::cellBox(4, 100).x, 5 * 11 + 4 * 100);
    EXPECT_FLOAT_EQ(ChengHaoCellRender::cellBox(5, 100).y, 111);
    EXPECT_FLOAT_EQ(ChengHaoCellRender::cellBox(16, 100).y, 3 * 111);
    EXPECT_FLOAT_EQ(ChengHaoCellRender::cellBox(16, 100).x, 2 * 11 + 100);
}

TEST(RewardRulesTest, TheMonthCalendarsPlacesColoursCostsAndDamagedTexts) {
    struct Place {
        int day;
        float x, y;
    };
    // Days fill rows of five from the corner 13, 5, with 94 between columns and 64 between rows.
    // Day 6 starts the second row at 5 + 64 = 69, and day 31, with thirty days before it, starts
    // the seventh.
    for (const Place p : {Place{1, 13, 5}, Place{5, 13 + 4 * 94, 5}, Place{6, 13, 69}, Place{31, 13, 5 + 6 * 64}}) {
        const auto at = MonthSignWindow::dayPlace(p.day);
        EXPECT_FLOAT_EQ(at.x, p.x) << p.day;
        EXPECT_FLOAT_EQ(at.y, p.y) << p.day;
    }
    struct Cost {
        int pdaynum, gold;
    };
    // The argument counts the re-signs already made. Seven are free, so 6 still costs nothing, and
    // from then on each costs 40 more than the one before: 40 * (n - 6), or 120 for 9.
    for (const Cost c : {Cost{0, 0}, Cost{6, 0}, Cost{7, 40}, Cost{8, 80}, Cost{9, 120}})
        EXPECT_EQ(MonthSignWindow::resignCost(c.pdaynum), c.gold) << c.pdaynum;
    // The second argument is today, and equality has a colour of its own.
    EXPECT_EQ(MonthSignWindow::dayColour(3, 5), MonthSignWindow::COLOR_PAST);
    EXPECT_EQ(MonthSignWindow::dayColour(5, 5), MonthSignWindow::COLOR_PRESENT);
    EXPECT_EQ(MonthSignWindow::dayColour(6, 5), MonthSignWindow::COLOR_FUTURE);
    EXPECT_FLOAT_EQ(MonthSignWindow::tierX(0, 500), 50);
    // At a width of 500 the tiers are 100 apart and start at 50, so tier 3 sits at 350.
    EXPECT_FLOAT_EQ(MonthSignWindow::tierX(3, 500), 50 + 3 * 100);
    EXPECT_EQ(MonthSignWindow::countsText(3, 1),
              "您已累计签到3天,本月已补签1次.(可免费补签7次,之后每次补签消耗40元宝*次数.)");

    MonthSignData data;
    // The two fields arrive as texts that themselves hold JSON, so they are parsed a second time
    // when the days or tiers are asked for.
    data.fromObject({{"info", "{\"1\":1,\"2\":0}"}, {"reward", "{\"7\":1}"}});
    EXPECT_EQ(data.signedDays(), (Json{{"1", 1}, {"2", 0}}));
    EXPECT_EQ(data.claimedTiers(), (Json{{"7", 1}}));
    // The samples cover a cut-off text, valid JSON that is not an object, an empty text and one
    // that is no JSON. Each must give an empty object and not throw. As the same record is decoded
    // again, the days read above must not linger either.
    for (const char* damaged : {"{\"1\":", "[1,2]", "null", "", "七"}) {
        data.fromObject({{"info", damaged}, {"reward", damaged}});
        EXPECT_EQ(data.signedDays(), Json::object()) << damaged;
        EXPECT_EQ(data.claimedTiers(), Json::object()) << damaged;
    }
    data = MonthSignData();
    EXPECT_EQ(data.signedDays(), Json::object()) << "no text at all";
}

TEST(RewardRulesTest, SevenDayRowsPictureTheirStatusAndConvertTheCurrencies) {
    using client::ui::displays::qiandao::QianDaoListRender;
    EXPECT_STREQ(QianDaoListRender::statusImage(0), "btn_get_disabled");
    EXPECT_STREQ(QianDaoListRender::statusImage(1), "btn_get");
    EXPECT_STREQ(QianDaoListRender::statusImage(2), "lingqu");
    // A status outside 0 to 2 falls back to the disabled picture, so an unexpected value offers
    // nothing to take.
    EXPECT_STREQ(QianDaoListRender::statusImage(7), "btn_get_disabled");
    // The currency ids -1 and 3 are mapped to the -3 and -2 the cells use. An id already in that
    // form, or one of an ordinary item, passes through unchanged.
    EXPECT_EQ(QianDaoListRender::cellId(-1), -3);
    EXPECT_EQ(QianDaoListRender::cellId(3), -2);
    EXPECT_EQ(QianDaoListRender::cellId(-2), -2);
    EXPECT_EQ(QianDaoListRender::cellId(24000001), 24000001);
}

// The lottery page on a stage, run by the shared ticker on the manual clock.
class LotteryRunTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The atlases have to exist before the page is built, as the cell looks up its pictures by
        // name.
        writeAtlas("ui3_reward_page", {"bg", "choujiang_btn_up", "choujiang_btn_down", "choujiang_btn_disable"});
        writeSharedAtlases();
        client::ui::data::RewardDataManager::pageHeight = 760;
        auto activity = std::make_shared<LTHuodongData>();
        Json ring = Json::array();
        // Eight entries, one for each place of the ring; their ids differ from those in the answer
        // that draw() builds.
        for (int id : {-1, -2, 24000001, 24000002, 25000001, 27010001, 24000003, 23000001})
            ring.push_back({{"itemId", id}, {"num", 2}});
        activity->fromObject(
            {{"id", 3},
             {"remainTime", 0},
             {"msg", Json::array({"一", "二"})},
             {"prizes", Json::array({{{"index", 0}, {"prizeType", "random"}, {"canGainNum", 2}, {"prize", ring}}})}});
        // The stage takes ownership of the cell, and the fixture keeps a plain pointer to it for
        // the tests.
        auto& shown = stage->addChild(std::make_unique<ChouJiangCell>(activity, nullptr, true));
        cell = &shown;
        shown.createUIWidthData();
        turns(2);
    }
    // Entry i carries the quantity i + 1, so the number in the result window tells which entry was
    // taken. The index goes in unchecked, which lets a test ask for a place off the ring.
    std::shared_ptr<LTHuodongGainRes> draw(int index) {
        auto answer = std::make_shared<LTHuodongGainRes>();
        Json ring = Json::array();
        for (int i = 0; i < 8; ++i) ring.push_back({{"itemId", 24000001}, {"num", i + 1}});
        answer->fromObject({{"id", 3}, {"index", index}, {"prizes", ring}});
        return answer;
    }
    static client::ui::displays::bag::LiBaoInfoWindow* received() {
        return client::ui::components::KLPopUpManager::getPopUpByClassName<
            client::ui::displays::bag::LiBaoInfoWindow>();
    }
    // Borrowed from the stage and valid as long as the cell stays on it.
    ChouJiangCell* cell = nullptr;
};

TEST_F(LotteryRunTest, ARunStopsOnTheAwardedCellAndTheResultShowsASecondLater) {
    cell->onRewardGain(draw(3));
    EXPECT_EQ(cell->phase(), ChouJiangCell::Phase::SPINNING);
    // The gain call itself counts as the first tick, so this is the second and the next one is the
    // third.
    ticks(1);
    EXPECT_FALSE(cell->highlightPlace()) << "the first placement comes on the third tick";
    ticks(1);
    EXPECT_EQ(cell->highlightPlace(), 0);
    // T = 31: the last placement on tick 55, counting the immediate call as the first.
    ticks(55 - 3 - 1);
    EXPECT_EQ(cell->phase(), ChouJiangCell::Phase::SPINNING);
    ticks(1);
    EXPECT_EQ(cell->phase(), ChouJiangCell::Phase::RESULT_PENDING);
    EXPECT_EQ(cell->highlightPlace(), 3) << "the middle-left cell";
    EXPECT_EQ(received(), nullptr);
    // The result waits on a timer and not on the ticker's steps; seventy turns carry the clock
    // past it.
    turns(70);
    ASSERT_NE(received(), nullptr);
    ASSERT_EQ(received()->items().size(), 1u);
    // Index 3 is the entry with quantity 3 + 1 = 4. The light has also gone out and the button
    // works again, so another draw can start.
    EXPECT_EQ(received()->items()[0].quantity, 4) << "the entry at the awarded index";
    EXPECT_EQ(cell->phase(), ChouJiangCell::Phase::IDLE);
    EXPECT_FALSE(cell->highlightPlace());
    EXPECT_TRUE(cell->startButton()->isEnabled());
}

// Messages longer than their box move up a whole line at a time: the box shows whole lines
// only, never one cut at its foot, from the first to the last.
TEST_F(LotteryRunTest, LongMessagesScrollByWholeLinesAndNoneIsCutAtTheFoot) {
    // Works on a copy, so the record the cell is showing stays as it was until the update is
    // handed over.
    auto activity = std::make_shared<LTHuodongData>(*cell->data());
    activity->fromObject({{"msg", Json::array({"一", "二", "三", "四", "五", "六", "七", "八"})}});
    cell->onRewardUpdate(activity);
    const engine::display::TextField* text = cell->messageText();
    ASSERT_NE(text, nullptr);
    // Each message must take exactly one line, since the line height below is the text height
    // divided by eight.
    ASSERT_EQ(text->numLines(), 8);
    const auto* clip = text->parent();
    ASSERT_TRUE(clip && clip->clipRect());
    const float line = text->textBounds().height / 8;
    // Compares with the nearest whole multiple within a hundredth of a line, which absorbs
    // rounding and also works for the negative positions of a text that has moved up.
    const auto whole = [line](float v) { return std::abs(v / line - std::round(v / line)) < 0.01f; };
    EXPECT_TRUE(whole(clip->clipRect()->height)) << clip->clipRect()->height << " for lines of " << line;
    float lowest = 0;
    for (int step = 0; step < 8; ++step) {
        ticks(30);
        // The turns let the movement come to rest before the position is checked; halfway through
        // it would not be a whole line.
        turns(70);
        EXPECT_TRUE(whole(text->y())) << "after move " << step << ": " << text->y();
        lowest = std::min(lowest, text->y());
    }
    // A text that stayed at 0 would pass each check above, so this one shows that the scrolling
    // took place.
    EXPECT_LT(lowest, 0) << "the messages moved";
}

TEST_F(LotteryRunTest, ADrawOffTheRingIsRefusedWithNoRunAndNoWindow) {
    // The ring ends at 7, so 8 is the first index past it. The refusal leaves the page idle at
    // once, with no run to abandon.
    cell->onRewardGain(draw(8));
    EXPECT_EQ(cell->phase(), ChouJiangCell::Phase::IDLE);
    // Eighty ticks are more than the 55 of the longest run, and the turns outlast the wait for the
    // result, so a late start or window would be seen.
    ticks(80);
    turns(70);
    EXPECT_FALSE(cell->highlightPlace());
    EXPECT_EQ(received(), nullptr);
    cell->onRewardGain(draw(-1));
    EXPECT_EQ(cell->phase(), ChouJiangCell::Phase::IDLE);
}

}  // namespace

// A title push as the achievement listener hands it on: the stored line-up record patched or
// extended and delivered again, and the level-up notice shown at once or after the current
// window by the title's id.
class TitlePushTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Eighteen titles get a row each with a name ending in the id, by which a notice is later
        // matched to its push.
        Json rows = Json::object();
        for (int id :
             {101, 102, 103, 104, 105, 106, 107, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011})
            rows[std::to_string(id)] = {
                {"name", "称号" + std::to_string(id)}, {"needType", "QUEST"}, {"icon", {{"texture", "t"}}}};
        std::filesystem::create_directories(dir / "dat");
        const auto bytes = engine::codec::encodeTableFile(rows);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the table is read.
        std::ofstream(dir / "dat" / "ChengJiu.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The reset comes before the resolver is set, so tables are looked up afresh under this
        // fixture's directory.
        DatTool::reset();
        DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
    }
    void TearDown() override {
        // The resolver holds a pointer to this fixture, so the table tool is reset before the base
        // class takes the rest down.
        DatTool::reset();
        UiFixture::TearDown();
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    static client::ui::data::ChengHaoManager& titles() { return data().manager<client::ui::data::ChengHaoManager>(); }
    // The line-up record holding title 102 at level 2, gained at a known time.
    void storeTeam() {
        auto team = std::make_shared<client::net::data::team::TeamRes>();
        // The time and the remaining 5000 differ from the values push() sends, so a check can tell
        // which of the two records a field came from.
        team->fromObject({{"chengJiu", Json::array({{{"id", 102},
                                                     {"level", 2},
                                                     {"available", true},
                                                     {"lastLevel", 1},
                                                     {"lastUpdateTime", 1388534400000},
                                                     {"left", 5000}}})}});
        data().save(ClientDataType::TEAM_RES, team);
    }
    static std::shared_ptr<client::net::data::chengjiu::ChengJiuInfo> push(int id, int level, int lastLevel,
                                                                           bool available) {
        auto info = std::make_shared<client::net::data::chengjiu::ChengJiuInfo>();
        info->fromObject({{"id", id},
                          {"level", level},
                          {"lastLevel", lastLevel},
                          {"available", available},
                          {"lastUpdateTime", 1400000000000},
                          {"left", 99}});
        return info;
    }
    // The pointer leads into the stored line-up, so it should be fetched again after each push,
    // which may move the entries. Null means the title is not held, and a line-up must be stored
    // before calling.
    static const client::net::data::chengjiu::ChengJiuInfo* held(int id) {
        const auto team = data().get(ClientDataType::TEAM_RES);
        for (const auto& title : team->chengJiu.value())
            if (title.id == id) return &title;
        return nullptr;
    }
    static std::size_t openNotices() {
        std::size_t n = 0;
        // Returning false tells the search to go on, so it passes over the open windows and counts
        // them, title notices or not.
        client::ui::components::KLPopUpManager::findPopUp([&n](const engine::display::DisplayObject&) {
            ++n;
            return false;
        });
        return n;
    }
    // Every title notice open or waiting in the delayed queue, the open ones first.
    static std::vector<ChengHaoInfo> notices() {
        using client::ui::components::KLPopUpManager;
        using client::ui::displays::chenghao::ChengHaoUpGrade;
        std::vector<ChengHaoInfo> all;
        KLPopUpManager::findPopUp([&all](const engine::display::DisplayObject& popUp) {
            if (const auto* notice = dynamic_cast<const ChengHaoUpGrade*>(&popUp)) all.push_back(notice->info());
            return false;
        });
        // Queued windows are not on the pop-up layer, so they are gathered from the queue itself.
        for (const auto* window : KLPopUpManager::delayed())
            if (const auto* notice = dynamic_cast<const ChengHaoUpGrade*>(window)) all.push_back(notice->info());
        return all;
    }
};

TEST_F(TitlePushTest, APushBeforeTheLineUpIsStoredIsDropped) {
    // Without a stored line-up there is no record to extend, and the push gives neither an open
    // notice nor a queued one.
    titles().showChengHaoUpGrade(push(1002, 1, 0, true));
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(client::ui::components::KLPopUpManager::delayCount(), 0u);
}

TEST_F(TitlePushTest, ANewTitleJoinsTheLineUpAndAnUpdatedOneKeepsItsTimes) {
    storeTeam();
    using client::ui::components::KLPopUpManager;
    // The cases build on one another: the line-up starts with one title and grows to 2, 3, 3, 4
    // and 5, the third case being the update of title 102. Reordering them changes the expected
    // counts.
    const struct {
        int id, level, lastLevel;
        bool available;
        std::size_t titles;     // held after the push
        double lastUpdateTime;  // of the held entry
        bool atOnce;            // the notice shows now, else after the current window
    } cases[] = {
        {1002, 1, 0, true, 2, 1400000000000, true},  // new: the pushed record itself
        {103, 2, 1, true, 3, 1400000000000, false},  // new, queued behind the current window
        {102, 3, 2, false, 3, 1388534400000, true},  // updated: level and flag, not its times
        {101, 1, 0, true, 4, 1400000000000, false}, {107, 1, 0, true, 5, 1400000000000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Windows from earlier cases stay open or queued, so the counts are taken before the push
        // and the checks look at the difference.
        const std::size_t open = openNotices(), queued = KLPopUpManager::delayCount(), shown = notices().size();
        titles().showChengHaoUpGrade(push(c.id, c.level, c.lastLevel, c.available));
        turns(2);
        const auto* title = held(c.id);
        // The fields are read through this pointer below, so a title that was not stored must end
        // the test.
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(data().get(ClientDataType::TEAM_RES)->chengJiu.value().size(), c.titles);
        EXPECT_EQ(title->level, c.level);
        EXPECT_EQ(title->lastLevel, c.lastLevel);
        EXPECT_EQ(title->available, c.available);
        EXPECT_EQ(title->lastUpdateTime, c.lastUpdateTime);
        const auto now = notices();
        ASSERT_EQ(now.size(), shown + 1);
        // The notice is matched by the name from the table, because older notices are still in the
        // list and the newest is not in a fixed place.
        const auto notice = std::find_if(now.begin(), now.end(), [&](const ChengHaoInfo& info) {
            return info.chenghaoName == "称号" + std::to_string(c.id);
        });
        ASSERT_NE(notice, now.end());
        EXPECT_EQ(notice->level, c.level);
        EXPECT_EQ(notice->lastLevel, c.lastLevel);
        // The notice presents the title as owned even for 102, whose push carries available as
        // false.
        EXPECT_TRUE(notice->owen);
        EXPECT_EQ(openNotices(), open + (c.atOnce ? 1 : 0));
        EXPECT_EQ(KLPopUpManager::delayCount(), queued + (c.atOnce ? 0 : 1));
    }
    // The push said 99, so 5000 shows that the update left the field alone.
    EXPECT_EQ(held(102)->left, 5000) << "an updated title keeps its time left";
    // The queued notices come when the pop-up manager next shows its delayed windows.
    KLPopUpManager::popDelay();
    turns(2);
    // Titles 103 and 101 were queued, and one call shows one of them, which leaves one waiting.
    EXPECT_EQ(KLPopUpManager::delayCount(), 1u);
}
