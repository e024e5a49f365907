/*
 * Checks the countdown text: how it formats seconds, when it tells that it reached zero, and that
 * it falls silent with its screen. Two time sources are covered. By default the count runs with
 * the turns of the test, 60 to a second; with TimeSource::TICKER it moves on shared ticks and
 * reads the passed time from a clock that the test sets by hand.
 */
#include "client/ui/kit/Countdown.h"

#include "../UiFixture.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/PageTimer.h"
#include "engine/core/Subscriptions.h"

namespace {

using namespace client::ui::kit;

TEST(CountdownFormatTest, ShowsSecondsInEachFormat) {
    struct Case {
        long long seconds;
        TimeFormat format;
        const char* want;
    };
    // 3723 is 1 * 3600 + 2 * 60 + 3. Without an hours field the minutes run on, 62 * 60 + 3.
    // Negative time shows as zero, and hours may take more than two digits.
    for (const Case& c : {Case{3723, TimeFormat::HMS, "01:02:03"}, Case{0, TimeFormat::HMS, "00:00:00"},
                          Case{-5, TimeFormat::HMS, "00:00:00"}, Case{360000, TimeFormat::HMS, "100:00:00"},
                          Case{3723, TimeFormat::MS, "62:03"}, Case{59, TimeFormat::SECONDS, "59"}})
        EXPECT_EQ(Countdown::format(c.seconds, c.format), c.want) << c.seconds;
}

class CountdownTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        screen = &stage->addChild(std::make_unique<engine::display::Sprite>());
    }
    // Adding 0.5 rounds to the nearest turn: 1.05 seconds is 63 turns.
    void seconds(double s) { turns(int(s * 60 + 0.5)); }
    engine::display::Sprite* screen = nullptr;
    engine::core::Subscriptions subscriptions;
};

TEST_F(CountdownTest, CountsDownOnceASecondAndTellsZeroOnce) {
    int zeros = 0;
    Countdown& left = Builder(*screen, nullptr, subscriptions)
                          .countdown(at(10, 10), "剩余：", 3, {.format = TimeFormat::MS, .onZero = [&] { ++zeros; }});
    EXPECT_EQ(left.text(), "剩余：00:03");
    // Slightly over a second, so that the result does not hang on the exact turn at which the
    // second ends.
    seconds(1.05);
    EXPECT_EQ(left.text(), "剩余：00:02");
    seconds(2);
    EXPECT_EQ(left.text(), "剩余：00:00");
    EXPECT_EQ(zeros, 1);
    EXPECT_FALSE(left.running());
    seconds(5);
    EXPECT_EQ(zeros, 1);
    // Set again it counts from there; set to zero it stops without telling.
    left.setSeconds(2);
    EXPECT_TRUE(left.running());
    // Zero set from outside is not a count that ran out, so onZero stays quiet.
    left.setSeconds(0);
    seconds(3);
    EXPECT_EQ(zeros, 1);
}

TEST_F(CountdownTest, ACountdownAndATimerOfAGoneScreenNeverCallBack) {
    int zeros = 0;
    int fired = 0;
    PageTimer timer;
    Builder(*screen, nullptr, subscriptions).countdown(at(0, 0), "", 1, {.onZero = [&] { ++zeros; }});
    timer.start(*screen, 500, [&] { ++fired; });
    // The subscriptions are still live here; the screen's removal alone has to stop the countdown
    // and the timer.
    screen->removeFromParent(true);
    screen = nullptr;
    // Well past both the one second of the countdown and the 500 ms of the timer.
    seconds(3);
    EXPECT_EQ(zeros, 0);
    EXPECT_EQ(fired, 0);
}

}  // namespace

namespace {

// On the shared ticker a countdown shows what its tick before found, takes off the seconds
// that really passed, and starts again while it is asked to.
TEST_F(CountdownTest, OnTheTickerItLagsATickCatchesUpAndRepeats) {
    std::int64_t nowMs = 0;
    bool again = true;
    int zeros = 0;
    Countdown& left = Builder(*screen, nullptr, subscriptions)
                          .countdown(at(0, 0), "", 2,
                                     {.format = TimeFormat::MS,
                                      .onZero = [&] { ++zeros; },
                                      .source = TimeSource::TICKER,
                                      .clock = [&] { return nowMs; },
                                      .repeatSeconds = 5,
                                      .repeatWhile = [&] { return again; }});
    // The count of 2 is not shown yet, because the first tick writes it.
    EXPECT_EQ(left.text(), "00:00");
    std::vector<std::string> shown;
    const auto second = [&](std::int64_t ms) {
        // The clock moves before the ticks run, so the tick sees the new time.
        nowMs += ms;
        ticks(10);
        shown.push_back(left.text());
    };
    second(1000);
    second(1000);
    second(1000);  // found zero: starts again from 5
    // Read when the count next finds zero; until then the count from 5 goes on.
    again = false;
    // This tick still shows the 4 found before it and then takes off 3, so the next one shows
    // 00:01.
    second(3500);  // a late tick takes off the three whole seconds
    second(1000);
    EXPECT_TRUE(left.running());
    second(1000);  // found zero: ends
    EXPECT_EQ(shown, (std::vector<std::string>{"00:02", "00:01", "00:05", "00:04", "00:01", "00:00"}));
    EXPECT_FALSE(left.running());
    // Zero was found twice, but onZero ran once: the restart and the end do not both report.
    EXPECT_EQ(zeros, 1);
    second(1000);
    EXPECT_EQ(zeros, 1);

    // A count that starts at zero never runs; a gone text's ticks end with it.
    Countdown& none = Builder(*screen, nullptr, subscriptions)
                          .countdown(at(0, 0), "", 0, {.source = TimeSource::TICKER, .clock = [&] { return nowMs; }});
    EXPECT_FALSE(none.running());
    Countdown& gone = Builder(*screen, nullptr, subscriptions)
                          .countdown(at(0, 0), "", 9, {.onZero = [&] { ++zeros; }, .source = TimeSource::TICKER});
    screen->removeFromParent(true);
    screen = nullptr;
    // Destroys the removed objects now, so the ticks that follow would reach a text that is really
    // gone.
    engine::core::Graveyard::instance().flush();
    (void)gone;
    // Twelve rounds are more than the nine the count had left.
    for (int i = 0; i < 12; ++i) ticks(10);
    EXPECT_EQ(zeros, 1);
}

}  // namespace
