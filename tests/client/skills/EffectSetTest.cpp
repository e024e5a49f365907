/*
 * Exercises the life of an EffectSet: loading, starting by index or key, stopping, clearing and
 * destruction, including calls made from inside the stop callback. loaded() returns a set whose
 * files have arrived; a test then starts effects and steps frames until stops come back. The
 * default callback records each stopped index in `stops`, while tests that chain, restart or
 * destroy effects install their own callback in its place. One test plays a table of keys against
 * expected names, scales, places and rates, and the last renders a started effect and reads
 * pixels.
 */
#include <cstdlib>

#include "SkillsFixture.h"
#include "client/frelk/ConvertedClip.h"
#include "client/skills/battle/BattleRes.h"
#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/EffectSet.h"
#include "engine/display/Image.h"
#include "engine/display/Screen.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace skills {
namespace {

using client::skills::effects::EffectBase;
using client::skills::effects::EffectData;
using client::skills::effects::EffectFactory;
using client::skills::effects::EffectSet;
using Json = engine::codec::Json;

class EffectSetTest : public SkillsFixture {
protected:
    void SetUp() override {
        SkillsFixture::SetUp();
        writeDevelopmentEffects();
    }
    // A set of those entries that records its stops and has loaded.
    std::unique_ptr<EffectSet> loaded(std::vector<EffectSet::Entry> entries) {
        // The callbacks write into the fixture, so the set must not outlive it; a set held in a
        // test body is destroyed first.
        auto set = std::make_unique<EffectSet>(std::move(entries), container);
        set->setFuncOneEffectStop([this](int index) { stops.push_back(index); });
        set->loadRes([this] { ++loads; });
        pump();
        // Completion of a load can be reported on a later frame even when nothing is left to wait
        // for, so one frame follows the pump before `loads` is looked at.
        frames(1);
        return set;
    }
    // Frames of the clips' own rate until a stop is reported or `limit` frames went by.
    void playUntilStop(int limit = 200) {
        // Compares with the count on entry, so earlier stops do not end the wait. 200 steps of
        // 1/12 second are about 16.7 seconds; a looping effect runs to that limit, because nothing
        // stops it.
        const std::size_t before = stops.size();
        for (int i = 0; i < limit && stops.size() == before; ++i) frames(1, 1.0 / 12);
    }

