/*
 * Checks how KLLayerElementRender turns an id and an icon type into pictures filed under named
 * layers, and how it styles text. addItemIcon() files a frame under "gameIcon" and the picture
 * under a layer picked from the id, then returns the frame, or the picture where there is no
 * frame. The tests read the result back by layer name, because later drawing order depends on the
 * layer and not on the order of calls. One test loads real table rows; the others run without them
 * and so see the fallback frames and marks.
 */
#include "client/ui/components/KLLayerElementRender.h"

#include "WidgetFixture.h"
#include <cstdlib>

#include "TableWriter.h"
#include "client/common/KLUtil.h"
#include "client/common/dat/DatTool.h"

namespace {

using client::ui::components::KLLayerElementRender;

// Makes _iconHeight reachable, so a test can plant a value and see whether addItemIcon()
// overwrites it.
class Element : public KLLayerElementRender {
public:
    using KLLayerElementRender::_iconHeight;
};

class KLLayerElementRenderTest : public uitest::WidgetFixture {
protected:
    // Elements come from make() instead of a plain constructor. Tests that go through several
    // cases make a new one per case, since filed objects would otherwise pile up in the layers.
    std::unique_ptr<Element> element = KLLayerElementRender::make<Element>();
    // Returns the last object filed under the layer, even when there are several. The result is
    // null when the layer is missing or empty, or when that last object is not an Image.
    const engine::display::Image* onlyImage(const char* layer) {
        auto objects = element->getChildrenByName(layer);
        if (!objects || objects->empty()) return nullptr;
        return dynamic_cast<const engine::display::Image*>(objects->back());
    }
    // Compares the texture itself with the atlas region, so two regions of equal size are still
    // told apart. A null image counts as not showing.
    bool shows(const engine::display::Image* image, const char* region) {
        return image && image->texture() == icon->getTexture(region);
    }
};

TEST_F(KLLayerElementRenderTest, GoldAndSilverWinOverTheIconType) {
    // The id -1 decides the picture by itself: the same gold picture and "head_5" frame must come
    // out whatever type is passed, even type 7, which gives nothing for an ordinary id.
    for (int type : {0, 1, 7, 14}) {
        element = KLLayerElementRender::make<Element>();
        auto* frame = element->addItemIcon(-1, 0, type, 20, 30);
        EXPECT_TRUE(shows(dynamic_cast<engine::display::Image*>(frame), "head_5")) << type;
        EXPECT_TRUE(shows(onlyImage("layerRI_0"), "yuanbao")) << type;
        EXPECT_FALSE(onlyImage("layerRI_0")->touchable());
    }
    // This goes into the element of the last round, which already holds a gold picture in the same
    // layer. onlyImage() returns the newest object, so it sees the silver one.
    element->addItemIcon(-2, 0, 3);
    EXPECT_TRUE(shows(onlyImage("layerRI_0"), "yinbi"));
}

TEST_F(KLLayerElementRenderTest, EachIdKindFilesItsPictureUnderItsSheetsLayer) {
    struct Case {
        long long id;
        int type;
        const char* layer;
        bool framed;
    };
    const Case cases[] = {
        {22000004, 0, "layerRI_2", true},    // equipment: id mod 3
        {21000005, 1, "layerRI_2", true},    // skill: id mod 3
        {5007, 3, "layerRI_7", true},        // face: id mod 10
        {24000013, 4, "layerRI_3", true},    // item: id mod 10
        {23000016, 5, "layerRI_6", true},    // gift pack
        {13000002, 11, "layerRI_2", true},   // equipment fragment: (id + 9000000) mod 10
        {27000008, 13, "layerRI_0", true},   // gem stone
        {26000001, 12, "layerRI_0", false},  // shell: no frame
    };
    // The layer number is a remainder of the id, which spreads pictures over sheets. For 22000004
    // it is 22000004 mod 3 = 2, so "layerRI_2"; for the fragment 13000002 it is (13000002 +
    // 9000000) mod 10 = 2. An element that files a picture under another layer would mix textures
    // within that layer.
    for (const auto& c : cases) {
        element = KLLayerElementRender::make<Element>();
        // 77 is a marker no real icon size here produces, so an unchanged value proves that the
        // frameless path leaves the height alone.
        element->_iconHeight = 77;
        auto* result = element->addItemIcon(c.id, 0, c.type, 4, 8);
        ASSERT_NE(result, nullptr) << c.id;
        auto pictures = element->getChildrenByName(c.layer);
        ASSERT_TRUE(pictures && !pictures->empty()) << c.id;
        const auto frames = element->getChildrenByName("gameIcon");
        EXPECT_EQ(frames->size(), c.framed ? 1u : 0u) << c.id;
        // Without a frame the returned object is the picture itself, placed at the x that was
        // passed in.
        if (!c.framed) {
            EXPECT_EQ(result, pictures->front());
            EXPECT_FLOAT_EQ(result->x(), 4);
            EXPECT_FLOAT_EQ(element->_iconHeight, 77);  // unchanged without a frame
        }
    }
    // Type 7 with an ordinary id has no picture, and the caller gets null. Code that attaches a
    // tap to the result has to check for this.
    EXPECT_EQ(element->addItemIcon(1, 0, 7), nullptr);
}

TEST_F(KLLayerElementRenderTest, AFragmentWithoutItsEquipmentRowHasNoMask) {
    // The fragment's equipment would be 13000002 + 9000000 = 22000002. With no row for it the mask
    // is left out, while the picture is still filed.
    element->addItemIcon(13000002, 0, 11);
    auto marks = element->getChildrenByName("layerRI_2");
    ASSERT_TRUE(marks);
    EXPECT_EQ(marks->size(), 1u);  // the picture alone
}

TEST_F(KLLayerElementRenderTest, PicturesAreCentredOnTheScaledFrame) {
    auto* frame = element->addItemIcon(23000016, 0, 5, 10, 20);
    ASSERT_NE(frame, nullptr);
    // iconWidth() gives the region's own size, without the 1.5 the picture is scaled by.
    EXPECT_FLOAT_EQ(element->iconWidth(), REGION);
    const auto* gift = onlyImage("layerRI_6");
    ASSERT_NE(gift, nullptr);
    EXPECT_FLOAT_EQ(gift->scale(), 1.5f);
    // Centring adds half the difference between frame and picture. Both are one region at scale
    // 1.5, so the offset is 0 and the picture keeps the frame's x of 10.
    EXPECT_FLOAT_EQ(gift->x(), 10);  // the same size as the frame
    EXPECT_TRUE(gift->touchable());
}

TEST_F(KLLayerElementRenderTest, IconTypeFollowsTheIdKind) {
    // The leading digits of the id, its millions, choose the type: 22000001 gives 0 and 13000001
    // gives 11. Negative ids and unknown kinds such as 99000001 fall back to 4 instead of failing.
    const std::pair<long long, int> cases[] = {
        {24000001, 4},  {25000001, 4},  {22000001, 0},  {21000001, 1},  {10000001, 2},  {23000001, 5},
        {11000001, 10}, {13000001, 11}, {26000001, 12}, {27000001, 13}, {28000001, 14}, {14000001, 15},
        {12000001, 4},  {-1, 4},        {-2, 4},        {99000001, 4},
    };
    for (const auto& [id, type] : cases) EXPECT_EQ(KLLayerElementRender::getIconType(id), type) << id;
}

TEST_F(KLLayerElementRenderTest, TextFieldsTakeTheStyleDefaultsAndNoMarkup) {
    // No style is passed, so the box, alignment, colour and font size checked below are the
    // defaults. The tags in the string stay visible text because markup is off.
    auto* field = element->addTextField("<b>x</b>", 3, 4);
    ASSERT_NE(field, nullptr);
    EXPECT_FLOAT_EQ(field->boxWidth(), 150);
    EXPECT_FLOAT_EQ(field->boxHeight(), 40);
    EXPECT_EQ(field->hAlign(), engine::display::TextField::HAlign::LEFT);
    EXPECT_EQ(field->vAlign(), engine::display::TextField::VAlign::TOP);
    EXPECT_EQ(field->color(), 0xFFFFFEu);
    EXPECT_FALSE(field->bold());
    EXPECT_FALSE(field->markup());
    EXPECT_FLOAT_EQ(field->fontSize(), static_cast<float>(client::common::KLUtil::getFontDPI(5)));
    // An empty picture name leaves only the text, which then starts at the given x with no gap and
    // lands in "layerText" beside the first field.
    auto* plain = element->addIconLabel("", "y", 3, 4);
    EXPECT_FLOAT_EQ(plain->x(), 3);
    EXPECT_FLOAT_EQ(plain->boxWidth(), 150);
    EXPECT_EQ(element->getChildrenByName("layerText")->size(), 2u);
}

TEST_F(KLLayerElementRenderTest, IconLabelsPutTheTextAfterThePicture) {
    auto* text = element->addIconLabel("yinbi", "100", 10, 20);
    ASSERT_NE(text, nullptr);
    // The sum is 10 + 4 + 7.5 = 21.5: the start, the unscaled picture width, then a gap of 5 at
    // the layout scale.
    EXPECT_FLOAT_EQ(text->x(), 10 + 4 + 5 * 1.5f);  // the picture keeps its texture size at scale 1
    EXPECT_FLOAT_EQ(text->boxHeight(), 4);          // the picture's height without a style height
    auto icons = element->getChildrenByName("gameIcon");
    ASSERT_EQ(icons->size(), 1u);
    EXPECT_FALSE(icons->front()->touchable());
}

// Rows from the development tables: frames by aptitude, the marks of fragments and engravings.
TEST_F(KLLayerElementRenderTest, TableRowsChooseFramesAndMarks) {
    const char* source = std::getenv("TOLVANE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const auto pack = dir / "pack";
    ASSERT_TRUE(respack::writeTables(std::filesystem::path(source) / "assets" / "dat", pack).ok());
    using client::common::dat::DatTool;
    // The lambda holds its own copy of the pack path. A table that is not in the pack yields
    // nullopt, so lookups see it as absent.
    DatTool::setFileResolver([pack](const std::string& relative) -> std::optional<std::filesystem::path> {
        auto path = pack / relative;
        return std::filesystem::exists(path) ? std::optional(path) : std::nullopt;
    });
    struct Case {
        long long id;
        const char* frame;
        const char* layer;
        std::size_t marks;  // pictures and marks filed under the layer
        bool frameTouchable;
    };
    // The fragment 13010001 belongs to 13010001 + 9000000 = 22010001, the equipment in the first
    // row, so this time its mask is filed too: two objects under "layerRI_1".
    const Case cases[] = {
        {22010001, "head_1", "layerRI_0", 1, true},   // equipment of aptitude 1
        {21010001, "head_1", "layerRI_2", 1, true},   // skill of aptitude 1
        {13010001, "head_5", "layerRI_1", 2, true},   // fragment of an equipment in the table: masked
        {28000009, "head_1", "layerRI_1", 2, false},  // engraving of aptitude A: picture and mask
    };
    for (const auto& c : cases) {
        element = KLLayerElementRender::make<Element>();
        auto* frame = element->addItemIcon(c.id, 0, KLLayerElementRender::getIconType(c.id));
        ASSERT_NE(frame, nullptr) << c.id;
        EXPECT_TRUE(shows(dynamic_cast<engine::display::Image*>(frame), c.frame)) << c.id;
        EXPECT_EQ(frame->touchable(), c.frameTouchable) << c.id;
        auto filed = element->getChildrenByName(c.layer);
        ASSERT_TRUE(filed) << c.id;
        EXPECT_EQ(filed->size(), c.marks) << c.id;
    }
    // The resolver and the tables are reached through static calls and would outlast this test.
    // Clearing both lets later tests start without rows again.
    DatTool::setFileResolver({});
    DatTool::reset();
}

}  // namespace
