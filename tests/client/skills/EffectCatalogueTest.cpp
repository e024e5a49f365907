/*
 * Starts one effect at a time and checks what it puts into its clip: pictures in named symbols,
 * fades tied to frames, a background, a number. Most tests follow one path: started() builds a set
 * with a single entry, loads it, starts index 0 and hands back the clip, which the picture helpers
 * then look into. The set is kept in the fixture, so a second call to started() replaces it, and
 * clips, effects and pictures taken from the earlier one must not be used again. The last test
 * builds effects directly and reads only their placement, with no set and no files.
 */
#include "SkillsFixture.h"
#include "client/croe/GameHandle.h"
#include "client/frelk/ConvertedClip.h"
#include "client/frelk/FrameData.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/skills/battle/BattleRes.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/EffectSet.h"
#include "client/skills/effects/uieffects/EffectCaiQuan.h"
#include "client/skills/effects/uieffects/EffectChouzhu.h"
#include "client/skills/effects/uieffects/EffectGuangHuan.h"
#include "client/skills/effects/uieffects/EffectHengXian.h"
#include "client/skills/effects/uieffects/EffectRenDao2.h"
#include "client/skills/effects/uieffects/EffectRoundStart.h"
#include "client/skills/effects/uieffects/EffectXuYuan.h"
#include "client/skills/effects/uieffects/EffectZhaoMu.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextureAtlas.h"

namespace skills {
namespace {

using client::frelk::ConvertedClip;
using client::skills::effects::EffectData;
using client::skills::effects::EffectFactory;
using client::skills::effects::EffectSet;
using Json = engine::codec::Json;

class EffectCatalogueTest : public SkillsFixture {
protected:
    void SetUp() override {
        SkillsFixture::SetUp();
        writeDevelopmentEffects();
    }
    // The clip of a one-effect set, started.
    ConvertedClip* started(int key, EffectData data) {
        // The new set is built before the assignment destroys the previous one, so for a moment
        // both exist over the same container.
        set = std::make_unique<EffectSet>(std::vector<EffectSet::Entry>{{key, std::move(data)}}, container);
        set->setFuncOneEffectStop([this](int) { ++stops; });
        set->loadRes({});
        pump();
        // Starting comes after pump() because the clip is built from the loaded files. With its
        // clip file missing an effect has a null mc(), which is why callers check the result
        // before using it.
        set->startByIndex(0);
        return set->effectAt(0)->mc();
    }
    // The object standing in for a symbol in the clip, and its single picture.
    static engine::display::DisplayObjectContainer* symbol(ConvertedClip& clip, const std::string& name) {
        // The cast passes a null through and also gives null for a child that is not a container,
        // so callers have one failure value to test.
        return dynamic_cast<engine::display::DisplayObjectContainer*>(clip.getChildByName(name));
    }
    // Non-null only when the symbol holds exactly one child and that child is an image. A leftover
    // placeholder or a picture added twice therefore fails a test just as a missing picture does.
    static engine::display::Image* pictureOf(ConvertedClip& clip, const std::string& name) {
        auto* holder = symbol(clip, name);
        return holder && holder->numChildren() == 1 ? dynamic_cast<engine::display::Image*>(holder->getChildAt(0))
                                                    : nullptr;
    }
    // Whether the picture shows that region of the pair sheet at base.
    bool shows(engine::display::Image* picture, const std::string& base, const std::string& region) {
        // The atlas is asked of the set now running and the textures themselves are compared, not
        // names or pixels. A picture taken from an earlier set must not be passed in.
        auto atlas = set->battleRes().getAtlasByPNGXML(base + ".atf", base + ".xml");
        return picture && atlas && picture->texture() == atlas->getTexture(region);
    }
    // The horizontal scale the frames give the named child.
    static float frameScaleX(ConvertedClip& clip, const std::string& name) {
        // Looks at the matrix stored for frame 1, where a negative `a` means mirrored left to
        // right. A name that frame does not contain gives 0, which the callers' "less than 0" test
        // counts as not mirrored.
        for (const auto& entry : clip.frameData()->frame(1))
            if (entry.name == name) return entry.transformationMatrix.a;
        return 0;
    }

