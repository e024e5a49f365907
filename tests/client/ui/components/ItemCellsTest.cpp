/*
 * Checks what each cell class builds from an item id or a data record: its layers in drawing
 * order, its picture, name, size and count badge. Expected positions are worked out from the
 * fixture's region sizes at a UI scale of 0.5, so a 100-pixel frame counts as 50. ItemIcon2 is
 * tried over the whole table of ids, KLCell with records made by hand, and the remaining classes
 * where they differ from these two.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CellFixture.h"
#include "client/common/image/RIFaceIcon.h"
#include "client/common/image/ResTextureImageBase.h"
#include "client/ui/components/EquipIcon.h"
#include "client/ui/components/ItemCell.h"
#include "client/ui/components/ItemIcon.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLCell.h"
#include "engine/codec/Json.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TextField.h"

namespace {

using namespace client::ui::components;
using client::common::image::ResTextureImageBase;
using Layers = std::vector<std::string>;

class ItemCellsTest : public cells::CellFixture {};

// Gives 0 both for a cell without an icon and for one whose icon is a plain atlas image, as with
// the currency ids -1 and -2.
long long pictureId(const KLCell& cell) {
    const auto* picture = dynamic_cast<const ResTextureImageBase*>(cell.icon());
    return picture ? picture->id() : 0;
}

TEST_F(ItemCellsTest, EveryKindOfTheItemIdSchemeBuildsItsCell) {
    struct Case {
        long long id;
        const char* kind;
        Layers layers;
        long long picture;  // the pool icon's id; 0 for none
        const char* name;
    };
    // The first two digits of a positive id decide the kind, such as 27 for Stone. Some ids borrow
    // from another table: fragment 13010001 shows the picture of 22010001, and 14000001 that of
    // skill 21000005. 12000005 has a kind but builds no layers, and 99000000 has neither.
    const Case cases[] = {
        {27000001, "Stone", {"head_5", "picture"}, 27000001, "红宝石"},
        {26000001, "Spirit", {"head_5", "picture"}, 26000001, "红珊瑚贝"},
        {28000001, "TuoBen", {"head_3", "picture", "keying_mask", "keying_aoe_icon"}, 21000005, ""},
        {14000001,
         "TaBenSuiPian",
         {"head_3", "picture", "keying_mask", "mask_suipian", "keying_aoe_icon"},
         21000005,
         ""},
        {10000001, "Role", {"head_2", "role_head_1", "picture"}, 7, "阿福"},
        {11000001, "Soul", {"head_2", "role_head_1", "picture", "icon_soul"}, 7, "阿福 灵魂"},
        {13010001, "ZhuangBeiSuiPian", {"head_3", "picture", "mask_suipian"}, 22010001, "弯刀 碎片"},
        {-1, "YuanBao", {"chengBian", "yuanbao_l"}, 0, "元宝"},
        {-2, "YinBi", {"chengBian", "yinbi_s"}, 0, "银币"},
        {23000005, "LiBao", {"head_5", "picture"}, 23000001, "大礼包"},
        {22010001, "ZhuangBei", {"head_3", "picture"}, 22010001, "弯刀"},
        {21000005, "Skill", {"head_4", "picture"}, 21000005, "横扫"},
        {25000001, "TeShu", {"chengBian", "picture"}, 25000001, "钥匙"},
        {24000001, "FuZhu", {"chengBian", "picture"}, 24000001, "烤肉"},
        {12000005, "CanJuan", {}, 0, ""},
        {99000000, "", {}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ItemIcon2 cell(c.id, 0);
        EXPECT_EQ(cell.itemId(), c.id);  // a soul or fragment id stays as given
        EXPECT_EQ(cell.type(), c.kind);
        EXPECT_EQ(layers(cell), c.layers);
        EXPECT_EQ(pictureId(cell), c.picture);
        EXPECT_EQ(cell.itemName(), c.name);
        // Holds for the two cells without layers as well, so the width does not depend on a frame
        // being there.
        EXPECT_FLOAT_EQ(cell.cWidth(), 50);
        EXPECT_TRUE(cell.isFlattened());
        EXPECT_EQ(cell.libaoParams() != nullptr, c.id == 23000005);
    }
    ItemIcon2 pack(23000005, 0);
    // Fatal on purpose, since the next lines index the first item.
    ASSERT_EQ(pack.libaoParams()->items.size(), 1u);
    EXPECT_EQ(pack.libaoParams()->items.value()[0].id, 22010001);
    EXPECT_EQ(pack.libaoParams()->items.value()[0].count, 2);
    EXPECT_EQ(pack.libaoParams()->money.cash, 5);
    pack.setScale(2);
    EXPECT_FLOAT_EQ(pack.cWidth(), 100);  // follows the cell's own scale
}

TEST_F(ItemCellsTest, MarksAndPicturesSitWhereTheLayoutPutsThem) {
    ItemIcon2 soul(11000001, 0);
    const auto* mark = soul.getChildAt(3);
    EXPECT_FLOAT_EQ(mark->x(), 2.5f);             // 5 design pixels
    // The 20-pixel mark shows 7 high, which puts its top at 43.
    EXPECT_FLOAT_EQ(mark->y(), 50 - 20 * 0.35f);  // bottom-left, at 0.7 of the UI scale
    // The front (45 wide) centred on the 50-pixel frame in whole pixels: 5 / 2 floors to 2.
    EXPECT_FLOAT_EQ(soul.front()->x(), 2);
    ItemIcon2 engraving(28000001, 0);
    const auto* keyingType = engraving.getChildAt(3);
    // The 10 is the 20-pixel mark at half scale; it is centred over the picture and not over the
    // frame.
    EXPECT_FLOAT_EQ(keyingType->x(), engraving.icon()->x() + (engraving.icon()->cWidth() - 10) / 2);
}

TEST_F(ItemCellsTest, CurrencyPicturesAndBadgesFollowTheCount) {
    // Upper limits are inclusive: 100 still has the first picture and 101 the next. A count of -1
    // takes the picture of the largest amounts instead of the smallest.
    const std::pair<long long, const char*> gold[] = {{0, "yuanbao_l"},     {100, "yuanbao_l"}, {101, "yuanbao"},
                                                      {300, "yuanbao"},     {301, "yuanbao_b"}, {1000, "yuanbao_b"},
                                                      {1001, "yuanbao_la"}, {-1, "yuanbao_la"}};
    for (const auto& [count, picture] : gold) EXPECT_STREQ(ItemIcon2::goldPicture(count), picture) << count;
    const std::pair<long long, const char*> silver[] = {{0, "yinbi_s"},     {300000, "yinbi_s"},  {300001, "yinbi"},
                                                        {1000000, "yinbi"}, {1000001, "yinbi_b"}, {-1, "yinbi_b"}};
    for (const auto& [count, picture] : silver) EXPECT_STREQ(ItemIcon2::silverPicture(count), picture) << count;

    ItemIcon2 cell(-1, 0);
    cell.drawNumbg(101);
    EXPECT_EQ(layers(cell), (Layers{"chengBian", "yuanbao", "badge", "text"}));
    cell.drawNumbg(1001);  // the picture and the badge are replaced, not added
    EXPECT_EQ(layers(cell), (Layers{"chengBian", "yuanbao_la", "badge", "text"}));
    EXPECT_EQ(cell.numTxt()->text(), "1001");
    // The badge is as wide as its number needs, so its right edge is checked and not its x.
    EXPECT_FLOAT_EQ(cell.numBg()->x() + cell.numBg()->width(), 50);  // bottom-right corner
    EXPECT_FLOAT_EQ(cell.numBg()->y(), 50 - 12);

    ItemIcon2 coins(-2, 0);
    // For silver, 9999 is stored as the count but draws no badge; from the values tried here,
    // 20000 does.
    coins.drawNumbg(9999);
    EXPECT_EQ(coins.count(), 9999);
    EXPECT_EQ(coins.numBg(), nullptr);
    coins.drawNumbg(20000);
    EXPECT_EQ(coins.numTxt()->text(), "2万");
    // Two rules meet: 350000 is above 300000, so the picture changes to yinbi, and the text counts
    // in units of ten thousand, 350000 / 10000 = 35.
    coins.drawNumbg(350000);
    EXPECT_EQ(layers(coins), (Layers{"chengBian", "yinbi", "badge", "text"}));
    EXPECT_EQ(coins.numTxt()->text(), "35万");
}

TEST_F(ItemCellsTest, CellDataIsBuiltOncePerRecordAndLaidOutOnTheFrame) {
    KLCell cell;
    auto record = std::make_shared<CellData>();
    record->bg = cells::CellFixture::atlasImage("head_1");
    record->icon = std::make_unique<client::common::image::RIFaceIcon>(7, 0);
    record->mask = cells::CellFixture::atlasImage("mask_suipian");
    cell.setData(record);
    EXPECT_EQ(layers(cell), (Layers{"head_1", "picture", "mask_suipian"}));
    // Kept as a pointer so that the check after the second setData can tell an untouched frame
    // from an equal one built anew.
    const auto* frame = cell.bg();
    cell.setData(record);  // the very record again: nothing happens
    EXPECT_EQ(cell.bg(), frame);
    EXPECT_EQ(cell.numChildren(), 3);
    EXPECT_FALSE(cell.icon()->touchable());

    // Equal content does not make it the same record. This one has a frame alone, so the old
    // picture and mask must disappear.
    auto same = std::make_shared<CellData>();
    same->bg = cells::CellFixture::atlasImage("head_1");
    cell.setData(same);  // a new record is built again, replacing the last one's parts
    EXPECT_EQ(layers(cell), (Layers{"head_1"}));

    // Without a frame there is nothing to centre on: front and icon are both expected at 2.5,
    // though the front is 50 wide itself.
    KLCell bare;
    auto noFrame = std::make_shared<CellData>();
    noFrame->front = cells::CellFixture::atlasImage("head_1");
    noFrame->icon = std::make_unique<client::common::image::RIFaceIcon>(7, 0);
    bare.setData(noFrame);
    EXPECT_FLOAT_EQ(bare.front()->x(), 2.5f);
    EXPECT_FLOAT_EQ(bare.icon()->y(), 2.5f);
}

TEST_F(ItemCellsTest, CaptionsAreCentredUnderTheFrameAsPlainText) {
    KLCell cell;
    auto record = std::make_shared<CellData>();
    record->bg = cells::CellFixture::atlasImage("head_1");
    cell.setData(record);
    // Has to come before setText, because the colour is taken when the caption is created; a later
    // change leaves it as it is.
    cell.setTextColor(0x00ff00);
    const std::string server = "<font color='#ff0000'>海盗</font>";
    cell.setText(server);
    ASSERT_NE(cell.textField(), nullptr);
    EXPECT_FALSE(cell.textField()->markup());  // a name from a record is never parsed
    EXPECT_EQ(cell.textField()->text(), server);
    EXPECT_EQ(cell.textField()->color(), 0x00ff00u);
    // At half scale the 150-wide caption is 75, so x is -12.5 and it sticks out equally on both
    // sides.
    EXPECT_FLOAT_EQ(cell.textField()->x(), (50 - 75) / 2.0f);  // 150 wide under a 100-wide frame
    EXPECT_GT(cell.textField()->y(), 50);
    cell.setTextColor(0x0000ff);
    cell.setText("又一个");  // the existing caption keeps its colour
    EXPECT_EQ(cell.textField()->color(), 0x00ff00u);
    EXPECT_EQ(cell.numChildren(), 2);

    cell.setCount(12);
    // The count goes above the caption that is already there, and its badge below its own text.
    EXPECT_EQ(layers(cell), (Layers{"head_1", "text", "badge", "text"}));
    EXPECT_EQ(cell.numTxt()->text(), "12");
    EXPECT_FLOAT_EQ(cell.numBg()->y(), 50 - 15);

    ItemIcon2 item(22010001, 0);
    item.setText("弯刀");
    // ItemIcon2 places its caption by its own numbers: x is -5 here, against -12.5 in the plain
    // KLCell above.
    EXPECT_FLOAT_EQ(item.textField()->x(), -5);
    EXPECT_FLOAT_EQ(item.textField()->y(), 50.5f);
}

TEST_F(ItemCellsTest, ItemIconEquipIconAndItemCellReportTheirSizes) {
    // The same id gets frame head_5 here but chengBian in ItemIcon2, so the two classes cannot be
    // swapped without a visible change.
    ItemIcon special(25000001, 0);
    EXPECT_EQ(layers(special), (Layers{"head_5", "picture"}));
    ItemIcon equipment(22010001, 0);  // second digit 2: neither table
    EXPECT_EQ(equipment.numChildren(), 0);
    EXPECT_FLOAT_EQ(equipment.cWidth(), 50);

    // The third argument adds the mask_suipian layer on top of the equipment's frame and picture.
    EquipIcon piece(22010001, 0, true);
    EXPECT_EQ(layers(piece), (Layers{"head_3", "picture", "mask_suipian"}));
    piece.setScale(2);
    EXPECT_FLOAT_EQ(piece.cWidth(), 50);  // fixed, whatever the cell's scale
    // An id that is not in the table leaves the cell empty, yet it still reports its fixed size.
    EquipIcon missing(22019999, 0);
    EXPECT_EQ(missing.numChildren(), 0);
    EXPECT_FLOAT_EQ(missing.cHeight(), 50);

    ItemCell plain(22010001, 0);
    EXPECT_EQ(plain.itemId(), 22010001);
    // Under the control's decoration layer.
    EXPECT_EQ(layers(plain), (Layers{"?", "head_3", "picture"}));
    EXPECT_FLOAT_EQ(plain.cWidth(), 50);
    // Child 0 is the decoration layer, which moves the frame to index 1 and the picture to index
    // 2.
    EXPECT_FALSE(plain.getChildAt(1)->touchable());
    // This gives 2.5: the offset keeps its half pixel, while the front of ItemIcon2 above is
    // floored to 2.
    EXPECT_FLOAT_EQ(plain.getChildAt(2)->x(), (50 - 45) / 2.0f);
    ItemCell gift(23000005, 0);
    EXPECT_EQ(layers(gift), (Layers{"?", "head_5", "picture"}));
}

}  // namespace
