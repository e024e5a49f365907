#include <gtest/gtest.h>

#include <set>
#include <string>

#include "client/fight/skill/ClipPlacement.h"
#include "client/fight/skill/ClipSkillTable.h"
#include "client/fight/skill/SkillMap.h"

namespace {

using client::fight::skill::ClipPlacement;
using client::fight::skill::ClipSkillRow;
using client::fight::skill::findClipSkill;
using client::fight::skill::SkillMap;

TEST(SkillMapTest, BasicIdsAndUnknownIdsShareTheNormalAttack) {
    const struct {
        int id;
        const char* name;
    } cases[] = {
        {-1, "Skill_BiPing"},    {0, "NormalAttack"},      {1, "NormalSkill"},         {2, "SkillQun"},
        {3, "NormalAttack"},     {4, "NormalAttack"},      {21010004, "NormalAttack"}, {21010001, "Skill_FXNZS"},
        {21010027, "Skill_DRJ"}, {21020015, "Skill_WZBQ"}, {-2, "NormalAttack"}};
    for (const auto& c : cases) EXPECT_EQ(SkillMap::getSkillClass(c.id).name, c.name) << c.id;
    EXPECT_EQ(&SkillMap::getSkillClass(0), &SkillMap::getSkillClass(3));
    EXPECT_EQ(&SkillMap::getSkillClass(0), &SkillMap::getSkillClass(999));
}

TEST(SkillMapTest, EveryClipSkillHasOneRowAndItsOwnClass) {
    std::set<int> ids;
    std::set<std::string> names;
    int clips = 0;
    for (const auto& row : SkillMap::rows()) {
        EXPECT_TRUE(ids.insert(row.skillId).second) << row.skillId;
        names.insert(std::string(row.skillClass->name));
        if (row.skillClass->kind == SkillMap::Kind::CLIP) {
            ++clips;
            ASSERT_NE(row.skillClass->clip, nullptr);
            EXPECT_EQ(row.skillClass->clip->skillId, row.skillId);
        }
    }
    EXPECT_EQ(clips, 32);
    EXPECT_EQ(names.size(), 36u);  // ids 0 and 3 share one class
    // Every clip skill but the one that shares the group skill's atlas has an atlas of its own.
    std::set<std::string> atlases;
    for (const auto& row : client::fight::skill::clipSkillRows()) atlases.insert(row.atlasKey);
    EXPECT_EQ(atlases.size(), 32u);
}

TEST(ClipSkillTableTest, RowsWithTheirOwnFramesOrAtlas) {
    const ClipSkillRow* ss = findClipSkill(21010005);
    ASSERT_TRUE(ss);
    EXPECT_EQ(ss->atlasPath(), "resources/skills/bigskill/shouji02");
    EXPECT_EQ(ss->prefix(), "shouji01_");
    EXPECT_EQ(findClipSkill(21010027)->prefix(), "dajianliehen_zong_");
    EXPECT_EQ(std::string(findClipSkill(21020005)->atlasKey), client::fight::skill::GROUP_SKILL_ATLAS);
    EXPECT_TRUE(findClipSkill(21020012)->framesTwice);
    EXPECT_EQ(findClipSkill(2), nullptr);
}

// u 1, a 640 x 960 screen, cards 100 x 130, a clip 200 x 60; the attacker at (50, 700), the
// first target at (300, 60), the last at (400, 250).
ClipPlacement::Input input(bool team2Acts) {
    ClipPlacement::Input in;
    in.u = 1;
    in.fullWidth = 640;
    in.stageHeight = 960;
    in.cardWidth = 100;
    in.cardHeight = 130;
    in.clipWidth = 200;
    in.clipHeight = 60;
    in.team2Acts = team2Acts;
    in.attacker = {50, 700};
    in.target = {300, 60};
    in.lastTarget = {400, 250};
    return in;
}

TEST(ClipPlacementTest, EveryPlacementKindForBothSides) {
    // b = 2 * 130 + 5 = 265; (b - clip height) / 2 = 102.5.
    const struct {
        int id;
        bool team2;
        float x, y;
        bool turned;
    } cases[] = {
        {21010027, false, 200, 320, true},          // across: above the middle line, turned
        {21010027, true, 0, 320, false},            // across: below it
        {21020012, false, 200, 820, true},          // across, raised by 500u
        {21020012, true, 0, -80, false},            //   and lowered by 400u
        {21020013, false, 0, 80, false},            // over the row
        {21020013, true, 0, 590, false},            //   960 - 370
        {21020003, true, 0, 100, false},            //   960 - 860
        {21020015, false, 0, -17.5f, false},        //   -120 + 102.5
        {21020015, true, 0, 557.5f, false},         //   960 - 240 - 265 + 102.5
        {21010003, false, 0, 182.5f, false},        //   80 + 102.5
        {21010003, true, 0, 737.5f, false},         //   960 - 265 - 60 + 102.5
        {21020005, false, 0, 250 + 122.5f, false},  //   the last target + (305 - 60) / 2
        {21020005, true, 0, 60 + 122.5f, false},    //   the first target
        {21010002, false, 250, 95, false},          // on the first target, centred
        {21010010, false, 250, -5, false},          //   raised by 100u
        {21010013, false, 250, 60, false},          //   its top edge
        {21010013, true, 450, 190, true},           //   its bottom edge, turned
        {21020002, false, 250, 142, false},         // on each target: 60 + 130 - 48
        {21010011, false, 0, 735, false},           // flying: centred on the attacker
        {21010011, true, 200, 735, true},           //   turned when team 2 acts
        {21010033, false, 200, 735, true},          //   turned when team 1 acts
    };
    for (const auto& c : cases) {
        const ClipSkillRow* row = findClipSkill(c.id);
        ASSERT_TRUE(row) << c.id;
        const auto r = ClipPlacement::place(*row, input(c.team2));
        EXPECT_FLOAT_EQ(r.x, c.x) << row->className << " team2 " << c.team2;
        EXPECT_FLOAT_EQ(r.y, c.y) << row->className << " team2 " << c.team2;
        EXPECT_EQ(r.turned, c.turned) << row->className << " team2 " << c.team2;
    }
}

TEST(ClipPlacementTest, AFlyingClipEndsOnTheFirstTargetWithTheSameTurn) {
    const auto end = ClipPlacement::flightEnd(*findClipSkill(21010011), input(true));
    EXPECT_FLOAT_EQ(end.x, 450);
    EXPECT_FLOAT_EQ(end.y, 95);
    EXPECT_TRUE(end.turned);
}

}  // namespace
