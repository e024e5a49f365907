/*
 * Checks a scrolling container that takes apart the elements added to it and files their objects
 * in shared layers, one per layer name. addElement() moves each object to its layer at the
 * element's position, so things with the same texture lie together and draw in few runs. The
 * layers are fixed by the first element, and each filed object keeps the number of its element,
 * which removal has to renumber. Other tests cover touch per layer, flattening, refused calls,
 * disposal and the draw calls saved.
 */
#include "client/ui/common/layerScrollController/LayerScrollContainer.h"

#include "WidgetFixture.h"
#include "client/ui/components/KLLayerElementRender.h"
#include "engine/core/Trace.h"
#include "engine/display/Quad.h"
#include "engine/display/Screen.h"
#include "engine/display/TouchEvent.h"
#include "engine/testing/TouchHelpers.h"

namespace {

using client::ui::common::layerScrollController::LayerScrollContainer;
using client::ui::components::KLLayerElementRender;
using engine::display::TouchPhase;

// A row: a background, a gold icon and a caption, with a tap on its frame.
class Row : public KLLayerElementRender {
public:
    // An empty list means the default layer names; a test passes its own names to get a container
    // with fewer layers.
    explicit Row(std::vector<std::string> names = {}) : _names(std::move(names)) {}
    int taps = 0;
    // By the time make() returns, these objects are filed by name in the element. The tap is
    // attached to the icon frame alone, so touches on the background or the caption do not count.
    void initUI() override {
        addChildToLayer(std::make_unique<engine::display::Quad>(600, 100, 0x223344), LAYER_BG);
        if (auto* frame = addItemIcon(-1, 0, 0, 10, 10)) attachTap(*frame);
        addTextField("<b>名字</b>", 120, 10);
        _renderHeight = 100;
    }

protected:
    // The container takes its layers from these names when the first element is added.
    std::vector<std::string> layerNames() const override {
        return _names.empty() ? KLLayerElementRender::layerNames() : _names;
    }
    void onTouch(engine::display::TouchEvent&) override { ++taps; }

private:
    std::vector<std::string> _names;
};

class LayerScrollContainerTest : public uitest::WidgetFixture {
protected:
    LayerScrollContainer& makeList(int rows) {
        auto& list = stage->addChild(std::make_unique<LayerScrollContainer>());
        list.setSize(640, 960);
        for (int i = 0; i < rows; ++i) {
            auto row = KLLayerElementRender::make<Row>();
            // The position is set before adding, because the container reads it once at that
            // moment. Row i ends up at i * 100, which the touch tests build on.
            row->setY(static_cast<float>(i) * 100);
            list.addElement(std::move(row));
        }
        return list;
    }
    // Dereferences the cast without a check, so the index must be that of a Row in the list.
    Row& rowAt(LayerScrollContainer& list, int i) { return *dynamic_cast<Row*>(list.getElementAt(i)); }
};

TEST_F(LayerScrollContainerTest, ObjectsMoveIntoSharedLayersAtTheElementsPositionWhenAdded) {
    auto& list = makeList(0);
    auto row = KLLayerElementRender::make<Row>();
    row->setY(120);
    Row& added = list.addElement(std::move(row));
    auto* bg = list.layer("layerBg");
    ASSERT_NE(bg, nullptr);
    ASSERT_EQ(bg->numChildren(), 1);
    EXPECT_FLOAT_EQ(bg->getChildAt(0)->y(), 120);
    // The icon was placed at y 10 within its row, so it lands at 120 + 10 = 130 in the shared
    // layer.
    EXPECT_FLOAT_EQ(list.layer("gameIcon")->getChildAt(0)->y(), 130);
    added.setY(500);
    EXPECT_FLOAT_EQ(bg->getChildAt(0)->y(), 120);  // moving the element later moves nothing
    // The element stays the owner of the logic and knows its container, even though its objects
    // now hang in the layers.
    EXPECT_EQ(added.layerScrollContainer(), &list);
    EXPECT_EQ(list.layerNames().size(), 15u);
}

TEST_F(LayerScrollContainerTest, LayersAreThoseOfTheFirstElement) {
    auto& list = stage->addChild(std::make_unique<LayerScrollContainer>());
    list.addElement(KLLayerElementRender::make<Row>(std::vector<std::string>{"layerBg", "layerText"}));
    // This element has the full set of names, but the container already has its two layers and
    // adds no more. Whatever has no layer here stays invisible.
    list.addElement(KLLayerElementRender::make<Row>());
    EXPECT_EQ(list.layerNames(), (std::vector<std::string>{"layerBg", "layerText"}));
    EXPECT_EQ(list.layer("layerBg")->numChildren(), 2);
    EXPECT_EQ(list.layer("gameIcon"), nullptr);  // the second element's icons are not shown
    EXPECT_EQ(list.layer("layerText")->numChildren(), 2);
}

TEST_F(LayerScrollContainerTest, RemovingRenumbersTheLaterElements) {
    auto& list = makeList(3);
    auto* bg = list.layer("layerBg");
    // Ownership returns to the caller. Index 3 is past the end after this, as two elements are
    // left, and gives null instead of failing.
    auto removed = list.removeElementAt(0);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(list.removeElementAt(3), nullptr);
    EXPECT_EQ(list.numElements(), 2);
    ASSERT_EQ(bg->objects().size(), 2u);
    // The numbers close up from 1 and 2 to 0 and 1. With stale numbers a later removal would take
    // the wrong element's objects out of the layers.
    EXPECT_EQ(bg->objects()[0].elementIndex, 0);
    EXPECT_EQ(bg->objects()[1].elementIndex, 1);
    // Only the numbers move up: the background stays at y 100 and the gap of the removed row
    // remains until someone sets new positions.
    EXPECT_FLOAT_EQ(bg->objects()[0].displayObject->y(), 100);  // the former element 1
    // The removed element still points at its former container, so this pointer does not tell
    // whether an element is currently in the list.
    EXPECT_EQ(removed->layerScrollContainer(), &list);
    EXPECT_EQ(list.getElementAt(-1), nullptr);
    EXPECT_EQ(list.getElementAt(list.numElements()), nullptr);
}

TEST_F(LayerScrollContainerTest, RemovingAllDisposesObjectsOnlyWhenAsked) {
    auto& list = makeList(2);
    engine::core::NodeRef<engine::display::DisplayObject> kept(list.layer("layerBg")->getChildAt(0));
    // By default the objects only leave their layers and are not disposed. This is checked before
    // the turn, which ends the frame.
    list.removeAllElements();
    EXPECT_EQ(list.numElements(), 0);
    EXPECT_EQ(list.layer("layerBg")->numChildren(), 0);
    ASSERT_TRUE(kept.get());
    EXPECT_FALSE(kept->disposed());
    turn();
    list.addElement(KLLayerElementRender::make<Row>());
    engine::core::NodeRef<engine::display::DisplayObject> gone(list.layer("layerBg")->getChildAt(0));
    // With true the objects are disposed along with the removal. Either way the layers remain and
    // can take new elements.
    list.removeAllElements(true);
    EXPECT_TRUE(!gone.get() || gone->disposed());
    EXPECT_EQ(list.layerNames().size(), 15u);  // the layers stay
}

TEST_F(LayerScrollContainerTest, FlattenedLayersTakeNewObjectsAndTouchabilityIsPerLayer) {
    auto& list = makeList(1);
    // Adding to a flattened layer must neither drop the new object nor undo the flattening; the
    // count of 2 below shows that the second background arrived.
    list.flattenAllLayersExcept({"layerText"});
    EXPECT_TRUE(list.layer("layerBg")->isFlattened());
    EXPECT_FALSE(list.layer("layerText")->isFlattened());
    list.addElement(KLLayerElementRender::make<Row>());
    EXPECT_TRUE(list.layer("layerBg")->isFlattened());
    EXPECT_EQ(list.layer("layerBg")->numChildren(), 2);
    // Names without a layer are skipped, so of the two exceptions only "layerBg" counts and a
    // single layer stays touchable.
    list.unTouchableAllLayerExcept({"layerBtn", "layerBg"});
    int touchable = 0;
    for (const auto& name : list.layerNames()) touchable += list.layer(name)->touchable() ? 1 : 0;
    EXPECT_EQ(touchable, 1);  // the rows have no "layerBtn"
    EXPECT_TRUE(list.layer("layerBg")->touchable());
}

TEST_F(LayerScrollContainerTest, ChildrenChangedFromOutsideAreRefusedWithTheReason) {
    auto& list = makeList(1);
    std::vector<std::string> lines;
    // The sink is shared by the whole program, so the previous one is kept. The lambda refers to
    // the local vector of lines.
    auto previous = engine::core::Trace::setSink([&](const std::string& l) { lines.push_back(l); });
    // Content added directly would have no element behind it and would disturb the layers. The
    // call returns null and writes one line that names the method to use instead.
    EXPECT_EQ(list.addContent(std::make_unique<engine::display::Quad>(1, 1)), nullptr);
    EXPECT_EQ(list.removeContentAt(0), nullptr);
    list.removeAllContent();
    // Restored before the fatal assertion below, so a failing test does not leave a sink that
    // writes to a vector that is gone.
    engine::core::Trace::setSink(previous);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("LayerScrollContainer不能调用addChild(),请使用addElement()"), std::string::npos);
    EXPECT_NE(lines[2].find("LayerScrollContainer不能调用removeChildren()"), std::string::npos);
    EXPECT_EQ(list.layerNames().size(), 15u);
}

