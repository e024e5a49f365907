#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/display/Screen.h"
#include "engine/display/Sprite.h"
#include "engine/ui/List.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEventType.h"

namespace engine::ui {
namespace {

// Whatever an owner subscribed to must go quiet when the owner goes.
using LifetimeTest = UiFixture;

TEST_F(LifetimeTest, GroupGoneBeforeItsToggles) {
    auto group = std::make_unique<ToggleGroup>();
    auto& a = add(std::make_unique<ToggleButton>());
    a.setSkin(ButtonState::UP, quad(50, 50));
    a.setToggleGroup(group.get());
    EXPECT_TRUE(a.isSelected()) << "the group's required selection";
    group.reset();
    EXPECT_EQ(a.toggleGroup(), nullptr);
    testing::tap(stage, a);
    EXPECT_FALSE(a.isSelected()) << "without its group it is a plain toggle again";
}

TEST_F(LifetimeTest, TogglesGoneBeforeTheirGroup) {
    ToggleGroup group;
    for (int i = 0; i < 2; ++i) {
        auto& t = add(std::make_unique<ToggleButton>());
        t.setToggleGroup(&group);
    }
    stage.removeChildren(0, -1, true);
    core::Graveyard::instance().flush();
    EXPECT_EQ(group.numItems(), 0u);
    EXPECT_EQ(group.selectedItem(), nullptr);
}

TEST_F(LifetimeTest, DataOutlivesItsList) {
    auto data = std::make_shared<ListCollection>();
    {
        auto& list = add(std::make_unique<List>());
        list.setSize(100, 100);
        list.setDataProvider(data);
        stage.removeChild(list, true);
        core::Graveyard::instance().flush();
    }
    data->addItem(std::make_shared<const int>(1));
    EXPECT_TRUE(data->changed.empty());
}

TEST_F(LifetimeTest, FocusedInputGoneWhileTheStageStillTakesTouches) {
    auto& input = add(std::make_unique<TextInput>());
    input.setSize(100, 30);
    input.setFocus();
    stage.removeChild(input, true);
    core::Graveyard::instance().flush();
    EXPECT_EQ(TextInput::focused(), nullptr);
    testing::tapAt(stage, {10, 10});
}

TEST_F(LifetimeTest, ScrollerGoneMidThrow) {
    auto& s = add(std::make_unique<ScrollContainer>());
    s.setSize(640, 400);
    s.add(quad(640, 5000));
    frames(1);
    testing::drag(stage, {300, 390}, {300, 20}, 3);
    ASSERT_TRUE(s.isScrolling());
    stage.removeChild(s, true);
    frames(10);
}

// A caller clears a scroller or a list with the display list's own calls: what they held is
// gone, and they carry on with fresh content.
TEST_F(LifetimeTest, ContentTakenAwayByACaller) {
    auto& s = add(std::make_unique<ScrollContainer>());
    s.setSize(640, 400);
    s.add(quad(640, 5000));
    frames(1);
    s.removeAllChildren();
    frames(1);
    EXPECT_EQ(s.numContent(), 0);
    s.setVerticalScrollPosition(100);
    ASSERT_NE(s.add(quad(640, 800)), nullptr);
    frames(1);
    EXPECT_EQ(s.numContent(), 1);
    EXPECT_FLOAT_EQ(s.maxVerticalScrollPosition(), 400);

    auto& list = add(std::make_unique<List>());
    list.setSize(640, 400);
    list.setItemRendererFactory([] { return std::make_unique<ItemRenderer>(); });
    list.setTypicalItemSize({640, 80});
    std::vector<ListItem> items;
    for (int i = 0; i < 100; ++i) items.push_back(std::make_shared<const int>(i));
    list.setDataProvider(std::make_shared<ListCollection>(std::move(items)));
    frames(1);
    list.viewPort().removeChildAt(0, true);  // one row
    frames(1);
    list.setVerticalScrollPosition(800);
    list.removeAllChildren();  // the viewport with every row
    frames(1);
    list.setVerticalScrollPosition(1600);
    frames(1);
    EXPECT_EQ(list.activeRendererCount(), 5u);
    for (int i = 20; i < 25; ++i) {
        IListItemRenderer* r = list.rendererAt(i);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(*itemAs<int>(r->data()), i);
        EXPECT_EQ(list.viewOf(r)->parent(), &list.viewPort());
    }
}

TEST_F(LifetimeTest, PopUpManagerGoneBeforeItsStage) {
    auto manager = std::make_unique<PopUpManager>(stage);
    (void)manager->addPopUp(std::make_unique<display::Sprite>(), true);
    manager.reset();
    core::Graveyard::instance().flush();
    EXPECT_EQ(stage.numChildren(), 0) << "the layer and its pop-ups went with it";
    add(std::make_unique<display::Sprite>());
    stage.setStageSize(320, 480);
}

TEST_F(LifetimeTest, StageGoneBeforeItsPopUpManager) {
    auto own = std::make_unique<display::Stage>(640, 960);
    PopUpManager manager(*own);
    (void)manager.addPopUp(std::make_unique<display::Sprite>(), true);
    own.reset();
    core::Graveyard::instance().flush();
    // Pop-ups opened now are kept, unseen, and can still be taken away.
    auto& late = manager.addPopUp(std::make_unique<display::Sprite>(), true, true);
    EXPECT_TRUE(manager.isPopUp(late));
    EXPECT_EQ(manager.popUps().size(), 1u);
    manager.removeAllPopUps();
    core::Graveyard::instance().flush();
    EXPECT_EQ(manager.popUpCount(), 0u);
}

// A list that draws while the frame renders tells its listeners the selection moved; one of
// them closes the list. Rendering goes on over the siblings left, and the list dies at the end
// of the frame.
TEST_F(LifetimeTest, ListClosedByItsOwnChangeWhileTheFrameRenders) {
    auto screen = display::Screen::headless(64, 64);
    ASSERT_TRUE(screen);
    auto& list = add(std::make_unique<List>());
    list.setSize(640, 400);
    list.setItemRendererFactory([] { return std::make_unique<ItemRenderer>(); });
    list.setTypicalItemSize({640, 80});
    auto data = std::make_shared<ListCollection>(std::vector<ListItem>{std::make_shared<const int>(1)});
    list.setDataProvider(data);
    add(quad(10, 10));
    add(quad(10, 10));
    frames(1);
    list.setSelectedIndex(0);
    core::NodeRef<List> ref(list);
    core::Subscriptions subs;
    subs += list.addEventListener(UiEventType::CHANGE, [&list](core::Event&) { list.removeFromParent(true); });
    data->removeItemAt(0);
    stage.render(screen->renderer());
    EXPECT_FALSE(ref) << "destroyed once the frame was drawn";
    EXPECT_EQ(stage.numChildren(), 2) << "the two quads are left";
}

// A toggle's listener takes another toggle out of the group while the group is still setting
// the selection: the group leaves what is no longer its own alone.
TEST_F(LifetimeTest, ToggleTakenOutOfItsGroupWhileTheGroupSelects) {
    ToggleGroup group;
    std::vector<ToggleButton*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto& t = add(std::make_unique<ToggleButton>());
        t.setToggleGroup(&group);
        toggles.push_back(&t);
    }
    core::Subscriptions subs;
    subs += toggles[0]->addEventListener(UiEventType::CHANGE, [&](core::Event&) {
        if (toggles[0]->isSelected()) return;
        group.removeItem(*toggles[2]);
        toggles[2]->setSelected(true);
    });
    group.setSelectedIndex(1);
    EXPECT_TRUE(toggles[1]->isSelected());
    EXPECT_TRUE(toggles[2]->isSelected()) << "no longer the group's to change";
    EXPECT_EQ(group.numItems(), 2u);
}

}  // namespace
}  // namespace engine::ui