    std::vector<int> stops;
    int loads = 0;
};

TEST_F(EffectSetTest, EveryCatalogueKeyPlaysWhereItsRowSaysAndEnds) {
    const double S = client::utils::Constants::uiScale();
    const double MAX = client::utils::Constants::RationScreenMax;
    const double RW = client::utils::Constants::RationScreenWidth;
    const double W = 640, H = 960;
    struct Row {
        int key;
        // Also the stem of both file names: the .atf and the -clipData.xml addresses are checked
        // against it.
        const char* name;
        EffectData data;
        double scaleX, scaleY, x, y;
        int fps;
        // True for clips that never end by themselves; the test has to clear their set to get a
        // stop.
        bool loops;
    };
    const Json equip = Json{{"equipId", 22010001}, {"level", 2}};
    // W / 2 and H / 2 are the middle of the stage. Other places are mostly design pixels times S,
    // as 53 * S in row 17, but row 20 takes x and y unscaled from its data, and the 100 in row 6
    // is unscaled too. Keys 0, 8 to 10 and 12 have no row.
    const Row rows[] = {
        {1, "fightstart", {}, RW, RW, W / 2, H / 2, 12, false},
        {2, "roundstart", 1, RW, RW, W / 2, H / 2, 12, false},
        {3, "canwu", 21010001, MAX, MAX, W / 2, H / 2, 12, false},
        {4, "chuangong", {}, MAX, MAX, W / 2, H / 2, 12, false},
        {5, "qianghua", equip, MAX, MAX, W / 2, H / 2, 12, false},
        {6, "zhaomu", EffectData(std::make_unique<engine::display::Sprite>()), S, S, W / 2, H / 2 - 100, 12, false},
        {7, "canjuan", {}, MAX, MAX, W / 2, H / 2, 12, false},
        {11, "xuyuan", Json{{"face1", 1}, {"face2", 2}, {"face3", 3}, {"count", 5}}, MAX, MAX, W / 2, H / 2, 6, false},
        {13, "getjuanzhou", Json::object(), MAX, MAX, W / 2, H / 2, 12, false},
        {14, "loading", {}, MAX, MAX, W / 2, H / 2, 12, false},
        {15, "yuanbaodrop", {}, MAX, MAX, W / 2, H / 2, 12, false},
        {16, "equiphecheng", equip, MAX, MAX, W / 2, H / 2, 12, false},
        {17, "veylxiao", {}, S, S, 53 * S, 53 * S, 12, true},
        {18, "shaizi", {}, S, S, 57 * S, 51 * S, 12, false},
        {19, "guanghuan", {}, 0.5 * S, 0.5 * S, 50 * S, 50 * S, 12, true},
        {20, "gaodengji", Json{{"x", 53}, {"y", 54}}, S, S, 53, 54, 12, true},
        {21, "caiquanwin", Json{{"result", 1}, {"left", 0}}, RW, RW, W / 2, H / 2, 6, false},
        {22, "caiquaneven", Json{{"result", 0}, {"left", 1}}, RW, RW, W / 2, H / 2, 6, false},
        {23, "caiquanlose", Json{{"result", 2}, {"left", 2}}, RW, RW, W / 2, H / 2, 6, false},
        {24, "rendao2", {}, S, S, W / 2 + 15 * S, 125 * S, 12, false},
        {25, "hengxian", {}, 0.6 * S, S, 50 * S, 50 * S, 12, false},
        {26, "xiulian", {}, S, S, 80 * S, 60 * S, 12, false},
        {27, "ChouZhuEffect", {}, S, S, 70 * S, 80 * S, 12, false},
        {28, "jinbidiaoluo", {}, MAX, MAX, W / 2, H / 2, 8, false},
    };
    int classes = 0;
    // Counts the keys that have a class. Giving a key a class without adding a row here makes the
    // totals differ.
    for (int key = 0; key < EffectFactory::KEY_COUNT; ++key) classes += EffectFactory::getEffectClass(key);
    EXPECT_EQ(classes, int(std::size(rows)));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows share the fixture's list, so it is emptied to let each one expect exactly {0}.
        stops.clear();
        auto set = loaded({{row.key, row.data}});
        EffectBase* effect = set->effectAt(0);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->effectKey(), row.key);
        EXPECT_EQ(effect->effectName(), row.name);
        EXPECT_EQ(effect->PNGResUrl(), std::string("resources/effects/uieffects/") + row.name + ".atf");
        EXPECT_EQ(effect->XMLResUrl(), std::string("resources/effects/uieffects/") + row.name + "-clipData.xml");
        set->startByIndex(0);
        auto* clip = effect->mc();
        ASSERT_NE(clip, nullptr) << "the development clip loads and builds";
        EXPECT_EQ(clip->parent(), container);
        EXPECT_NEAR(clip->scaleX(), row.scaleX, 1e-6);
        EXPECT_NEAR(clip->scaleY(), row.scaleY, 1e-6);
        EXPECT_NEAR(clip->x(), row.x, 1e-3);
        EXPECT_NEAR(clip->y(), row.y, 1e-3);
        EXPECT_DOUBLE_EQ(clip->frameRate(), row.fps);
        EXPECT_EQ(clip->loop(), row.loops);
        playUntilStop();
        // A looping clip must reach the limit with no stop, and clear() then supplies it. Both
        // kinds of effect end at the same check: one report, for index 0.
        if (row.loops) {
            EXPECT_TRUE(stops.empty());
            set->clear();
        }
        EXPECT_EQ(stops, std::vector<int>{0});
        EXPECT_FALSE(effect->running());
    }
}

TEST_F(EffectSetTest, TheFightPagesChainBannersByIndexAndTheSetGoesWithTheLast) {
    // Three entries have the same key and differ only in their round, so the key cannot tell them
    // apart and the chain has to go by index.
    auto set = loaded({{EffectFactory::KEY_FightStart},
                       {EffectFactory::KEY_RoundStart, 0},
                       {EffectFactory::KEY_RoundStart, 1},
                       {EffectFactory::KEY_RoundStart, 2}});
    EXPECT_EQ(loads, 1);
    std::vector<int> order;
    // Replaces the recording callback of loaded(). It captures `set` by reference so that the
    // reset below empties this very pointer, which the frame loop tests before each step.
    set->setFuncOneEffectStop([&](int index) {
        order.push_back(index);
        if (index < 3) return set->startByIndex(index + 1);
        // The last banner's stop clears and drops the set from inside its own frame step.
        set->clear();
        set.reset();
    });
    set->startByIndex(0);
    // Ends as soon as the callback has dropped the set; 400 steps only bound the run if the chain
    // breaks.
    for (int i = 0; i < 400 && set; ++i) frames(1, 1.0 / 12);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(set, nullptr);
    EXPECT_EQ(container->numChildren(), 0);
}

