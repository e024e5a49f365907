// The fortune slot: a digit reel's strip, steps and speed frame by frame on the manual clock,
// and the cell's time line, reel digits, payout text and spin gates.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "../../UiFixture.h"
#include "client/ui/displays/qiyu/ZhaoCaiCell.h"
#include "client/ui/displays/qiyu/ZhaoCaiNumber.h"
#include "client/ui/displays/qiyu/ZhaoCaiResultWindow.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace {

using client::ui::displays::qiyu::ZhaoCaiCell;
using client::ui::displays::qiyu::ZhaoCaiNumber;
using client::ui::displays::qiyu::ZhaoCaiResultWindow;

// Ten digit pictures "red_0" to "red_9", 26 x 42 each.
std::shared_ptr<const engine::display::TextureAtlas> digits() {
    // The pictures lie side by side, digit d at x = 26 * d, so ten of them fill the 260 x 42
    // texture exactly. They are one plain colour and can be told apart just by their texture.
    std::string xml = "<TextureAtlas>";
    for (int d = 0; d < 10; ++d)
        xml += "<SubTexture name=\"red_" + std::to_string(d) + "\" x=\"" + std::to_string(d * 26) +
               "\" y=\"0\" width=\"26\" height=\"42\"/>";
    xml += "</TextureAtlas>";
    return engine::display::TextureAtlas::fromXml(engine::display::Texture::solid(0xffff0000, 260, 42), xml);
}

// Reels run on the manual clock, one turn() per frame. The callback counter belongs to the fixture
// and is shared by the reels of a test, so it must be set back to 0 before a new reel is measured.
class ZhaoCaiNumberTest : public uitest::UiFixture {
protected:
    ZhaoCaiNumber& reel(int digit, int laps, int from) {
        auto made = std::make_unique<ZhaoCaiNumber>(atlas, nullptr, digit);
        made->maxLoopTime = laps;
        // Replaces the random starting digit with a fixed one, without which the number of steps
        // to the target would change from run to run.
        made->randomDigit = [from] { return from; };
        made->effectEndFun = [this] { ++calls; };
        return stage->addChild(std::move(made));
    }
    // The digits of the strip, top to bottom.
    std::vector<int> stripDigits(const ZhaoCaiNumber& number) const {
        // Matches by texture identity, so the atlas has to return the same texture object for a
        // name as the reel was given.
        std::vector<int> shown;
        for (auto* image : number.strip())
            for (int d = 0; d < 10; ++d)
                if (image->texture() == atlas->getTexture("red_" + std::to_string(d))) shown.push_back(d);
        return shown;
    }
    // Frames until the reel calls back (at most `limit`), counting its digit steps.
    int framesToStop(ZhaoCaiNumber& number, int limit, int* steps = nullptr) {
        int frames = 0;
        int stepped = 0;
        int lastDigit = number.playCount();
        // Ends on the callback or at the limit, whichever comes first. If the counter were not 0
        // on entry, it would return at once with no frame run.
        while (calls == 0 && frames < limit) {
            turn();
            ++frames;
            // Steps count only while the reel spins, so a change of digit made when it comes to
            // rest is not taken for a step.
            if (number.spinning() && number.playCount() != lastDigit) {
                ++stepped;
                lastDigit = number.playCount();
            }
        }
        if (steps) *steps = stepped;
        return frames;
    }

    std::shared_ptr<const engine::display::TextureAtlas> atlas = digits();
    int calls = 0;
};

TEST_F(ZhaoCaiNumberTest, TheStripWrapsFromNineToZero) {
    ZhaoCaiNumber& number = reel(3, 1, 9);
    number.startEffect();
    // The strip holds four pictures and begins one digit before the starting one: 9 gives 8, 9, 0,
    // 1 and 0 gives 9, 0, 1, 2.
    EXPECT_EQ(stripDigits(number), (std::vector<int>{8, 9, 0, 1}));
    EXPECT_FALSE(number.numberImage()->visible()) << "the resting digit hides while it spins";
    ZhaoCaiNumber& other = reel(3, 1, 0);
    other.startEffect();
    EXPECT_EQ(stripDigits(other), (std::vector<int>{9, 0, 1, 2}));
}

