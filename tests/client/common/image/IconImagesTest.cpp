/*
 * Checks which atlas each icon class asks for, what size it reports before and after loading, and
 * how composed item icons are layered. SetUp writes one small table per kind, and the icons take
 * their texture names, skills and aptitudes from those rows. Most atlases are deliberately absent:
 * a test that wants a picture writes the atlas itself and pumps the completions. The composed
 * icons draw their frames and masks from the atlas held by GameUI, which a test has to set first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "IconFixture.h"
#include "client/common/image/RIFaceBody.h"
#include "client/common/image/RIFaceBodyName.h"
#include "client/common/image/RIFaceIcon.h"
#include "client/common/image/RIItemIcon.h"
#include "client/common/image/RIItemName.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/common/image/RISkillIcon.h"
#include "client/common/image/RISkillName.h"
#include "client/common/image/RISkillSmallIcon.h"
#include "client/common/image/RISpiritIcon.h"
#include "client/common/image/RISpiritSmallIcon.h"
#include "client/common/image/RIStoneIcon.h"
#include "client/common/image/ResAllItemBase.h"
#include "client/ui/GameUI.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace {

using namespace client::common::image;
using engine::display::Image;

class IconImagesTest : public icons::IconFixture {
protected:
    void SetUp() override {
        IconFixture::SetUp();
        // This has to come after IconFixture::SetUp, which sets 640 x 960; half of that on both
        // sides gives the 0.5.
        setScale(320, 480);  // a UI scale of 0.5
        writeTable("ZhuangBei", {{"22010001", {{"aptitude", 3}, {"smallIcon", {{"texture", "e1"}}}}}});
        writeTable("Skill", {{"21000005", {{"aptitude", 4}, {"smallIcon", {{"texture", "s5"}}}}}});
        writeTable("Face", {{"123", {{"icon", {{"texture", "f123"}}}, {"body", {{"texture", "Face_1203_b"}}}}}});
        writeTable("Spirit", {{"items", {{"26000001", {{"icon", {{"texture", "sp1"}}}}}}}});
        writeTable("Stone", {{"items", {{"27000001", {{"icon", {{"texture", "st1"}}}, {"attrType", "AVD"}}}}}});
        // The skillId leads to the Skill row above. The fragment 12000005 below leads there too,
        // since 12000005 + 9000000 = 21000005.
        writeTable("TuoBen",
                   {{"tuoBen", {{"28000001", {{"aptitude", "C"}, {"type", "VOLLEY"}, {"skillId", 21000005}}}}}});
        writeTable("CanJuan", {{"12000005", {{"name", "frag"}}}});
    }
    void TearDown() override {
        // GameUI holds this atlas outside the fixture, so without the reset it would carry over
        // into the next test.
        client::ui::GameUI::atlas_icon().reset();
        IconFixture::TearDown();
    }
};

TEST_F(IconImagesTest, EachClassFindsItsAtlasByTheIdRulesAndReportsItsSize) {
    using Make = std::function<std::unique_ptr<ResTextureImageBase>()>;
    struct Case {
        const char* what;
        Make make;
        const char* path;
        // Design size times the scale: a picture of 90 design pixels reports 45.
        float width, height;  // reported, at a UI scale of 0.5, before the picture shows
    };
    // Small equipment icons are spread over atlases by the remainder of the id divided by 3:
    // 22010001 leaves 0 and 22010002 leaves 1. The skill 21000005 leaves 2 and the shell 26000001
    // leaves 0. The body path comes from the row's texture, Face_1203_b without its ending, while
    // the body name uses the id 123. Without a row the body has an empty path but still reports a
    // size.
    const Case cases[] = {
        {"item small", [] { return std::make_unique<RIItemSmallIcon>(22010001, 0); }, "ZhuangBei/smallIcon_0", 45, 45},
        {"item small by remainder", [] { return std::make_unique<RIItemSmallIcon>(22010002, 0); },
         "ZhuangBei/smallIcon_1", 45, 45},
        {"item large", [] { return std::make_unique<RIItemIcon>(22010001, 0); }, "ZhuangBei/ZhuangBei_22010001", 150,
         150},
        {"item name", [] { return std::make_unique<RIItemName>(22010001, 0); }, "ZhuangBei/ZhuangBei_22010001", 45, 45},
        {"face", [] { return std::make_unique<RIFaceIcon>(123, 0); }, "Face/icon/icon_3", 45, 45},
        {"body", [] { return std::make_unique<RIFaceBody>(123, 0); }, "Face/body/Face_1203", 45, 45},
        {"body without row", [] { return std::make_unique<RIFaceBody>(999, 0); }, "", 45, 45},
        {"body name", [] { return std::make_unique<RIFaceBodyName>(123, 0); }, "Face/body/Face_123", 45, 15},
        {"skill small", [] { return std::make_unique<RISkillSmallIcon>(21000005, 0); }, "Skill/smallIcon_2", 45, 45},
        {"skill large", [] { return std::make_unique<RISkillIcon>(21000005, 0); }, "Skill/Skill_21000005", 115, 115},
        {"skill name", [] { return std::make_unique<RISkillName>(21000005, 0); }, "Skill/Skill_21000005", 45, 45},
        {"shell small", [] { return std::make_unique<RISpiritSmallIcon>(26000001, 0); }, "Spirit/smallIcon_0", 183,
         183},
        {"shell large", [] { return std::make_unique<RISpiritIcon>(26000001, 0); }, "Spirit/Spirit_26000001", 89, 89},
        {"gem", [] { return std::make_unique<RIStoneIcon>(27000001, 0); }, "Stone/Stone_27000001", 50, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto icon = c.make();
        EXPECT_EQ(icon->filePath(), c.path);
        EXPECT_FLOAT_EQ(icon->cWidth(), c.width);
        EXPECT_FLOAT_EQ(icon->cHeight(), c.height);
        // This test writes no atlas and has run no completion yet, so the sizes above are
        // predictions, not measurements.
        EXPECT_FALSE(icon->atlasExist());
    }
    EXPECT_EQ(RISpiritIcon(26000001, 0).textureStr(), "sp1");  // rows of sheet "items"
    EXPECT_EQ(RIStoneIcon(27000001, 0).textureStr(), "st1");
    pump();
    EXPECT_EQ(readsOf("Face/body/Face_"), 0);  // a body without a row loads nothing
}

TEST_F(IconImagesTest, SmallIconsOfOneRemainderShareALoadAndShowAt90Pixels) {
    // The atlas has a region for e1 alone, the texture of the row 22010001.
    writeIconAtlas("ZhuangBei/smallIcon_0", {"e1"});
    writeIconAtlas("Face/icon/icon_3", {"f123"});
    auto pool = ResTexturePool::getInstance().addOnePool();
    // Both ids are multiples of 3 and so want smallIcon_0, but 22010004 has no row in the table.
    RIItemSmallIcon a(22010001, pool.id()), b(22010004, pool.id());
    RIFaceIcon face(123, pool.id());
    pump();
    // The two reads are the .xml and the .atf of a single load; a load per icon would make four.
    EXPECT_EQ(readsOf("ZhuangBei/smallIcon_0"), 2);
    EXPECT_TRUE(a.atlasExist());
    EXPECT_FALSE(b.atlasExist());  // no row: no region, nothing shown
    ASSERT_TRUE(face.atlasExist());
    EXPECT_FLOAT_EQ(face.image()->width(), 90);  // an 8-pixel region shown at 90 x 90
    // cWidth includes the UI scale, 90 * 0.5 = 45, while the width of the image inside does not.
    EXPECT_FLOAT_EQ(face.cWidth(), 45);
    EXPECT_TRUE(face.isFlattened());
}

TEST_F(IconImagesTest, IconTypesAndGemBackgroundsFollowTheKinds) {
    // A skill and its fragment share type 1, whereas equipment is 0 and its fragment 11. The
    // currencies -1 and -2 and the unknown 99000000 get 4, the same type as the 24 and 25 million
    // kinds.
    const std::pair<long long, int> types[] = {{22010001, 0},  {21000005, 1},  {12000005, 1},  {10000001, 2},
                                               {24000001, 4},  {25000001, 4},  {23000001, 5},  {11000001, 10},
                                               {13000001, 11}, {26000001, 12}, {27000001, 13}, {28000001, 14},
                                               {14000001, 15}, {-1, 4},        {-2, 4},        {99000000, 4}};
    for (const auto& [id, type] : types) EXPECT_EQ(ResAllItemBase::getIconType(id), type) << id;
    // An empty attribute and one without a colour of its own, such as SPEED, both fall back to
    // stone_heise.
    const std::pair<const char*, const char*> attrs[] = {
        {"HP", "stone_hongse"}, {"UNTI_BSK", "stone_zise"}, {"REDUCE", "stone_huangse"}, {"AVD", "stone_lanse"},
        {"HIT", "stone_lvse"},  {"", "stone_heise"},        {"SPEED", "stone_heise"}};
    for (const auto& [attr, region] : attrs) EXPECT_EQ(ResAllItemBase::getAttrType(attr), region) << attr;
}

TEST_F(IconImagesTest, ComposedIconsShowFrameMasksAndBadges) {
    // The regions all show plain white and most share one rectangle, so the checks below compare
    // texture objects; pixels could not tell which region was used.
    std::string xml = "<TextureAtlas>";
    for (const char* r : {"head_3", "head_4", "head_5", "keying_mask", "mask_suipian", "yuanbao"})
        xml += std::string("<SubTexture name='") + r + "' x='0' y='0' width='100' height='100'/>";
    xml += "<SubTexture name='keying_aoe_icon' x='0' y='0' width='20' height='20'/></TextureAtlas>";
    const auto atlas =
        engine::display::TextureAtlas::fromXml(engine::display::Texture::solid(0xffffffff, 128, 128), xml);
    client::ui::GameUI::atlas_icon() = atlas;
    // A child that is not an Image gives nullptr, so a wrong layer fails the comparison instead of
    // crashing the test.
    auto textureOf = [](const engine::display::Sprite& box, int i) {
        auto* image = dynamic_cast<Image*>(box.getChildAt(i));
        return image ? image->texture() : nullptr;
    };

    // The layers from back to front are frame, skill icon, mask and badge. The frame follows the
    // engraving's own aptitude, C, which gives head_3; the skill's aptitude 4 would have given
    // head_4.
    auto engraving = ResAllItemBase::addItemIcon(28000001, 0, 14);
    ASSERT_EQ(engraving->numChildren(), 4);
    EXPECT_EQ(textureOf(*engraving, 0), atlas->getTexture("head_3"));
    auto* skill = dynamic_cast<RISkillSmallIcon*>(engraving->getChildAt(1));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->id(), 21000005);
    EXPECT_FLOAT_EQ(skill->x(), 2.5f);  // 5 design pixels
    EXPECT_EQ(textureOf(*engraving, 2), atlas->getTexture("keying_mask"));
    EXPECT_EQ(textureOf(*engraving, 3), atlas->getTexture("keying_aoe_icon"));
    // With a frame 100 wide and a badge 20 wide, x = 80 and y = 0 put the badge in the top right
    // corner.
    EXPECT_FLOAT_EQ(engraving->getChildAt(3)->x(), 80);
    EXPECT_FLOAT_EQ(engraving->getChildAt(3)->y(), 0);

    // The fragment's row has no aptitude, so the frame comes from the skill it leads to: aptitude
    // 4 gives head_4. There is no badge, hence three children.
    auto fragment = ResAllItemBase::addItemIcon(12000005, 0, 1);
    ASSERT_EQ(fragment->numChildren(), 3);
    EXPECT_EQ(textureOf(*fragment, 0), atlas->getTexture("head_4"));
    EXPECT_EQ(dynamic_cast<RISkillSmallIcon*>(fragment->getChildAt(1))->id(), 21000005);
    EXPECT_EQ(textureOf(*fragment, 2), atlas->getTexture("mask_suipian"));

    auto gold = ResAllItemBase::addItemIcon(-1, 0, 13);  // gold whatever the type
    ASSERT_EQ(gold->numChildren(), 2);
    EXPECT_EQ(textureOf(*gold, 1), atlas->getTexture("yuanbao"));
    // 13000009 leads to the equipment 22000009. Without a row the result is an empty box, not
    // null, so the caller can use it unchecked.
    EXPECT_EQ(ResAllItemBase::addItemIcon(13000009, 0, 11)->numChildren(), 0);  // no equipment row
}

}  // namespace