TEST_F(LayerScrollContainerTest, TapsOnAFrameAreToldByTheSidewaysDistanceAndEndOnIt) {
    auto& list = makeList(3);
    turn();
    // The touches are aimed at stage positions, so the layout has to be settled first.
    engine::testing::validateAll(*stage);
    Row& second = rowAt(list, 1);
    // Row 1's frame is at (10, 110), 6 x 6 stage pixels, under the gold picture's layer: that
    // layer is made deaf, as screens do, so the frame hears the touch.
    list.unTouchableLayers({"layerRI_0", "layerText"});
    // (dx, dy, taps): within the frame, beyond the sideways limit, off the frame.
    const std::tuple<float, float, int> cases[] = {{3, 0, 1}, {-2, 3, 1}, {10, 0, 0}, {9, 0, 0}, {0, 30, 0}};
    for (const auto& [dx, dy, expected] : cases) {
        second.taps = 0;
        stage->touch(1, TouchPhase::BEGAN, 12, 112);
        stage->touch(1, TouchPhase::ENDED, 12 + dx, 112 + dy);
        EXPECT_EQ(second.taps, expected) << dx << "," << dy;
    }
    EXPECT_EQ(rowAt(list, 0).taps, 0);
}

TEST_F(LayerScrollContainerTest, ADragThatScrollsTheListIsNoTapWhereverItEnds) {
    auto& list = makeList(30);
    list.unTouchableLayers({"layerRI_0", "layerText"});
    turn();
    engine::testing::validateAll(*stage);
    Row& sixth = rowAt(list, 5);
    // The finger starts on the frame of row 5, which lies at y 510, and the content follows it
    // upwards. It may well lift over the same frame, so the position alone cannot rule out the
    // tap; the scrolling does.
    engine::testing::drag(*stage, {12, 512}, {12, 112}, 20);
    turns(5);
    EXPECT_GT(list.verticalScrollPosition(), 0);
    EXPECT_EQ(sixth.taps, 0);
}

