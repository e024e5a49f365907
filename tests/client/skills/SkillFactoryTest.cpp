/*
 * Checks the skill table against the id ranges, then the objects the factory builds from it, and
 * plays some of them on a headless stage. Most ids come as a pair of intro and skill: settings
 * made on the pair reach both parts, the skill starts when the intro ends, and the pair reports
 * one stop for the whole run. The playing tests set container, direction and slots, load the
 * listed needs, start, and step the clock at 12 frames a second. Damage numbers are read from the
 * screen text, with repeats dropped.
 */
#include <set>

#include "SkillArt.h"
#include "SkillsFixture.h"
#include "client/frelk/ConvertedClip.h"
#include "client/skills/BattleSkillFactory.h"
#include "client/skills/SkillFullScreenGroup.h"
#include "client/skills/SkillSmartFront.h"
#include "client/skills/SkillSmartGroup.h"
#include "client/skills/SkillSpec.h"
#include "client/skills/base/SkillBaseFullScreenDan.h"
#include "client/skills/base/SkillBaseFullScreenQun.h"
#include "client/skills/base/SkillType.h"
#include "client/skills/buffSkills/BuffSkill.h"
#include "client/skills/fullScreenSkills/dan/DanSkill.h"
#include "client/skills/smartSkills/SmartSkill.h"
#include "client/utils/Constants.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace skills {
namespace {

using client::skills::BattleSkillFactory;
using client::skills::SkillFullScreenGroup;
using client::skills::SkillSmartFront;
using client::skills::SkillSmartGroup;
using client::skills::SkillSpec;
using client::skills::base::SkillBase;
using client::skills::base::SkillType;

// The kind each id range of the fight's skill ids plays as.
int kindByRange(int id) {
    // The ranges hold 1 + 1 + 18 = 20 small ids, 14 + 1 + 3 = 18 single-target ids, 16 + 2 = 18
    // group ids and 16 + 4 = 20 buff ids, 76 in all. A new row in the table needs its id here and
    // in the counts below.
    if (id == 0 || id == 21010015 || (id >= 21010017 && id <= 21010034)) return SkillType::TYPE_SMART;
    if ((id >= 21010001 && id <= 21010014) || id == 21010016 || (id >= 21010035 && id <= 21010037))
        return SkillType::TYPE_FULLSCREEN_DAN;
    if ((id >= 21020001 && id <= 21020016) || id == 21020098 || id == 21020099) return SkillType::TYPE_FULLSCREEN_QUN;
    if ((id >= 21030001 && id <= 21030016) || (id >= 21040001 && id <= 21040004)) return SkillType::TYPE_BUFF;
    // The same answer getSkillType() gives for an id without a row, such as 21010038.
    return 0;
}

TEST(SkillTableTest, EveryIdHasOneRowOfItsKindAndItsOwnClass) {
    const auto rows = SkillSpec::all();
    ASSERT_EQ(rows.size(), 76u);
    std::set<int> ids;
    std::set<std::string> classes;
    std::map<int, int> perKind;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        // insert() reports false for a value already present, so a repeated id or class fails at
        // its own row.
        EXPECT_TRUE(ids.insert(row.id).second);
        EXPECT_TRUE(classes.insert(row.cls).second);
        EXPECT_EQ(row.type, kindByRange(row.id));
        EXPECT_EQ(BattleSkillFactory::getSkillType(row.id), row.type);
        EXPECT_STREQ(BattleSkillFactory::getSkillClass(row.id), row.cls);
        ++perKind[row.type];
        if (row.type == SkillType::TYPE_FULLSCREEN_DAN) {
            // The number must be on screen before it starts to count; SkillSS, for instance, shows
            // it at 38 and counts from 43.
            EXPECT_LT(row.textDamageShowFrame, row.textDamageStartFrame);
        }
        if (row.type == SkillType::TYPE_FULLSCREEN_QUN) {
            EXPECT_EQ(row.cycleFrameTotalNum, 24);
        }
    }
    EXPECT_EQ(perKind, (std::map<int, int>{{1, 20}, {2, 18}, {3, 18}, {4, 20}}));
    // Keys that differ from the class name or serve several classes.
    const std::vector<std::pair<int, std::string>> keys{{21020003, "BHSJ"}, {21010021, "HQ"},  {21010010, "HQ"},
                                                        {21020013, "HQ"},   {21010016, "ZZB"}, {21020099, "ZZB"}};
    for (const auto& [id, key] : keys) EXPECT_EQ(SkillSpec::find(id)->key, key) << id;
    EXPECT_EQ(SkillSpec::find(21020098)->cycleStartFrame, 5);
    EXPECT_EQ(SkillSpec::find(21020016)->cycleStartFrame, 51);
    // One past the last single-target id, 21010037.
    EXPECT_EQ(BattleSkillFactory::getSkillType(21010038), 0);
    EXPECT_EQ(BattleSkillFactory::getSkillClass(1), nullptr);
}

