/*
 * Checks a fighter card on its own: its place on the field, its grade frame, how damage changes
 * its hp and how the cache hands it out again. Cards come from the shared FightCache, are put into
 * a sprite on the stage and are linked before most tests use them. Hits are then checked in two
 * ways, through the card's own state and through the events the timeline recorded.
 */
#include "client/fight/cards/Frame.h"

#include <limits>

#include "FightFixture.h"
#include "client/net/data/fight/FightReportDamage.h"

namespace {

using client::fight::cards::Frame;
using client::net::data::fight::FightReportDamage;
using fighttest::AssetsManage;
using fighttest::FightCache;
using fighttest::FightReport;
using fighttest::FightTimeline;

class FrameTest : public fighttest::FightFixture {
protected:
    void SetUp() override {
        // The base set-up runs first because the stage is used two lines below. The stage takes
        // over the sprite, and container only points to it.
        FightFixture::SetUp();
        loadFightAssets();
        container = &stage->addChild(std::make_unique<engine::display::Sprite>());
    }
    // Places the card on the display list, without which a hit changes nothing, and links it,
    // which keeps freeFrame from handing it out.
    Frame& card(int count, int index, bool self = true) {
        Frame& frame = FightCache::instance().newFrame(count, index, self);
        FightCache::moveInto(frame, *container);
        frame.setLink(true);
        return frame;
    }
    static FightReportDamage hit(int damage, int effect = 0) {
        FightReportDamage d;
        d.damage = damage;
        d.effect = effect;
        return d;
    }
    engine::display::Sprite* container = nullptr;
    FightTimeline timeline;
};

// 640 x 960 at layout scale 1: slots 114 x 150, margin 60, row gap 5.
TEST_F(FrameTest, TeamsOfOneToFourStandInOneRowAtTheEdgeAndLargerTeamsInTwo) {
    struct Case {
        int count, index;
        bool self;
        float x, y;
    };
    // Gaps are rounded down to whole numbers, so exact comparison works: four cards leave 640 -
    // 456 = 184, and 184 / 5 gives 36. Five cards split into 3 in front and 2 behind, eight into 4
    // and 4. The front row faces the middle of the field, so it has the smaller y for the own side
    // and the larger y for the enemy.
    const Case cases[] = {
        {1, 0, true, 263, 750},                           // (640 - 114) / 2
        {4, 3, true, 486, 750},                           // gap 36: 36 + 150 * 3
        {4, 0, false, 36, 60},  {5, 0, true, 74, 595},    // row 1 of 3 in front: 960 - 300 - 60 - 5
        {5, 3, true, 137, 750},                           // row 2 of 2: gap 137
        {5, 4, false, 388, 60}, {5, 1, false, 262, 215},  // enemy front row: 60 + 150 + 5
        {8, 7, true, 486, 750}, {8, 3, false, 486, 215},
    };
    for (const Case& c : cases) {
        Frame& frame = card(c.count, c.index, c.self);
        EXPECT_EQ(frame.toX(), c.x) << c.count << "/" << c.index;
        EXPECT_EQ(frame.toY(), c.y) << c.count << "/" << c.index;
    }
}

// In 10020001 the fourth digit is 2, which gives "role_a". Digits above 4 and ids too short to
// have a fourth digit fall back to "role_c".
TEST_F(FrameTest, TheFourthDigitOfTheRoleIdPicksTheGradeFrame) {
    EXPECT_STREQ(Frame::gradeFrameOf(10010001), "role_s");
    EXPECT_STREQ(Frame::gradeFrameOf(10020001), "role_a");
    EXPECT_STREQ(Frame::gradeFrameOf(10030001), "role_b");
    EXPECT_STREQ(Frame::gradeFrameOf(10040001), "role_c");
    EXPECT_STREQ(Frame::gradeFrameOf(10090001), "role_c");
    EXPECT_STREQ(Frame::gradeFrameOf(123), "role_c");
}

TEST_F(FrameTest, AKillingHitStampsTheCardAndANewPlacementBringsItBack) {
    Frame& frame = card(2, 0, false);
    frame.setRoleId(10010001);
    frame.setHp(100);
    frame.beAttack(hit(60, 1), true);
    frame.beAttack(hit(60), true);
    EXPECT_EQ(frame.hp(), -20);
    EXPECT_TRUE(frame.dead());
    // A dead card still takes hits: hp goes from -20 to -25 and a second death is reported. Hp is
    // thus not held at 0.
    frame.beAttack(hit(5, 3), true);
    EXPECT_EQ(story(timeline), (std::vector<std::string>{"hit 2:0 -60 baoji hp 40", "hit 2:0 -60 hp -20", "death 2:0",
                                                         "hit 2:0 -5 shanbi hp -25", "death 2:0"}));
    play(600);
    EXPECT_TRUE(frame.dead());
    // The card is used again for another place with new hp, and after these two calls nothing of
    // the earlier death is left.
    frame.setTeamPlace(2, 1, false);
    frame.setHp(300);
    EXPECT_FALSE(frame.dead());
    EXPECT_EQ(frame.hp(), 300);
}

// A damage at either end of int holds the hp there instead of wrapping around.
TEST_F(FrameTest, HostileDamagesHoldTheHpAtTheEndsOfInt) {
    // Taking the damage away in plain int would overflow: 100 - MIN is 2147483748, above MAX, and
    // -5 - MAX is -2147483652, below MIN. The last row is an ordinary hit, 100 - 30 = 70, to show
    // that the limits leave normal values alone.
    constexpr int MAX = std::numeric_limits<int>::max(), MIN = std::numeric_limits<int>::min();
    const struct {
        int hp, damage, after;
        bool dead;
    } cases[] = {{100, MIN, MAX, false}, {-5, MAX, MIN, true},       {MIN, 1, MIN, true},
                 {MAX, -1, MAX, false},  {100, MIN + 1, MAX, false}, {100, 30, 70, false}};
    for (const auto& c : cases) {
        Frame& frame = card(1, 0);
        frame.setHp(c.hp);
        frame.beAttack(hit(c.damage), true);
        EXPECT_EQ(frame.hp(), c.after) << c.hp << " " << c.damage;
        EXPECT_EQ(frame.dead(), c.dead) << c.hp << " " << c.damage;
        // Zero damage must leave even an hp at either limit as it is.
        frame.setDamage(0);
        EXPECT_EQ(frame.hp(), c.after);
    }
    // The event text puts its own minus sign before the damage, so a negative damage shows two.
    EXPECT_EQ(story(timeline).front(), "hit 1:0 --2147483648 hp 2147483647");
}

TEST_F(FrameTest, AHitOnACardOffTheDisplayListChangesNothing) {
    // Taken straight from the cache instead of through card(), so it has no parent.
    Frame& frame = FightCache::instance().newFrame(1, 0, true);
    frame.setHp(100);
    frame.beAttack(hit(40), false);
    EXPECT_EQ(frame.hp(), 100);
    EXPECT_TRUE(timeline.texts().empty());
}

TEST_F(FrameTest, FreeCardsAreFoundByRoleAndALinkedCardIsNeverTakenTwice) {
    Frame& a = card(2, 0);
    a.setRoleId(10010001);
    EXPECT_EQ(FightCache::instance().freeFrame(10010001), nullptr);
    // Unlinking both hides the card and makes it free, but only for its own role id; the lookup
    // with another id still finds nothing.
    a.setLink(false);
    EXPECT_FALSE(a.visible());
    EXPECT_EQ(FightCache::instance().freeFrame(10010001), &a);
    EXPECT_EQ(FightCache::instance().freeFrame(10020001), nullptr);
}

}  // namespace