TEST_F(EffectSetTest, AMissingFileEndsItsEffectWithoutStallingTheNext) {
    // Removed before loaded() asks for it. The load must still report completion once, although
    // one of its files cannot be read.
    std::filesystem::remove(resource("resources/effects/uieffects/fightstart-clipData.xml"));
    auto set = loaded({{EffectFactory::KEY_FightStart}, {EffectFactory::KEY_RoundStart, 0}});
    EXPECT_EQ(loads, 1);
    set->setFuncOneEffectStop([&](int index) {
        stops.push_back(index);
        if (index == 0) set->startByIndex(1);
    });
    set->startByIndex(0);
    // Without clip data there is nothing to play, so mc() stays null. By the end of the next frame
    // the effect has still reported its stop, and the callback has used it to start the second
    // one.
    EXPECT_EQ(set->effectAt(0)->mc(), nullptr);
    frames(1, 1.0 / 12);
    EXPECT_EQ(stops, std::vector<int>{0});
    EXPECT_NE(set->effectAt(1)->mc(), nullptr);
    playUntilStop();
    EXPECT_EQ(stops, (std::vector<int>{0, 1}));
}

TEST_F(EffectSetTest, AnOwnerGoneBeforeItsFilesArriveHearsNothing) {
    bool called = false;
    {
        // The inner block destroys the set after its load was requested but before pump() lets the
        // files arrive. A callback that still fired would set `called`, which lives outside the
        // block.
        EffectSet set({{EffectFactory::KEY_Loading}}, container);
        set.loadRes([&] { called = true; });
        set.setFuncOneEffectStop([&](int) { called = true; });
        turn();
    }
    pump();
    frames(2);
    EXPECT_FALSE(called);
    // Completion known within the call (nothing to load) still comes after loadRes returns.
    EffectSet empty({{0}}, container);
    // `called` is still false from the first half, so the next check really shows that the
    // callback did not run inside loadRes; one frame then delivers it.
    empty.loadRes([&] { called = true; });
    EXPECT_FALSE(called);
    frames(1);
    EXPECT_TRUE(called);
}

TEST_F(EffectSetTest, ATextureSharedByTwoEffectsIsDecodedOnceAndFreedWithTheLast) {
    auto set = loaded({{EffectFactory::KEY_RoundStart, 0}, {EffectFactory::KEY_RoundStart, 1}});
    set->startByIndex(0);
    set->startByIndex(1);
    auto* a = set->effectAt(0)->mc();
    auto* b = set->effectAt(1)->mc();
    ASSERT_TRUE(a && b && a != b);
    // Bound by reference on purpose: a copied shared pointer would itself keep the pixels alive,
    // and the final expired() check could not succeed. The reference must not be used after the
    // clear below.
    const auto& shared = a->textureAtlases().at(0)->texture()->source();
    EXPECT_EQ(b->textureAtlases().at(0)->texture()->source(), shared);
    EXPECT_EQ(set->battleRes().getTexture("resources/effects/uieffects/roundstart.atf")->source(), shared);
    std::weak_ptr<const engine::display::TextureSource> pixels = shared;
    // One user is gone, but the second clip and the set's own resources still hold the source, so
    // it has to survive the frame.
    set->stop(0);
    frames(1);
    EXPECT_FALSE(pixels.expired());
    // Lets go of the remaining holders and also reports the effect still running, which is the 1
    // in the expected stops.
    set->clear();
    frames(1);
    EXPECT_TRUE(pixels.expired());
    EXPECT_EQ(stops, (std::vector<int>{0, 1}));
}

TEST_F(EffectSetTest, StartsAndStopsReportOnlyRealStops) {
    auto set = loaded({{EffectFactory::KEY_ChuanGong}, {EffectFactory::KEY_VEYLXIAO}});
    // Neither call has anything to act on: effect 0 has not been started, and the set has no entry
    // for the other key. Both must pass without a report or a new child.
    set->stop(0);
    set->startByEffectKey(EffectFactory::KEY_JINBIDIAOLUO);
    EXPECT_TRUE(stops.empty());
    EXPECT_EQ(container->numChildren(), 0);
    // A backdrop effect restarted while it runs reports the stop, then plays without it.
    set->startByIndex(0);
    // The backdrop and the clip.
    EXPECT_EQ(container->numChildren(), 2);
    set->startByIndex(0);
    EXPECT_EQ(stops, std::vector<int>{0});
    EXPECT_EQ(container->numChildren(), 1);
    EXPECT_EQ(set->effectAt(0)->mc()->currentFrame(), 1);
    set->startByEffectKey(EffectFactory::KEY_VEYLXIAO);
    EXPECT_TRUE(set->effectAt(1)->running());
    set->stopAll();
    // The first 0 is from the restart above, then stopAll reports 0 and 1 in index order. A second
    // stopAll finds nothing running and adds none.
    EXPECT_EQ(stops, (std::vector<int>{0, 0, 1}));
    set->stopAll();
    EXPECT_EQ(stops.size(), 3u);
}