class SkillFactoryTest : public SkillsFixture {
protected:
    // Asks for what the skill itself lists, so a file a test did not write simply does not load.
    // pump() delivers the completions before start() needs them.
    void load(SkillBase& skill) {
        for (const auto& need : skill.resNeedVec()) res.addRes(need.type, need.resUrl);
        res.startLoad();
        pump();
    }
    client::skills::battle::BattleRes res;
};

TEST_F(SkillFactoryTest, TheFactoryWrapsAllButTheCommonAttackAndBuffsInTheirIntro) {
    auto common = BattleSkillFactory::createSkill(0, &res);
    // Id 0 is of the small kind like 21010015 below, yet it comes bare, without an intro.
    ASSERT_NE(dynamic_cast<client::skills::smartSkills::SmartSkill*>(common.get()), nullptr);
    EXPECT_EQ(common->skillType(), SkillType::TYPE_SMART);
    EXPECT_EQ(common->battleRes(), &res);

    auto small = BattleSkillFactory::createSkill(21010015, &res);
    auto* pair = dynamic_cast<SkillSmartGroup*>(small.get());
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->skillType(), SkillType::TYPE_SMART);
    EXPECT_EQ(static_cast<SkillSmartFront&>(pair->introPart()).skillNameKey(), "FTJZT");
    // The reader given to the factory is passed on to the parts, not just kept by the pair.
    EXPECT_EQ(pair->introPart().battleRes(), &res);

    auto group = BattleSkillFactory::createSkill(21020098, &res);
    ASSERT_NE(dynamic_cast<SkillFullScreenGroup*>(group.get()), nullptr);
    EXPECT_EQ(group->skillType(), SkillType::TYPE_FULLSCREEN_QUN);

    auto buff = BattleSkillFactory::createSkill(21030013, &res);
    ASSERT_NE(dynamic_cast<client::skills::buffSkills::BuffSkill*>(buff.get()), nullptr);
    EXPECT_EQ(buff->skillType(), SkillType::TYPE_BUFF);
    // An id without a row gives null, so callers have to check before use.
    EXPECT_EQ(BattleSkillFactory::createSkill(42, &res), nullptr);

    // A pair lists its intro's needs first; slot 8 is ignored by both parts even with nine slots.
    pair->initVecEnemy(9);
    pair->addEnemyFaceDamageAt(5, 50, 8, 1);
    // Face 6 goes to slot 2 with effect 2; the loop then finds the same values in the pair and in
    // each part.
    pair->addEnemyFaceDamageAt(6, 60, 2, 2);
    for (SkillBase* part : {static_cast<SkillBase*>(pair), &pair->introPart(), &pair->innerPart()}) {
        EXPECT_EQ(part->faceEnemys()[8], 0);
        EXPECT_EQ(part->faceEnemys()[2], 6);
        EXPECT_EQ(part->faceEffects()[2], 2);
    }
    const auto needs = pair->resNeedVec();
    const auto intro = pair->introPart().resNeedVec();
    ASSERT_GT(needs.size(), intro.size());
    for (std::size_t i = 0; i < intro.size(); ++i) EXPECT_EQ(needs[i].resUrl, intro[i].resUrl);
    // The skill's needs follow right after the intro's, so its first one stands at index
    // intro.size().
    EXPECT_EQ(needs[intro.size()].resUrl, pair->innerPart().resNeedVec().front().resUrl);
}

