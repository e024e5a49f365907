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
    void seconds(double s) { turns(int(s * 60 + 0.5)); }
    engine::display::Sprite* screen = nullptr;
    engine::core::Subscriptions subscriptions;
};

TEST_F(CountdownTest, CountsDownOnceASecondAndTellsZeroOnce) {
    int zeros = 0;
    Countdown& left = Builder(*screen, nullptr, subscriptions)
                          .countdown(at(10, 10), "剩余：", 3, {.format = TimeFormat::MS, .onZero = [&] { ++zeros; }});
    EXPECT_EQ(left.text(), "剩余：00:03");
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
    screen->removeFromParent(true);
    screen = nullptr;
    seconds(3);
    EXPECT_EQ(zeros, 0);
    EXPECT_EQ(fired, 0);
}

}  // namespace