TEST_F(EffectSetTest, TheBusyOverlaysRestartRepeatsTheSpinnerAndClearEndsItForGood) {
    auto set = loaded({{EffectFactory::KEY_Loading}});
    int restarts = 0;
    // Starting the same index from its own stop turns a clip that ends into one that repeats.
    set->setFuncOneEffectStop([&](int index) {
        ++restarts;
        set->startByIndex(index);
    });
    set->startByIndex(0);
    // This callback does not write to `stops`, so the wait runs its full 50 steps. With the 20
    // after it that makes 70 steps, about 5.8 seconds, in which at least two restarts must happen.
    playUntilStop(50);
    frames(20, 1.0 / 12);
    EXPECT_GE(restarts, 2);
    EXPECT_TRUE(set->effectAt(0)->running());
    // stopAll restarts it within its stop and carries on.
    set->stopAll();
    EXPECT_TRUE(set->effectAt(0)->running());
    const int before = restarts;
    // Inside clear, the restart and a second clear are refused.
    set->setFuncOneEffectStop([&](int index) {
        ++restarts;
        set->startByIndex(index);
        set->clear();
    });
    set->clear();
    // Exactly one more report, for the effect that was running. Had the restart inside the
    // callback been accepted, there would have been another effect to stop and report.
    EXPECT_EQ(restarts, before + 1);
    EXPECT_TRUE(set->cleared());
    EXPECT_EQ(set->size(), 0u);
    // Further frames show that nothing was left playing that could still call back.
    frames(5, 1.0 / 12);
    EXPECT_EQ(restarts, before + 1);
    EXPECT_EQ(container->numChildren(), 0);
}

TEST_F(EffectSetTest, ASetDroppedByAStopCallbackDuringItsClearGoesQuietly) {
    auto set = loaded({{EffectFactory::KEY_VEYLXIAO}, {EffectFactory::KEY_GUANGHUAN}});
    set->startByIndex(0);
    set->startByIndex(1);
    // Destroys the set while its clear() is still going through the effects, so clear() must not
    // touch the set once the callback has returned. The index is stored before the reset, since
    // the callback's captures may go with the set that holds it.
    set->setFuncOneEffectStop([&](int index) {
        stops.push_back(index);
        set.reset();
    });
    set->clear();
    EXPECT_EQ(set, nullptr);
    // Effect 1 was running too, but its owner is gone after the first report, so it is removed
    // without one; the empty container below shows that its clip went as well.
    EXPECT_EQ(stops, std::vector<int>{0});
    frames(1);
    EXPECT_EQ(container->numChildren(), 0);
}

TEST_F(EffectSetTest, AStartedEffectIsDrawnWithThePicturesPutInItsSymbols) {
    // Written before the set loads, under the same id that the effect gets as its data.
    writeAtlas("Skill/smallIcon_2", {"Skill_21010001_smallIcon"});
    auto screen = engine::display::Screen::headless(640, 960);
    ASSERT_NE(screen, nullptr);
    auto set = loaded({{EffectFactory::KEY_CANWU, 21010001}});
    set->startByIndex(0);
    frames(3, 1.0 / 12);
    stage->render(screen->renderer());
    // With the variable set, the rendered picture is also saved to the path it names; the checks
    // below are the same either way.
    if (const char* out = std::getenv("TOLVANE_EFFECT_SHOT")) engine::display::Screen::savePng(screen->renderer(), out);
    auto shot = engine::display::Screen::readPixels(screen->renderer());
    ASSERT_NE(shot, nullptr);
    // The black backdrop at a corner, the effect's panel at the centre.
    EXPECT_EQ(engine::display::Screen::pixelAt(*shot, 5, 5), 0x000000ffu);
    // The middle of the 640 x 960 screen. It only has to differ from opaque black, 0x000000ff with
    // alpha in the lowest byte, so the artwork can change without breaking the test.
    const std::uint32_t centre = engine::display::Screen::pixelAt(*shot, 320, 480);
    EXPECT_NE(centre, 0x000000ffu) << std::hex << centre;
}

}  // namespace
}  // namespace skills