TEST_F(SkillFactoryTest, ASmallPairMirrorsItsIntroForTeamOneAndItsSkillForTeamTwo) {
    // The intro has 3 frames and the skill 4, so both end well within the 60 steps each loop
    // allows.
    writeClip("resources/skills/smartskills/smartcommon", 3);
    writeClip("resources/skills/smartskills/FTJZT", 4);
    // The two faces are hidden while the pair plays and shown again when it stops. They are shared
    // by both rounds, so the second round also depends on the first having shown them.
    auto& actor = container->addChild(std::make_unique<engine::display::Sprite>());
    auto& target = container->addChild(std::make_unique<engine::display::Sprite>());
    for (int direction : {1, 2}) {
        SCOPED_TRACE(direction);
        auto skill = BattleSkillFactory::createSkill(21010015, &res);
        auto& pair = static_cast<SkillSmartGroup&>(*skill);
        pair.setContainer(container);
        pair.setDirection(direction);
        pair.setTargetRole(&actor);
        pair.setTargetEnemy(&target);
        pair.initVecEnemy(1);
        pair.addEnemyFaceDamageAt(3, 100, 0, 0);
        load(pair);
        int stops = 0;
        // Set on the pair, so the end of the intro alone must not reach it; that is checked as
        // soon as the skill runs.
        pair.setStopFunc([&](SkillBase&) { ++stops; });
        pair.start();
        // Both parts belong to the pair, so these references must not be used after the release at
        // the end of the round.
        auto& intro = static_cast<client::skills::base::SkillBaseOneAni&>(pair.introPart());
        auto& inner = static_cast<client::skills::base::SkillBaseOneAni&>(pair.innerPart());
        ASSERT_NE(intro.mc(), nullptr);
        // A negative horizontal scale is a mirrored clip. The intro is mirrored for direction 1
        // and the skill for direction 2, so one round never mirrors both.
        EXPECT_EQ(intro.mc()->scaleX() < 0, direction == 1);
        EXPECT_FALSE(actor.visible());
        EXPECT_FALSE(target.visible());
        // The intro ends; the skill starts within the same step and the pair has not reported.
        for (int i = 0; i < 60 && !inner.running(); ++i) frames(1, 1.0 / 12);
        ASSERT_TRUE(inner.running());
        EXPECT_EQ(stops, 0);
        EXPECT_EQ(inner.mc()->scaleX() < 0, direction == 2);
        for (int i = 0; i < 60 && pair.running(); ++i) frames(1, 1.0 / 12);
        EXPECT_EQ(stops, 1);
        EXPECT_TRUE(actor.visible());
        EXPECT_TRUE(target.visible());
        SkillBase::release(std::move(skill));
    }
}

// The development clip of a small skill is drawn where the skill's art is: over the acting row,
// from the actor's face to its target's, whichever side acts, and not off below the rows.
TEST_F(SkillFactoryTest, ASmallSkillsDevelopmentClipPlaysOverTheActingRow) {
    // The font path names no file, and drawing the art still has to succeed.
    ASSERT_TRUE(respack::writeSkillArt(appDir() / "andResources", "/no/such/font.ttf").ok());
    // A replay row 110 high: the left face at the middle less 140, the right one at the middle
    // plus 40, both 100 wide and 5 below the row's top.
    constexpr float ROW_TOP = 400, ROW_HEIGHT = 110, LEFT = 180, RIGHT = 360, FACE = 100;
    auto& left = container->addChild(std::make_unique<engine::display::Sprite>());
    auto& right = container->addChild(std::make_unique<engine::display::Sprite>());
    left.setX(LEFT);
    right.setX(RIGHT);
    for (auto* face : {&left, &right}) face->setY(ROW_TOP + 5);
    for (int direction : {1, 2}) {
        SCOPED_TRACE(direction);
        auto skill = BattleSkillFactory::createSkill(0, &res);
        skill->setContainer(container);
        skill->setDirection(direction);
        // The actor is the left face for direction 1 and the right one for direction 2; the target
        // is the other.
        skill->setTargetRole(direction == 1 ? &left : &right);
        skill->setTargetEnemy(direction == 1 ? &right : &left);
        skill->initVecEnemy(1);
        skill->addEnemyFaceDamageAt(3, 100, 0, 0);
        load(*skill);
        skill->start();
        frames(2, 1.0 / 12);
        auto* clip = static_cast<client::skills::base::SkillBaseOneAni&>(*skill).mc();
        ASSERT_NE(clip, nullptr);
        // The container is not moved or scaled, so these bounds and the face positions share one
        // coordinate system.
        const auto drawn = clip->boundsIn(nullptr);
        EXPECT_GE(drawn.top(), ROW_TOP);
        EXPECT_LE(drawn.bottom(), ROW_TOP + ROW_HEIGHT);
        // One pixel of slack at the sides, none above or below: the clip may span 179 to 461
        // across.
        EXPECT_GE(drawn.left(), LEFT - 1);
        EXPECT_LE(drawn.right(), RIGHT + FACE + 1);
        SkillBase::release(std::move(skill));
    }
}

