/*
 * Drives a one-clip skill through start, stop, restart, release and a failed load on a headless
 * stage, then checks target slots and picture holders on a plain SkillBase. made() loads the needs
 * a skill lists before it hands over container and stop callback, so start() finds its resources
 * ready. frames() steps the clock and flushes the graveyard after each step; a test that must look
 * between a release and the deletion calls advanceTime() and flushes by hand.
 */
#include "SkillsFixture.h"
#include "client/frelk/ConvertedClip.h"
#include "client/skills/base/SkillBaseOneAni.h"
#include "client/skills/battle/BattleResNeed.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"

namespace skills {
namespace {

using client::skills::base::SkillBase;
using client::skills::base::SkillBaseOneAni;
using client::skills::battle::BattleRes;
using client::skills::battle::BattleResNeed;

// A one-clip skill of the clip "resources/t/<name>", with a backdrop when asked.
class TestClip : public SkillBaseOneAni {
public:
    explicit TestClip(std::string name = "t", bool backdrop = false) : _name(std::move(name)) {
        if (backdrop) useBackgroundWidthColor();
    }
    // made() loads this list and createMC() asks for the same two addresses, so both must build
    // them from base() alike.
    std::vector<BattleResNeed> resNeedVec() const override {
        return {BattleResNeed(BattleResNeed::TYPE_BITMAP, base() + ".atf"),
                BattleResNeed(BattleResNeed::TYPE_XML, base() + "-clipData.xml")};
    }
    void createMC() override {
        ++built;
        // The import can come back empty. The frame rate is then skipped, but setMC() is still
        // called, so the run goes on without a clip.
        auto clip = importClip(base() + "-clipData.xml", {base() + ".atf"});
        if (clip) clip->setFrameRate(12);
        setMC(std::move(clip));
    }
    // Counts createMC() calls, which tells a rebuilt clip from one that was kept.
    int built = 0;

private:
    std::string base() const { return "resources/t/" + _name; }
    std::string _name;
};

class SkillBaseTest : public SkillsFixture {
protected:
    void SetUp() override {
        SkillsFixture::SetUp();
        // Three frames at 12 a second last 0.25 s; the step counts in the tests rest on this.
        writeClip("resources/t/t", 3);
    }
    // A skill of the clip with its resources loaded and its stop counted.
    std::unique_ptr<TestClip> made(std::string name = "t", bool backdrop = false) {
        auto skill = std::make_unique<TestClip>(std::move(name), backdrop);
        for (const auto& need : skill->resNeedVec()) res.addRes(need.type, need.resUrl);
        res.startLoad();
        pump();
        skill->setBattleRes(&res);
        skill->setContainer(container);
        // A test that sets its own stop callback replaces this one and must count its stops
        // itself.
        skill->setStopFunc([this](SkillBase&) { ++stops; });
        return skill;
    }
    BattleRes res;
    int stops = 0;
};

TEST_F(SkillBaseTest, StartAndStopRunOnceAndOnlyWhenTheyChangeTheState) {
    auto skill = made();
    // Not started yet, so there is no run to end and no callback.
    skill->stop();
    EXPECT_EQ(stops, 0);
    skill->start();
    skill->start();
    EXPECT_EQ(skill->built, 1);
    ASSERT_NE(skill->mc(), nullptr);
    EXPECT_EQ(skill->mc()->parent(), container);
    EXPECT_FALSE(skill->mc()->touchable());
    EXPECT_TRUE(stage->juggler().contains(*skill->mc()));
    // Disposing a running skill ends its run, which is the one stop counted; the second dispose
    // finds nothing running.
    skill->dispose();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(container->numChildren(), 0);
    skill->dispose();
    EXPECT_EQ(stops, 1);
}

TEST_F(SkillBaseTest, AClipEndsOneFrameIntervalAfterItsLastFrame) {
    auto skill = made();
    skill->start();
    const double frame = 1.0 / 12;
    // start() shows frame 1, so two steps reach frame 3. The third step, at 3/12 s, ends the clip.
    frames(2, frame);  // frames 2 and 3 shown
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(skill->mc()->currentFrame(), 3);
    frames(1, frame);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(skill->running());
    EXPECT_EQ(skill->mc(), nullptr);
    EXPECT_EQ(container->numChildren(), 0);
}

TEST_F(SkillBaseTest, ASkillReleasedFromItsOwnStopCallbackLivesToTheEndOfTheFrame) {
    std::unique_ptr<SkillBase> skill = made();
    engine::core::NodeRef<SkillBase> ref(skill.get());
    skill->setStopFunc([&](SkillBase& self) {
        ++stops;
        // Compared before the release, because the move empties the outer pointer.
        EXPECT_EQ(&self, skill.get());
        SkillBase::release(std::move(skill));
    });
    skill->start();
    // One second outlasts the 0.25 s clip. frames() would flush as well and hide that the skill is
    // still alive here.
    stage->advanceTime(1);  // past the last frame: the clip completes inside its own step
    EXPECT_EQ(stops, 1);
    EXPECT_NE(ref.get(), nullptr) << "released at the end of the frame, not inside its step";
    engine::core::Graveyard::instance().flush();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(container->numChildren(), 0);
}

TEST_F(SkillBaseTest, ASkillStoppedAndReleasedFromItsClipsFrameCallbackIsSafe) {
    std::unique_ptr<SkillBase> owned = made();
    // A plain pointer for mc(), which belongs to the derived class; the owning pointer is given
    // away inside the callback.
    auto* skill = static_cast<TestClip*>(owned.get());
    skill->start();
    engine::core::NodeRef<client::frelk::ConvertedClip> clip(skill->mc());
    auto callback = skill->mc()->setEnterFrameFunc([&](int frame, client::frelk::ConvertedClip&) {
        if (frame == 2) SkillBase::release(std::move(owned));
    });
    // One step reaches frame 2, where the callback gives the skill away, and the flush after it
    // deletes the clip.
    frames(1, 1.0 / 12);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(clip.get(), nullptr);
    EXPECT_EQ(container->numChildren(), 0);
}

TEST_F(SkillBaseTest, ARestartedSkillBuildsAFreshClipAndShowsNoBackdrop) {
    auto skill = made("t", true);
    skill->start();
    ASSERT_EQ(container->numChildren(), 2);
    // Child 0 lies beneath the clip. Its scales of 80 and 120 are an eighth of the stage's 640 and
    // 960.
    const auto* backdrop = dynamic_cast<engine::display::Image*>(container->getChildAt(0));
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FLOAT_EQ(backdrop->scaleX(), 80);
    EXPECT_FLOAT_EQ(backdrop->scaleY(), 120);
    EXPECT_TRUE(backdrop->touchable());
    engine::core::NodeRef<client::frelk::ConvertedClip> first(skill->mc());
    skill->stop();
    EXPECT_EQ(container->numChildren(), 0);
    skill->start();
    EXPECT_EQ(skill->built, 2);
    // The clip alone: the backdrop belongs to the first run, which had two children.
    EXPECT_EQ(container->numChildren(), 1);
    engine::core::Graveyard::instance().flush();
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_NE(skill->mc(), nullptr);
}

TEST_F(SkillBaseTest, ASkillWhoseClipDidNotLoadEndsAsIfPlayedWithoutRecursing) {
    // No files are written under this name, so the load brings no clip.
    auto skill = made("absent");
    int restarts = 0;
    // An owner that restarts at every stop, as the busy overlay does.
    skill->setStopFunc([&](SkillBase& self) {
        // Stops 1 to 4 start the skill again; the fifth leaves it stopped.
        if (++restarts < 5) self.start();
    });
    skill->start();
    EXPECT_TRUE(skill->running());
    // A stop sent from inside start() would nest start and stop calls; the empty run waits for the
    // clock instead.
    EXPECT_EQ(restarts, 0);
    frames(1, 1.0 / 12);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(skill->running());
    frames(10, 1.0 / 12);
    EXPECT_EQ(restarts, 5);
    EXPECT_FALSE(skill->running());
    // An empty run stopped early does not end the next run early.
    const double half = 1.0 / 24 + 1e-6;
    skill->start();
    frames(1, half);
    skill->stop();
    EXPECT_EQ(restarts, 6);
    skill->start();
    frames(1, half);
    EXPECT_TRUE(skill->running());
    frames(1, half);
    EXPECT_EQ(restarts, 7);
}

TEST_F(SkillBaseTest, TargetSlotsIgnoreSlotsOutsideAndKeepTheFirstSum) {
    SkillBase skill;
    EXPECT_EQ(skill.uniqueEnemyFaceId(), 0);
    // Ten slots make index 8 a real element, so the limit of eight is tested apart from the size
    // of the list.
    skill.initVecEnemy(10);
    skill.addEnemyFaceDamageAt(3, 100, 0, 1);
    // 100 + 2147483647 does not fit an int, so the total has to stop at the largest value instead
    // of wrapping.
    skill.addEnemyFaceDamageAt(4, 2147483647, 1, 2);
    skill.addEnemyFaceDamageAt(5, 5, 8, 0);  // slot 8 is beyond the eight a skill addresses
    skill.addEnemyFaceDamageAt(6, 5, -1, 0);
    EXPECT_EQ(skill.faceEnemys()[8], 0);
    EXPECT_EQ(skill.faceEnemys()[2], 0);
    EXPECT_EQ(skill.uniqueEnemyFaceId(), 3);
    EXPECT_EQ(skill.uniqueEnemyDamage(), 100);
    EXPECT_EQ(skill.uniqueEffect(), 1);
    EXPECT_EQ(skill.totalEnemyDamage(), 2147483647);  // held at the end of int
    skill.addEnemyFaceDamageAt(3, 1, 0, 1);
    EXPECT_EQ(skill.totalEnemyDamage(), 2147483647);
}

TEST_F(SkillBaseTest, PicturesComeFromLoadedAtlasesOrLeaveAnEmptyHolder) {
    writeAtlas("Face/icon/icon_1", {"Face_21_icon"});
    writeAtlas("ZhuangBei/ZhuangBei_7", {"ZhuangBei_7_icon"});
    writeAtlas("Face/body/Face_12", {"Face_12_body"});
    // The body address comes from this row: texture "Face_12_b" leads to "Face/body/Face_12". Face
    // 99 has no row and gets an empty address.
    writeTable("Face", {{"21", {{"body", {{"texture", "Face_12_b"}}}}}});
    SkillBase skill;
    EXPECT_EQ(skill.getFaceBodyResUrl(21), "Face/body/Face_12");
    EXPECT_EQ(skill.getFaceBodyResUrl(99), "");
    for (const auto& url : {skill.getFaceIconResUrl(21), skill.getEquipIconResUrl(7), skill.getFaceBodyResUrl(21)})
        res.addRes(BattleResNeed::TYPE_ATLAS, url);
    res.startLoad();
    pump();
    skill.setBattleRes(&res);

    auto face = skill.getFaceIconReplaceObj(21, true, true);
    ASSERT_EQ(face->numChildren(), 1);
    EXPECT_TRUE(face->isFlattened());
    // The 8 x 8 region centred on the holder starts at -8 / 2 = -4.
    EXPECT_FLOAT_EQ(face->getChildAt(0)->x(), -4);
    auto equip = skill.getEquipIconReplaceObj(7, false, false);
    EXPECT_FALSE(equip->isFlattened());
    EXPECT_FLOAT_EQ(equip->getChildAt(0)->x(), 0);
    EXPECT_EQ(skill.getFaceBodyReplaceObj(21)->numChildren(), 1);
    // Missing atlas, missing picture, missing face row.
    EXPECT_EQ(skill.getFaceIconReplaceObj(22)->numChildren(), 0);
    EXPECT_EQ(skill.getSkillIconReplaceObj(21010001)->numChildren(), 0);
    EXPECT_EQ(skill.getFaceBodyReplaceObj(99)->numChildren(), 0);
}

}  // namespace
}  // namespace skills
