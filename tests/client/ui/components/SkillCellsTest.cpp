/*
 * Builds skill, engraving, head, monster, face and item cells on a 50-pixel square and compares
 * what they show with lists of texture names, ordered from the back layer to the front one. The
 * cells are read straight after construction or a setter call, without a stage or a passing frame,
 * so their pictures must be in place at once. Positions are stage pixels at a layout scale of 0.5,
 * which turns 5 design pixels into 2.5.
 */
#include <gtest/gtest.h>

#include "CellFixture.h"
#include "client/ui/components/FaceCell.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/MobHeadCell.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/components/TaBenIcon.h"

namespace {

using namespace client::ui::components;
using Layers = std::vector<std::string>;

class SkillCellsTest : public cells::CellFixture {};

// Skill 21000006 has aptitude 1 and fruit type 2, and these numbers pick its region names: head_1,
// icon_skill_apt_1 and icon_fruitType_2.
TEST_F(SkillCellsTest, SkillMarksShowOnlyForAFruitTypeAndAnAptitudeBelowFour) {
    SkillIcon plain(21000005, 0);  // aptitude 4, no fruit type
    EXPECT_EQ(layers(plain), (Layers{"head_4", "picture"}));
    EXPECT_EQ(plain.skillName(), "横扫");
    EXPECT_FLOAT_EQ(plain.icon()->x(), 2.5f);  // at 5 design pixels, not centred

    SkillIcon fruit(21000006, 0);
    EXPECT_EQ(layers(fruit), (Layers{"head_1", "picture", "icon_skill_apt_1", "icon_fruitType_2"}));
    const auto* apt = fruit.aptitudeMark();
    const auto* type = fruit.fruitMark();
    EXPECT_FLOAT_EQ(apt->x(), 50 - 10);  // top-right corner of the frame
    EXPECT_FLOAT_EQ(apt->y(), 0);
    // The fruit mark is centred across the aptitude mark but only over its upper 80 percent: x is
    // 40 + 2.5 = 42.5, y is (8 - 5) / 2 = 1.5.
    EXPECT_FLOAT_EQ(type->x(), apt->x() + (10 - 5) / 2.0f);
    EXPECT_FLOAT_EQ(type->y(), apt->y() + (10 * 0.8f - 5) / 2);

    SkillIcon small(21000006, 0, 0.82f);
    EXPECT_FLOAT_EQ(small.aptitudeMark()->width(), 10 * 0.82f);
    EXPECT_FLOAT_EQ(small.fruitMark()->width(), 5 * 0.82f);
    // The factor enters the position twice: the mark is 10 * 0.82 = 8.2 wide, and its x is (50 -
    // 8.2) * 0.82 = 34.276. The frame keeps its 50.
    EXPECT_FLOAT_EQ(small.aptitudeMark()->x(), (50 - 10 * 0.82f) * 0.82f);
    EXPECT_FLOAT_EQ(small.bg()->width(), 50);

    small.setScale(2);  // frame and picture only
    EXPECT_FLOAT_EQ(small.bg()->width(), 100);
    EXPECT_FLOAT_EQ(small.aptitudeMark()->width(), 10 * 0.82f);
    // Callers that lay out by cWidth() or scaleX() still see an unscaled cell.
    EXPECT_FLOAT_EQ(small.cWidth(), 50);
    EXPECT_FLOAT_EQ(small.scaleX(), 1);

    // An unknown skill id leaves a cell without layers or name that still reports its size.
    SkillIcon missing(21999999, 0);
    EXPECT_EQ(missing.numChildren(), 0);
    EXPECT_FALSE(missing.skillName());
    EXPECT_FLOAT_EQ(missing.cHeight(), 50);
}

TEST_F(SkillCellsTest, TrainingAndEngravingMarksAreReplacedNotStacked) {
    SkillIcon cell(21000005, 0);
    // Both numbers are capped before they form the region name: 12 becomes 9 and 5 becomes 3. The
    // mark overhangs the frame by 7.5 to the right and 5 below.
    cell.setXiuLian(12, 5);
    EXPECT_EQ(regionOf(cell.xiulianImg()), "icon_right_down_9_3");
    EXPECT_FLOAT_EQ(cell.xiulianImg()->x() + cell.xiulianImg()->width(), 57.5f);
    EXPECT_FLOAT_EQ(cell.xiulianImg()->y() + cell.xiulianImg()->height(), 55);
    cell.setXiuLian(2, 1);
    EXPECT_EQ(layers(cell), (Layers{"head_4", "picture", "icon_right_down_2_1"}));
    // A first number of 0 removes the mark, even with 2 as the second.
    cell.setXiuLian(0, 2);
    EXPECT_EQ(cell.xiulianImg(), nullptr);
    EXPECT_EQ(cell.numChildren(), 2);

    cell.addKeyingIcon();
    cell.addKeyingIcon();
    EXPECT_EQ(layers(cell), (Layers{"head_4", "picture", "keying_icon"}));
    EXPECT_FLOAT_EQ(cell.keyingIcon()->x(), -3);
    cell.removeKeyingIcon();
    EXPECT_EQ(cell.numChildren(), 2);
}

TEST_F(SkillCellsTest, EngravingFragmentsDrawTheirMasksInOrder) {
    // The letter sets the grade and so the frame: A gives 1 and head_1, while C below gives head_3
    // although that skill's own frame is head_4. An unknown letter gives 0.
    TaBenIcon fragment(21000006, 0, "A", "VOLLEY", true);
    EXPECT_EQ(fragment.apt(), 1);
    EXPECT_EQ(layers(fragment), (Layers{"head_1", "picture", "icon_skill_apt_1", "icon_fruitType_2", "keying_mask",
                                        "keying_aoe_icon", "mask_suipian"}));
    EXPECT_FLOAT_EQ(fragment.icon()->x(), (50 - 45) / 2.0f);  // centred, in fractional pixels
    EXPECT_FLOAT_EQ(fragment.typeMark()->x(), 50 - 10);
    EXPECT_FLOAT_EQ(fragment.typeMark()->y(), 0);
    EXPECT_FLOAT_EQ(fragment.fruitMark()->y(), (10 - 5) / 2.0f);  // centred on both axes

    TaBenIcon engraving(21000005, 0, "C", "HP");
    // The fixture's atlas lacks "keying_hp_icon": a missing mark shows nothing.
    EXPECT_EQ(layers(engraving), (Layers{"head_3", "picture", "keying_mask"}));
    EXPECT_EQ(TaBenIcon(21000005, 0, "X").apt(), 0);
}

TEST_F(SkillCellsTest, HeadCellsShowTheirFramesAndEmptySlotsWaitForBackImages) {
    RoleHeadCell slot(-1, 0);
    EXPECT_FLOAT_EQ(slot.cWidth(), 50);
    EXPECT_EQ(slot.dat(), nullptr);
    EXPECT_EQ(slot.numChildren(), 0);
    EXPECT_EQ(slot.posIndex(), -1);
    EXPECT_EQ(slot.headStats(), 0);
    slot.backBgImage(atlasImage("head_lock"), nullptr, nullptr);
    EXPECT_EQ(layers(slot), (Layers{"head_lock"}));
    // With -1 as the second argument even an existing role draws nothing.
    EXPECT_EQ(RoleHeadCell(10000001, -1).numChildren(), 0);

    RoleHeadCell soul(10000001, 0, true);
    EXPECT_EQ(layers(soul), (Layers{"head_2", "picture", "icon_soul"}));
    EXPECT_FLOAT_EQ(soul.getChildAt(2)->x(), 40);
    EXPECT_FLOAT_EQ(soul.getChildAt(2)->y(), 40);
    EXPECT_NE(soul.dat(), nullptr);

    const std::pair<int, const char*> grades[] = {{0, "head_4"}, {1, "head_3"}, {2, "head_2"}};
    // The frame number is 4 minus the grade. The temporary cell lives until the whole comparison
    // ends, so its frame is still valid when read.
    for (const auto& [grade, frame] : grades) EXPECT_EQ(regionOf(MobHeadCell(300, 0, grade).bg()), frame);
    EXPECT_EQ(MobHeadCell(301, 0, 0).numChildren(), 0);
    EXPECT_EQ(layers(FaceCell(7, 0)), (Layers{"chengBian", "picture"}));
}

TEST_F(SkillCellsTest, FaceAndMonsterCellsLetTouchesThrough) {
    FaceCell face(7, 0);
    MobHeadCell mob(300, 0, 1);
    ItemIcon2 item(22010001, 0);
    // The middle of the 50-pixel square, so a null result cannot come from missing the cell.
    const engine::display::Point centre{25, 25};
    EXPECT_EQ(face.hitTest(centre), nullptr);
    EXPECT_EQ(mob.hitTest(centre), nullptr);
    EXPECT_EQ(item.hitTest(centre), item.bg());  // its frame takes the touch
}

}  // namespace
