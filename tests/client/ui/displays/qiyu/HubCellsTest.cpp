// The activity hub's rules that hold without a stage: how page "04" routes each UI data key
// (counted toward its rebuild, and to which cell), the meal states by the local hour, and the
// time lines of the spending rebate and the month card.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/qiyu/ConsumeRebateCell.h"
#include "client/ui/displays/qiyu/LaMianCell.h"
#include "client/ui/displays/qiyu/MonthCardCell.h"
#include "client/ui/displays/qiyu/QiYuPage.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::displays::qiyu::ConsumeRebateCell;
using client::ui::displays::qiyu::LaMianCell;
using client::ui::displays::qiyu::MonthCardCell;
using client::ui::displays::qiyu::QiYuPage;

// Tests rules of the activity hub that are static functions, so no fixture, stage or stored data
// is needed. Routing turns the name of a UI data key into whether it counts toward the page's
// rebuild and which cell receives it. The meal and time-line rules turn plain numbers into a state
// or a text, with their cases placed on the limits where the wording changes.
TEST(QiYuPageRoute, EachKeyIsCountedAndGoesToItsCellByTheTable) {
    using K = ClientDataType;
    struct Case {
        std::string key;
        // An empty optional means that the key addresses no cell, which is apart from whether it
        // is counted: ZHIDIAN_DATA is counted and has none.
        bool counted;
        std::optional<std::string> cell;
        bool perLoginCell;
    };
    // A query and its gain reply must reach one cell, so the cell key is the text of a single key
    // and not the name of the key that arrived.
    const std::string levelPrizes(K::LEVEL_PRIZE_DATA.text);
    const std::string streaks(K::CONTINUOUS_LANDING_RESULT.text);
    const std::string rebate(K::CONSUME_REBATE_QUERY.text);
    const std::string monthCard(K::MONTH_CARD_QUERY.text);
    const std::string invitation(K::INVITATION_CODE_QUERY.text);
    // Being counted does not follow from being a query or a gain: the month card and level prize
    // gains are counted, while the rebate and invitation gains just go to their cells. The two
    // landing streak keys are the ones marked as per-login cells. LA_MIAN_DATA and
    // CANBAI_QUERY_RESULT use their own names as cell keys.
    const Case cases[] = {
        {std::string(K::PLAYER_DATA.name()), false, std::nullopt, false},
        {std::string(K::ZHIDIAN_DATA.name()), true, std::nullopt, false},
        {std::string(K::LEVEL_PRIZE_DATA.name()), true, levelPrizes, false},
        {std::string(K::LEVEL_GAIN_RES.name()), true, levelPrizes, false},
        {std::string(K::CONTINUOUS_LANDING_RESULT.name()), true, streaks, true},
        {std::string(K::CONTINUOUS_PRIZE_RESULT.name()), true, streaks, true},
        {std::string(K::CONSUME_REBATE_QUERY.name()), true, rebate, false},
        {std::string(K::CONSUME_REBATE_GAIN.name()), false, rebate, false},
        {std::string(K::MONTH_CARD_QUERY.name()), true, monthCard, false},
        {std::string(K::MONTH_CARD_GAIN.name()), true, monthCard, false},
        {std::string(K::INVITATION_CODE_QUERY.name()), true, invitation, false},
        {std::string(K::INVITATION_CODE_GAIN.name()), false, invitation, false},
        {std::string(K::LANGHUANFUDI_QUERY.name()), true, std::string(K::LANGHUANFUDI_QUERY.text), false},
        {std::string(K::LANGHUANFUDI_RESULT.name()), false, std::string(K::LANGHUANFUDI_QUERY.text), false},
        {std::string(K::LA_MIAN_DATA.name()), false, std::string(K::LA_MIAN_DATA.name()), false},
        {std::string(K::CANBAI_QUERY_RESULT.name()), false, std::string(K::CANBAI_QUERY_RESULT.name()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QiYuPage::Route route = QiYuPage::route(c.key);
        EXPECT_EQ(route.counted, c.counted);
        EXPECT_EQ(route.cellKey, c.cell);
        EXPECT_EQ(route.perLoginCell, c.perLoginCell);
    }
}

TEST(LaMianCellTime, AMealsStateFollowsTheLocalHourAndWhetherItWasEaten) {
    struct Case {
        int hour;
        bool eaten;
        int status;
        const char* text;
    };
    // The noon meal, served from 12 to 13 o'clock.
    const Case cases[] = {
        {11, false, 0, "没到时间"}, {11, true, 0, "没到时间"}, {12, false, 1, "可以开吃啦"}, {12, true, 2, "吃过了"},
        {13, false, 3, "时间过了"}, {13, true, 4, "吃过了"},   {23, false, 3, "时间过了"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + (c.eaten ? " eaten" : ""));
        // The end hour is already too late: 12 is in time and 13 is past. Before the start the
        // eaten flag is ignored, so hour 11 gives 0 either way. Afterwards it turns 1 into 2 and 3
        // into 4.
        const int status = LaMianCell::getTimeStatus(c.hour, 12, 13, c.eaten);
        EXPECT_EQ(status, c.status);
        // States 2 and 4 share one text, so the number has to be checked as well as the words.
        EXPECT_STREQ(LaMianCell::statusText(status), c.text);
    }
}

TEST(HubCellTimeLines, TheRebateAndTheMonthCardSayTheirTimeLeftByTheSign) {
    struct Case {
        long long remain;
        const char* rebate;
        const char* monthCard;
    };
    // The sign chooses the wording. Above zero, seconds are dropped and zero units left out, so
    // 3661 reads 1 hour 1 minute and 86520 reads 1 day 2 minutes; under 60 a fixed line takes
    // over. Below zero the amount is the time left to collect the prize, -30 being 30 seconds. At
    // exactly zero the two cells differ: the rebate has ended, while the card was not bought.
    const Case cases[] = {
        {59, "活动将在1分钟之内结束", "活动将在1分钟之内结束"},
        {60, "活动剩余1分钟", "月卡有效时间剩余1分钟"},
        {3661, "活动剩余1小时1分钟", "月卡有效时间剩余1小时1分钟"},
        {7200, "活动剩余2小时", "月卡有效时间剩余2小时"},
        {30 * 86400, "活动剩余30天", "月卡有效时间剩余30天"},
        {86400 + 120, "活动剩余1天2分钟", "月卡有效时间剩余1天2分钟"},
        {-30, "活动已结束，请在30秒内领取奖励~", "活动已结束，请在30秒内领取奖励~"},
        {-86400, "活动已结束，请在1天内领取奖励~", "活动已结束，请在1天内领取奖励~"},
        {0, "活动已结束", "尚未购买月卡"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remain);
        EXPECT_EQ(ConsumeRebateCell::timeLine(c.remain), c.rebate);
        EXPECT_EQ(MonthCardCell::timeLine(c.remain), c.monthCard);
    }
}

}  // namespace
