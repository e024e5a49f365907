#include <gtest/gtest.h>

#include <string>

#include "client/fight/skill/DieAni.h"
#include "engine/display/Juggler.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace {

using client::fight::skill::DieAni;

std::shared_ptr<const engine::display::TextureAtlas> deathAtlas() {
    std::string xml =
        "<TextureAtlas>"
        "<SubTexture name='explode' x='0' y='0' width='100' height='80'/>"
        "<SubTexture name='pour' x='0' y='0' width='20' height='20'/>";
    for (int i = 0; i < 7; ++i)
        xml += "<SubTexture name='die_0" + std::to_string(i) + "' x='0' y='0' width='41' height='30'/>";
    xml += "</TextureAtlas>";
    return engine::display::TextureAtlas::fromXml(engine::display::Texture::solid(0xffffffff, 128, 128), xml);
}

class DieAniTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 0.02;
    // Frames of 20 ms until the elapsed time reaches seconds (at most 2 s: it rests after).
    void runTo(double seconds) {
        while (die.totalTime() < seconds - 1e-9) juggler.advanceTime(FRAME);
    }

    std::shared_ptr<const engine::display::TextureAtlas> atlas = deathAtlas();
    DieAni die{*atlas, 1.0};
    engine::display::Juggler juggler;
    int completions = 0;

    void SetUp() override {
        juggler.add(die);
        die.setOnComplete([this] { ++completions; });
        die.play();
    }
};

TEST_F(DieAniTest, PicturesFollowTheirTimingMarks) {
    juggler.advanceTime(FRAME);
    EXPECT_FALSE(die.explodeShown());
    EXPECT_FALSE(die.pourShown());
    EXPECT_EQ(die.bloodShown(), 0);
    runTo(0.25);
    EXPECT_TRUE(die.explodeShown());
    EXPECT_TRUE(die.pourShown());
    EXPECT_EQ(die.bloodShown(), 2);
    runTo(0.66);
    EXPECT_TRUE(die.explodeShown());
    EXPECT_TRUE(die.pourShown());
    EXPECT_EQ(die.bloodShown(), 5);
    // The blood is centred on the explosion (200 x 160 at scale 2), halves rounded down.
    EXPECT_EQ(die.getChildAt(2)->x(), 79);
    EXPECT_EQ(die.getChildAt(2)->y(), 65);
}

TEST_F(DieAniTest, CompletesOnceAfterOneAndAHalfSecondsAndRestsAfterwards) {
    runTo(1.48);
    EXPECT_EQ(completions, 0);
    runTo(1.5);
    EXPECT_EQ(completions, 1);
    const float pourX = die.pourX();
    for (int i = 0; i < 100; ++i) juggler.advanceTime(FRAME);
    EXPECT_LE(die.totalTime(), 2 + FRAME);  // resting: the clock no longer moves it
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(die.pourX(), pourX);  // the pour stopped where it was at 1.5 s
    EXPECT_TRUE(die.explodeShown());
    EXPECT_EQ(die.bloodShown(), 5);

    // A new run without a new completion calls nothing; the first frame shows blood 0 alone.
    die.play();
    juggler.advanceTime(FRAME);
    EXPECT_FALSE(die.explodeShown());
    EXPECT_FALSE(die.pourShown());
    EXPECT_EQ(die.bloodShown(), 0);
    EXPECT_EQ(die.pourX(), -50);
    runTo(2);
    EXPECT_EQ(completions, 1);
    die.setOnComplete([this] { completions += 10; });
    die.play();
    runTo(1.5);
    EXPECT_EQ(completions, 11);
}

TEST_F(DieAniTest, ThePourDriftsPerFrame) {
    // Frames at 0.10 .. 0.30 move it 5 right and 1 up, then 3 right and 1 down to 0.80, then 3
    // right and 2 down to 1.50.
    runTo(1.5);
    const int first = 11, second = 25, third = 35;
    EXPECT_NEAR(die.pourX(), -50 + 5 * first + 3 * second + 3 * third, 5 + 3);
    EXPECT_NEAR(die.pourY(), 200 - first + second + 2 * third, 2 + 2);
}

}  // namespace