TEST_F(SkillFactoryTest, StoppingAFullScreenPairDuringItsIntroNeverStartsTheSkill) {
    // Thirty frames, so that the stop after three steps falls inside the intro. The files are
    // written one by one because the texture has an "-atlas0" name and the platform's extension,
    // which writeClip() does not produce.
    writeFile("resources/skills/fullscreen_common/fullscreencommon-clipData.xml", clips::steppingClip(30));
    writeBytes(
        "resources/skills/fullscreen_common/fullscreencommon-atlas0." + client::utils::Constants::imageExtension(),
        clips::atf256());
    auto skill = BattleSkillFactory::createSkill(21010005, &res);
    auto& pair = static_cast<SkillFullScreenGroup&>(*skill);
    pair.setContainer(container);
    pair.setDirection(2);
    pair.initVecEnemy(1);
    load(pair);
    int stops = 0;
    pair.setStopFunc([&](SkillBase&) { ++stops; });
    pair.start();
    auto& intro = static_cast<client::skills::base::SkillBaseOneAni&>(pair.introPart());
    ASSERT_NE(intro.mc(), nullptr);
    // Direction 2 leaves the intro unmirrored, as in the small pair.
    EXPECT_GT(intro.mc()->scaleX(), 0);
    frames(3, 1.0 / 12);
    pair.stop();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(pair.innerPart().running());
    // Five more seconds, longer than the rest of the intro: a hand-over still pending after stop()
    // would start the skill in this time.
    frames(60, 1.0 / 12);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(pair.innerPart().running());
    EXPECT_EQ(container->numChildren(), 0);
}

TEST_F(SkillFactoryTest, SingleTargetNumbersCountOverTheirFrames) {
    // SkillSS: shown at 38, counted from 43 over 3 frames.
    writeClip("resources/skills/danskills/SS", 50);
    // Built without the intro, so the steps counted are the skill's own. The resource reader has
    // to be set by hand here.
    auto skill = BattleSkillFactory::createBare(*SkillSpec::find(21010005));
    auto& dan = static_cast<client::skills::base::SkillBaseFullScreenDan&>(*skill);
    skill->setBattleRes(&res);
    skill->setContainer(container);
    skill->setDirection(1);
    skill->initVecEnemy(1);
    skill->addEnemyFaceDamageAt(1, 100, 0, 0);
    // The number's own resources are not part of what load() asks for; they must be added before
    // it starts the loading.
    res.addTotalDamageTextResNeed();
    load(*skill);
    skill->start();
    std::vector<std::string> shown;
    for (int i = 0; i < 60 && skill->running(); ++i) {
        frames(1, 1.0 / 12);
        // Texts are taken only while the number is on screen and only when they change, so the
        // wait from 38 to 43 adds a single "0". The thirds of 100 are cut to whole numbers: 33,
        // 66, 100.
        if (auto* number = dan.totalDamage().number(); number && number->parent())
            if (shown.empty() || shown.back() != number->text()) shown.push_back(number->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "33", "66", "100"}));
}

TEST_F(SkillFactoryTest, AGroupSkillHitsItsSlotsInAColumnAndCountsInSixSteps) {
    ASSERT_TRUE(respack::writeSkillArt(appDir() / "andResources", "/no/such/font.ttf").ok());
    auto skill = BattleSkillFactory::createBare(*SkillSpec::find(21020003));
    auto& qun = static_cast<client::skills::base::SkillBaseFullScreenQun&>(*skill);
    skill->setBattleRes(&res);
    skill->setContainer(container);
    skill->setDirection(1);
    skill->initVecEnemy(5);
    // Slot 1 takes 100 with effect 1 and slot 3 takes 60 with effect 3, the dodge; slots 0, 2 and
    // 4 stay empty.
    skill->addEnemyFaceDamageAt(11, 100, 1, 0);
    skill->addEnemyFaceDamageAt(13, 60, 3, 3);
    res.addTotalDamageTextResNeed();
    load(*skill);
    int stops = 0;
    skill->setStopFunc([&](SkillBase&) { ++stops; });
    skill->start();
    std::vector<std::string> total, slot1;
    for (int i = 0; i < 200 && skill->running(); ++i) {
        frames(1, 1.0 / 12);
        // The number can be null before the skill creates it, hence the test ahead of reading its
        // text.
        if (auto* number = qun.totalDamage().number(); number && (total.empty() || total.back() != number->text()))
            total.push_back(number->text());
        if (auto* number = qun.hitNumber(1); number && (slot1.empty() || slot1.back() != number->text()))
            slot1.push_back(number->text());
        if (qun.hitClip(1)) {
            // Only slot 1 shows a hit; the dodging slot 3 shows its dodge clip instead.
            EXPECT_EQ(qun.hitClip(0), nullptr);
            EXPECT_EQ(qun.hitClip(3), nullptr);
            EXPECT_NE(qun.outcomeClip(3), nullptr);
        }
    }
    EXPECT_EQ(stops, 1);
    // The dodged damage still counts in the total.
    EXPECT_EQ(total, (std::vector<std::string>{"0", "26", "53", "80", "106", "133", "160"}));
    EXPECT_EQ(slot1, (std::vector<std::string>{"0", "-16", "-33", "-50", "-66", "-83", "-100"}));
}

}  // namespace
}  // namespace skills