TEST_F(ZhaoCaiNumberTest, AReelStepsToItsDigitAfterItsLapsAndCallsBackOnce) {
    struct Case {
        const char* what;
        int digit, laps, from, steps;
    };
    // From one lap up, the steps are the way to the target, 1 to 10, plus ten for each further
    // lap. From 7 to 3 is 6, and four more laps make 46. Starting on the target counts as ten, so
    // two laps make 20. With no laps, 2 to 6 takes 4 steps and ten more, 14 in all.
    const Case cases[] = {
        {"one lap from 9 to 0: one step", 0, 1, 9, 1},
        {"from the target itself: ten steps a lap", 4, 2, 4, 20},
        {"five laps to 3 from 7", 3, 5, 7, 46},
        {"no laps still stops after one", 6, 0, 2, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls = 0;
        ZhaoCaiNumber& number = reel(c.digit, c.laps, c.from);
        number.startEffect();
        int steps = 0;
        framesToStop(number, 2000, &steps);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(steps, c.steps);
        EXPECT_FALSE(number.spinning());
        EXPECT_TRUE(number.strip().empty()) << "the strip goes at the stop";
        EXPECT_TRUE(number.numberImage()->visible());
        // More frames after the stop must not call back again.
        turns(5);
        EXPECT_EQ(calls, 1) << "once per spin";
    }
}

TEST_F(ZhaoCaiNumberTest, OneStepTheStopFrameAndTheEndFrame) {
    // From 9 to 0 in one lap is the shortest spin, a single step. The first frame takes that step
    // and completes the lap, the second stands still while the reel still counts as spinning, and
    // the third calls back.
    ZhaoCaiNumber& number = reel(0, 1, 9);
    number.startEffect();
    turn();
    EXPECT_EQ(number.playCount(), 0);
    EXPECT_EQ(number.loopTime(), 1);
    EXPECT_EQ(calls, 0);
    turn();
    EXPECT_EQ(calls, 0) << "the stop frame stands still";
    EXPECT_TRUE(number.spinning());
    turn();
    EXPECT_EQ(calls, 1);
}

TEST_F(ZhaoCaiNumberTest, TheSpeedFallsByOneAFrameInTheLastNineStepsDownToFive) {
    // Three laps from 0 to 0 are 30 steps, long enough to run at full speed before the last nine
    // slow the reel.
    ZhaoCaiNumber& number = reel(0, 3, 0);
    number.startEffect();
    // 42 * 2 / 5 is 16.8, cut down to 16.
    EXPECT_EQ(number.speed(), 16) << "two fifths of a 42 pixel digit";
    std::vector<int> speeds;
    while (number.spinning() && speeds.size() < 2000) {
        turn();
        speeds.push_back(number.speed());
    }
    ASSERT_FALSE(speeds.empty());
    EXPECT_EQ(speeds.back(), 5);
    // Once it slows it falls by one each frame, until it rests at five.
    const auto first = std::find_if(speeds.begin(), speeds.end(), [](int s) { return s < 16; });
    ASSERT_NE(first, speeds.end());
    // After the first speed below 16 each value must be one less than the last, and once it is 5
    // it must stay there.
    for (auto at = first; at + 1 != speeds.end(); ++at) EXPECT_EQ(*(at + 1), std::max(5, *at - 1));
}

TEST_F(ZhaoCaiNumberTest, ASecondStartAbandonsTheFirstAndDisposingCallsNothing) {
    ZhaoCaiNumber& number = reel(5, 1, 1);
    number.startEffect();
    turns(3);
    // Restarted in mid-spin. If the first spin were still running beside the second, the callback
    // could come twice.
    number.startEffect();
    framesToStop(number, 500);
    EXPECT_EQ(calls, 1) << "only the second spin calls back";

    // The counter holds 1 from the reel before and would hide a wrong call here.
    calls = 0;
    ZhaoCaiNumber& dropped = reel(5, 2, 1);
    dropped.startEffect();
    turns(3);
    // Disposed while spinning: the 200 frames after it must pass without a callback.
    dropped.dispose();
    turns(200);
    EXPECT_EQ(calls, 0);
}

TEST_F(ZhaoCaiNumberTest, ADigitOutsideZeroToNineIsClamped) {
    // The constructor clamps 12 to 9, and setCount applies the same range at the lower end,
    // turning -3 into 0.
    ZhaoCaiNumber& number = reel(12, 1, 0);
    EXPECT_EQ(number.count(), 9);
    number.setCount(-3);
    EXPECT_EQ(number.count(), 0);
}

TEST(ZhaoCaiCellRules, TheTimeLineNamesAllFourUnits) {
    struct Case {
        int seconds;
        const char* line;
    };
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Units that are zero are still written, and
    // one second short of three days must not round up.
    const Case cases[] = {
        {90061, "稳赚不赔！活动剩余1天1小时1分钟1秒"},
        {0, "稳赚不赔！活动剩余0天0小时0分钟0秒"},
        {3 * 86400 - 1, "稳赚不赔！活动剩余2天23小时59分钟59秒"},
    };
    for (const Case& c : cases) EXPECT_EQ(ZhaoCaiCell::timeLine(c.seconds), c.line) << c.seconds;
}

TEST(ZhaoCaiCellRules, TheReelsSpellThePayoutRightAligned) {
    struct Case {
        int amount;
        std::array<int, 5> digits;
    };
    // Five reels show the last five digits. Shorter amounts get zeros on the left, and 1234567
    // loses its two leading digits and shows 34567.
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0}},
        {123, {0, 0, 1, 2, 3}},
        {99999, {9, 9, 9, 9, 9}},
        {1234567, {3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) EXPECT_EQ(ZhaoCaiCell::reelDigits(c.amount), c.digits) << c.amount;
}

TEST(ZhaoCaiCellRules, ThePayoutTextDropsTheLastDigitOfAPriceAboveThePayout) {
    struct Case {
        int cost, payout;
        const char* text;
    };
    // The last digit goes only when the price is strictly above the payout: 50 against 20 turns
    // into 5, and 8 against 3 leaves no number. At 20 against 20 the price stays whole.
    const Case cases[] = {
        {10, 28, "呀~~~！，船长您的10元宝变成28元宝了，真是赚翻啦！"},
        {50, 20, "呀~~~！，船长您的5元宝变成20元宝了，真是赚翻啦！"},
        {8, 3, "呀~~~！，船长您的元宝变成3元宝了，真是赚翻啦！"},
        {20, 20, "呀~~~！，船长您的20元宝变成20元宝了，真是赚翻啦！"},
    };
    for (const Case& c : cases) EXPECT_EQ(ZhaoCaiResultWindow::speech(c.cost, c.payout), c.text);
}

}  // namespace