TEST_F(LayerScrollContainerTest, DisposingTheContainerDisposesLayersObjectsAndElements) {
    auto& list = makeList(2);
    // Child 1 of the text layer is the second row's caption, since each row files one text. It
    // stands for the objects that now belong to the layers, while the next reference stands for
    // the element itself.
    engine::core::NodeRef<engine::display::DisplayObject> object(list.layer("layerText")->getChildAt(1));
    engine::core::NodeRef<engine::display::DisplayObject> element(
        dynamic_cast<engine::display::DisplayObject*>(list.getElementAt(1)));
    list.dispose();
    turn();
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_EQ(element.get(), nullptr);
}

// Rows of a solid background, an icon frame and a gold picture: drawn element by element they
// switch texture at every object; regrouped by layer they draw in a few runs.
TEST_F(LayerScrollContainerTest, AHundredElementsDrawInAFewTextureRuns) {
    auto screen = engine::display::Screen::headless(640, 960);
    ASSERT_TRUE(screen);
    struct IconRow : KLLayerElementRender {
        void initUI() override {
            addChildToLayer(std::make_unique<engine::display::Quad>(600, 9, 0x223344), LAYER_BG);
            addItemIcon(-1, 0, 0, 10, 1);
            _renderHeight = 9;
        }
    };
    auto& list = stage->addChild(std::make_unique<LayerScrollContainer>());
    list.setSize(640, 960);
    // Holds the same objects grouped by row instead of by layer, as the case to compare with.
    auto& plain = stage->addChild(std::make_unique<engine::display::Sprite>());
    for (int i = 0; i < 100; ++i) {
        auto row = KLLayerElementRender::make<IconRow>();
        // 100 rows of 9 pixels take 900 of the 960 visible, so the whole set is in view and none
        // drops out of the count by scrolling.
        row->setY(static_cast<float>(i) * 9);
        auto& shown = plain.addChild(std::make_unique<engine::display::Sprite>());
        shown.setY(row->y());
        // The names are in drawing order: background, frame, picture. In the plain copy the
        // texture changes from one object to the next.
        for (const char* name : {"layerBg", "gameIcon", "layerRI_0"}) {
            const auto filed = row->getChildrenByName(name);
            for (auto* o : *filed)
                if (auto* image = dynamic_cast<engine::display::Image*>(o))
                    shown.addChild(std::make_unique<engine::display::Image>(image->texture()));
                else
                    shown.addChild(std::make_unique<engine::display::Quad>(600, 9, 0x223344));
        }
        // Adding comes after the copying, because it moves the row's objects out to the shared
        // layers.
        list.addElement(std::move(row));
    }
    // Only one of the two trees is visible in each rendering, so the draw calls counted belong to
    // that tree.
    plain.setVisible(false);
    stage->render(screen->renderer());
    // Three layers hold objects, which makes about one run per layer. The plain tree has 300
    // objects in alternating order and needs at least 200 calls for the same picture.
    EXPECT_LE(stage->lastStats().drawCalls, 4);
    list.setVisible(false);
    plain.setVisible(true);
    stage->render(screen->renderer());
    EXPECT_GE(stage->lastStats().drawCalls, 200);  // what the layers save
}

}  // namespace