    // Owns the effects behind the raw pointers that started() returns; they last until the next
    // started() or the end of the test.
    std::unique_ptr<EffectSet> set;
    int stops = 0;
};

TEST_F(EffectCatalogueTest, RockPaperScissorsShowTheOpponentsHandAndMirrorOnlyRock) {
    const std::string sheet = "resources/effects/uieffects/caiquan_replace";
    struct Case {
        int key, left;
        const char *leftHand, *rightHand;
    };
    // Ids 0, 1 and 2 are scissors, rock and paper for the left hand, and the key settles the right
    // one. With left 0, a win needs paper opposite, a draw scissors and a loss rock.
    const Case cases[] = {
        {EffectFactory::KEY_CAIQUAN_WIN, 0, "scissors", "paper"},
        {EffectFactory::KEY_CAIQUAN_EVEN, 0, "scissors", "scissors"},
        {EffectFactory::KEY_CAIQUAN_LOSE, 0, "scissors", "rock"},
        {EffectFactory::KEY_CAIQUAN_WIN, 1, "rock", "scissors"},
        {EffectFactory::KEY_CAIQUAN_EVEN, 1, "rock", "rock"},
        {EffectFactory::KEY_CAIQUAN_LOSE, 1, "rock", "paper"},
        {EffectFactory::KEY_CAIQUAN_WIN, 2, "paper", "rock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " left " + std::to_string(c.left));
        // "result" stays 0 for all three keys while the expected right hand changes, so the hand
        // has to come from the key and "left" alone.
        ConvertedClip* clip = started(c.key, Json{{"result", 0}, {"left", c.left}});
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(shows(pictureOf(*clip, "left"), sheet, c.leftHand));
        EXPECT_TRUE(shows(pictureOf(*clip, "right"), sheet, c.rightHand));
        // Comparing two booleans checks both directions: rock must be mirrored, and scissors and
        // paper must not be.
        EXPECT_EQ(frameScaleX(*clip, "left") < 0, std::string(c.leftHand) == "rock");
        EXPECT_EQ(frameScaleX(*clip, "right") < 0, std::string(c.rightHand) == "rock");
    }
    // In the table the right hand is one id below the left on a win and one above on a loss, so it
    // can leave the range 0 to 2. It then wraps: -1 becomes 2, paper, and 3 becomes 0, scissors.
    EXPECT_EQ(client::skills::effects::uieffects::EffectCaiQuan::getTexNameById(-1), "paper");
    EXPECT_EQ(client::skills::effects::uieffects::EffectCaiQuan::getTexNameById(3), "scissors");
}

TEST_F(EffectCatalogueTest, PicturesInTheirSymbols) {
    writeAtlas("ZhuangBei/ZhuangBei_22010030", {"ZhuangBei_22010030_icon"});
    writeAtlas("ZhuangBei/ZhuangBei_22010001", {"ZhuangBei_22010001_icon"});
    const std::string params = "resources/effects/uieffects/qianghua_params";
    const double RW = client::utils::Constants::RationScreenWidth;

    // Strengthening: level 1 moves "chenggong" right, more shows "baoji" at the origin.
    for (int level : {1, 3}) {
        SCOPED_TRACE(level);
        auto* clip = started(EffectFactory::KEY_QiangHua, Json{{"equipId", 22010001}, {"level", level}});
        ASSERT_NE(clip, nullptr);
        auto* caption = pictureOf(*clip, "q002");
        EXPECT_TRUE(shows(caption, params, level == 1 ? "chenggong" : "baoji"));
        ASSERT_NE(caption, nullptr);
        // The shift is 15 design pixels times the width ratio, so the expected value follows the
        // layout in force.
        EXPECT_NEAR(caption->x(), level == 1 ? 15 * RW : 0, 1e-4);
        EXPECT_TRUE(shows(pictureOf(*clip, "shuzi"), params, std::to_string(level)));
        auto* icon = pictureOf(*clip, "zb");
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->x(), -4);  // (-8) >> 1, whole pixels
    }
    // Equipment merge: standing on its bottom edge, one item centred.
    for (int id : {22010001, 22010030}) {
        SCOPED_TRACE(id);
        auto* clip = started(EffectFactory::KEY_EquipHeCheng, Json{{"equipId", id}});
        auto* icon = clip ? pictureOf(*clip, "zb") : nullptr;
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->x(), -4);
        // Measured from the symbol's origin, these values fit a picture 8 pixels high: at -8 its
        // bottom edge lies on the origin, at -4 its middle does.
        EXPECT_FLOAT_EQ(icon->y(), id == 22010030 ? -4 : -8);
    }
    // The round banner's number.
    for (int round : {0, 2}) {
        // The data is a bare number here, not an object, and counts from zero: round 0 shows the
        // first entry of ROUND_NAMES.
        auto* clip = started(EffectFactory::KEY_RoundStart, round);
        EXPECT_TRUE(shows(pictureOf(*clip, "yi"), "resources/effects/uieffects/roundnum",
                          client::skills::effects::uieffects::EffectRoundStart::ROUND_NAMES[std::size_t(round)]));
    }
}

TEST_F(EffectCatalogueTest, TheRecruitPictureFadesOverFrames18To21AndTheCardGoesWithTheFirstClip) {
    auto card = std::make_unique<engine::display::Sprite>();
    // Taken before ownership of the card moves into the effect data. The reference does not keep
    // the card alive, so at the end it can show that the card was destroyed.
    engine::core::NodeRef<engine::display::Sprite> cardRef(card.get());
    auto* clip = started(EffectFactory::KEY_ZhaoMu, EffectData(std::move(card)));
    ASSERT_NE(clip, nullptr);
    auto* effect = dynamic_cast<client::skills::effects::uieffects::EffectZhaoMu*>(set->effectAt(0));
    auto* picture = effect->picture();
    ASSERT_NE(picture, nullptr);
    // Backdrop, picture, clip.
    EXPECT_EQ(container->getChildIndex(*picture), 1);
    EXPECT_EQ(container->getChildIndex(*clip), 2);
    EXPECT_FLOAT_EQ(picture->width(), 640);
    // The sprite passed in is itself the child under this name, not a copy, which ties its life to
    // the clip's.
    EXPECT_EQ(clip->getChildByName("chuanyuan"), cardRef.get());
    EXPECT_EQ(symbol(*clip, "guang")->numChildren(), 0);
    // From frame 18 the alpha is (21 - frame) / 4: 0.75 at 18, 0.25 at 20 and 0 at 21. Frame 17
    // checks that nothing fades early.
    const std::pair<int, float> fades[] = {{17, 1}, {18, 0.75f}, {19, 0.5f}, {20, 0.25f}, {21, 0}};
    for (const auto& [frame, alpha] : fades) {
        (void)clip->gotoAndStop(frame);
        EXPECT_FLOAT_EQ(picture->alpha(), alpha) << frame;
    }
    // Frames skipped past the fade still leave the picture invisible.
    started(EffectFactory::KEY_ZhaoMu, {});
    // Fetched again because the call above replaced the set, leaving the old effect, clip and
    // picture pointers dangling. That call also passes no card, and the effect has to start
    // without one.
    effect = dynamic_cast<client::skills::effects::uieffects::EffectZhaoMu*>(set->effectAt(0));
    (void)effect->mc()->gotoAndStop(23);
    EXPECT_FLOAT_EQ(effect->picture()->alpha(), 0);
    // Flushed before the reference is read, so that nodes still waiting to be destroyed do not
    // make the card look alive.
    engine::core::Graveyard::instance().flush();
    EXPECT_EQ(cardRef.get(), nullptr) << "the card went with the first set's clip";
}

TEST_F(EffectCatalogueTest, ThePrayerShowsEveryFaceTheCountAndItsBackgroundWhileItRuns) {
    writeAtlas("Face/icon/icon_1", {"Face_1_icon", "Face_11_icon"});
    writeAtlas("Face/icon/icon_2", {"Face_2_icon"});
    writeAtlas("Face/icon/icon_3", {"Face_3_icon"});
    writeAtlas("Counts", {"yi", "wu", "shi"});
    // The number pictures come from a resource holder of their own, reached through a hook in the
    // global game data and not through the set, so they are loaded before any effect starts.
    auto counts = std::make_shared<client::skills::battle::BattleRes>();
    counts->addRes(1, "Counts");
    counts->startLoad();
    pump();
    client::croe::GameHandle::getInstance().data().hooks.xuyuanCountAtlas = [&] { return counts->getAtlas("Counts"); };

    for (int count : {5, 7}) {
        SCOPED_TRACE(count);
        auto* clip =
            started(EffectFactory::KEY_XuYuan, Json{{"face1", 1}, {"face2", 11}, {"face3", 3}, {"count", count}});
        ASSERT_NE(clip, nullptr);
        // face1 and face2 share an atlas, listed once; face3's atlas is listed too.
        EXPECT_EQ(set->battleRes().size(), 6u);
        for (const char* name : {"rw02", "rw022", "rw01", "rw014", "rw020"})
            EXPECT_NE(pictureOf(*clip, name), nullptr) << name;
        // Only this symbol's picture is dimmed; the next line checks that the alpha does not
        // spread to another one.
        EXPECT_FLOAT_EQ(pictureOf(*clip, "rw023")->alpha(), 0.39f);
        EXPECT_FLOAT_EQ(pictureOf(*clip, "rw02")->alpha(), 1);
        auto* number = pictureOf(*clip, "sz");
        ASSERT_NE(number, nullptr);
        // A count of 5 has its own region, "wu", while 7 has to come out as "yi".
        EXPECT_EQ(number->texture(), counts->getAtlas("Counts")->getTexture(count == 5 ? "wu" : "yi"));
        EXPECT_FLOAT_EQ(number->x(), -12);
        auto* effect = dynamic_cast<client::skills::effects::uieffects::EffectXuYuan*>(set->effectAt(0));
        ASSERT_NE(effect->picture(), nullptr);
        EXPECT_EQ(container->getChildIndex(*effect->picture()), 0);
        // At least the stage size in both directions, so no edge stays bare; it may be larger.
        EXPECT_GE(effect->picture()->width(), 640);
        EXPECT_GE(effect->picture()->height(), 960);
        // After stop() the effect object still belongs to the set and can be queried, but its
        // picture and clip have left the container, so the next count starts from an empty one.
        set->stop(0);
        EXPECT_EQ(effect->picture(), nullptr);
        EXPECT_EQ(container->numChildren(), 0);
    }
}

// The effects over a screen's cells follow the layout: at 480 x 720 (three quarters of the
// design) their design-pixel places and sizes shrink with it; the stage's middle stays the middle.
TEST_F(EffectCatalogueTest, ScreenEffectsStandWhereTheLayoutPutsThem) {
    using namespace client::skills::effects::uieffects;
    // Both sizes are set before the ratios are recomputed, and the effects are built after that,
    // so that they see the new layout.
    client::utils::Constants::StageWidth = 480;
    client::utils::Constants::StageHeight = 720;
    client::utils::Constants::refreshRatioScreen();
    struct Case {
        std::unique_ptr<client::skills::effects::EffectBase> effect;
        double x, y, scaleX, scaleY;
    };
    // The factor is 480 / 640 = 720 / 960 = 0.75. So 52.5 is 70 * 0.75, a scale of 0.375 is 0.5 *
    // 0.75, and 251.25 is half of 480 plus 15 * 0.75. No container is passed, since only placement
    // is read.
    Case cases[] = {
        {std::make_unique<EffectChouzhu>(EffectData{}, nullptr), 52.5, 60, 0.75, 0.75},
        {std::make_unique<EffectGuangHuan>(EffectData{}, nullptr), 37.5, 37.5, 0.375, 0.375},
        {std::make_unique<EffectHengXian>(EffectData{}, nullptr), 37.5, 37.5, 0.45, 0.75},
        {std::make_unique<EffectRenDao2>(EffectData{}, nullptr), 240 + 11.25, 93.75, 0.75, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect->effectName());
        EXPECT_NEAR(c.effect->positionX(), c.x, 1e-4);
        EXPECT_NEAR(c.effect->positionY(), c.y, 1e-4);
        EXPECT_NEAR(c.effect->mcScaleX(), c.scaleX, 1e-6);
        EXPECT_NEAR(c.effect->mcScaleY(), c.scaleY, 1e-6);
    }
}

}  // namespace
}  // namespace skills
