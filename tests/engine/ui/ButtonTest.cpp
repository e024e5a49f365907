/*
 * Drives buttons, toggles and radio groups with simulated touches on a stage and checks states,
 * skins and events. Changes to a control take effect when it is validated, by a direct call or by
 * running frames, so tests validate before they look at skins or layout. Replaced and removed
 * objects go through the Graveyard, and flushing it destroys them at once, which lets a test check
 * that nothing still points at them. Several tests cut a touch short and then tap with another
 * finger, since a button that stayed bound to the lost touch would ignore the new one.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Trace.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchPhase.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEventType.h"

namespace engine::ui {
namespace {

using display::TouchPhase;

class ButtonTest : public UiFixture {
protected:
    // The button covers x from 100 to 220 and y from 100 to 140 on the stage. The touch points in
    // the tests below are chosen against that area.
    Button& makeButton() {
        Button& b = add(std::make_unique<Button>());
        b.setPosition(100, 100);
        b.setSkin(ButtonState::UP, quad(120, 40));
        subs += b.addEventListener(UiEventType::TRIGGERED, [this](core::Event&) { ++triggered; });
        return b;
    }
    int triggered = 0;
    core::Subscriptions subs;
};

TEST_F(ButtonTest, StatesAreNamedAndAnUnknownNameIsAnError) {
    Button b;
    EXPECT_TRUE(b.setSkin("hoverAndSelected", quad(10, 10)));
    EXPECT_NE(b.skin(ButtonState::HOVER_SELECTED), nullptr);
    EXPECT_FALSE(b.setSkin("pressed", quad(1, 1)));
    // State names are matched with their case, so "Up" is as unknown as "pressed".
    EXPECT_FALSE(b.setIcon("Up", quad(1, 1)));
    // The cast relies on the enum values running from 0 in the order of the name table, and the
    // round trip checks it for each entry.
    for (std::size_t i = 0; i < BUTTON_STATE_NAMES.size(); ++i) {
        const auto s = static_cast<ButtonState>(i);
        EXPECT_EQ(buttonStateFromName(buttonStateName(s)), s);
    }
}

// A button that plays its click when it goes down, as the game's button does.
class ClickingButton : public Button {
public:
    using Button::setCurrentState;
    // Overriding one overload would hide the one that takes a name, so the using declaration above
    // keeps that one callable on this class.
    void setCurrentState(ButtonState s) override {
        if (s == ButtonState::DOWN) ++clicks;
        Button::setCurrentState(s);
    }
    int clicks = 0;
};

TEST_F(ButtonTest, StateSetterCanBeOverriddenAndRefusesUnknownNames) {
    auto& b = add(std::make_unique<ClickingButton>());
    b.setDefaultSkin(quad(50, 50));
    testing::tap(stage, b);
    // One tap enters the down state once, so the click is not played twice.
    EXPECT_EQ(b.clicks, 1);
    std::vector<std::string> traces;
    auto previous = core::Trace::setSink([&](const std::string& line) { traces.push_back(line); });
    EXPECT_FALSE(b.setCurrentState("pressed"));
    EXPECT_TRUE(b.setCurrentState("hover"));
    // The sink writes to a local vector and must be put back before that goes out of scope.
    core::Trace::setSink(std::move(previous));
    EXPECT_EQ(traces, std::vector<std::string>{"Invalid state: pressed."});
    EXPECT_EQ(b.currentState(), ButtonState::HOVER);
}

TEST_F(ButtonTest, TapTriggersAndTheStatesFollowTheTouch) {
    Button& b = makeButton();
    auto down = quad(120, 40);
    // The plain pointer is taken before ownership moves into the button, to compare with the skin
    // shown later.
    display::DisplayObject* downSkin = down.get();
    b.setSkin(ButtonState::DOWN, std::move(down));
    b.validate();

    stage.touch(1, TouchPhase::BEGAN, 150, 120);
    b.validate();
    EXPECT_EQ(b.currentState(), ButtonState::DOWN);
    EXPECT_EQ(b.currentSkin(), downSkin);
    EXPECT_TRUE(downSkin->visible());
    // Skins of other states stay with the button and are only hidden, so that switching back needs
    // no new object.
    EXPECT_FALSE(b.skin(ButtonState::UP)->visible());
    stage.touch(1, TouchPhase::ENDED, 150, 120);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(b.currentState(), ButtonState::UP);

    EXPECT_TRUE(testing::tap(stage, b));
    EXPECT_EQ(triggered, 2);
}

TEST_F(ButtonTest, MovesBeyondTheThresholdOrEndingOutsideAreNoTap) {
    Button& b = makeButton();
    b.setTapThreshold(10);
    struct Case {
        const char* what;
        float endX;
        float endY;
        int triggers;
    };
    // All three drags start at (150, 120). Ending at x 158 moves 8, under the threshold of 10.
    // Ending at x 175 moves 25, too far although still on the button. Ending at y 169 is 29 below
    // the button's lower edge at 140.
    const Case cases[] = {
        {"within the threshold", 158, 120, 1},
        {"beyond the threshold", 175, 120, 0},
        {"ends outside", 150, 139 + 30, 0},
    };
    for (const Case& c : cases) {
        triggered = 0;
        testing::drag(stage, {150, 120}, {c.endX, c.endY}, 3);
        EXPECT_EQ(triggered, c.triggers) << c.what;
    }
    b.setEnabled(false);
    b.validate();
    EXPECT_EQ(b.currentState(), ButtonState::DISABLED);
    testing::tap(stage, b);
    EXPECT_EQ(triggered, 0) << "disabled";
}

// Buttons as the rows of a vertical list taller than its viewport: a finger pressed on one row,
// dragged onto another and lifted there triggers neither; the drag scrolls the list instead.
TEST_F(ButtonTest, ADragFromOneButtonOntoAnotherScrollsTheListAndTriggersNothing) {
    ScrollContainer& list = add(std::make_unique<ScrollContainer>());
    list.setPosition(0, 100);
    list.setSize(640, 300);
    list.setHorizontalScrollPolicy(ScrollPolicy::OFF);
    std::vector<Button*> rows;
    std::vector<int> fired(8, 0);
    for (int i = 0; i < 8; ++i) {
        auto row = std::make_unique<Button>();
        row->setSkin(ButtonState::UP, quad(600, 90));
        // Rows are 100 apart and 90 high, so the last one ends at 790 in a view 300 high and there
        // is something to scroll. With the list at y 100, the first row covers stage y 100 to 190
        // and the second 200 to 290.
        row->setPosition(20, static_cast<float>(i) * 100);
        subs += row->addEventListener(UiEventType::TRIGGERED, [&fired, i](core::Event&) { ++fired[i]; });
        rows.push_back(list.add(std::move(row)));
    }
    frames(1);
    ASSERT_GT(list.maxVerticalScrollPosition(), 0);
    // From the second row up onto the first.
    testing::drag(stage, {300, 245}, {300, 145}, 10);
    // Runs long enough for movement that goes on after the finger is lifted.
    frames(60);
    EXPECT_EQ(fired, std::vector<int>(8, 0));
    EXPECT_GT(list.verticalScrollPosition(), 0.0f) << "the list scrolled";
    for (Button* row : rows) EXPECT_EQ(row->currentState(), ButtonState::UP);
    // A tap on a row still fires that row alone.
    list.setVerticalScrollPosition(0);
    testing::tap(stage, *rows[1]);
    EXPECT_EQ(fired[1], 1);
    EXPECT_EQ(fired[0], 0);
}

TEST_F(ButtonTest, LabelIsCentredOnTheSkin) {
    Button& b = makeButton();
    b.setLabel("\u51fa\u822a");
    b.setLabelFormat({"", 20, 0xffee00});
    b.validate();
    auto* label = dynamic_cast<display::TextField*>(b.labelDisplay());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "\u51fa\u822a");
    EXPECT_EQ(label->color(), 0xffee00u);
    EXPECT_GT(label->width(), 0);
    // The skin is 120 by 40, so its centre is at (60, 20) in the button's own coordinates. The
    // tolerance of 1 leaves room for rounding the text's position.
    EXPECT_NEAR(label->x() + label->width() / 2, 60, 1);
    EXPECT_NEAR(label->y() + label->height() / 2, 20, 1);
    // The label does not change the button's width, which still comes from the skin.
    EXPECT_EQ(b.cWidth(), 120);
    testing::tapAt(stage, testing::stageCentre(*label));  // the label takes no touches itself
    EXPECT_EQ(triggered, 1);
}

TEST_F(ButtonTest, ATouchCutShortByLeavingTheStageIsForgotten) {
    Button& b = makeButton();
    b.validate();
    stage.touch(1, TouchPhase::BEGAN, 150, 120);
    EXPECT_EQ(b.currentState(), ButtonState::DOWN);
    // removeChild hands back ownership, so the button lives on off the stage while the touch ends
    // without it.
    auto away = stage.removeChild(b);
    stage.touch(1, TouchPhase::ENDED, 150, 120);
    // The cast back to Button is valid because this is the very object that was removed. Ownership
    // passes straight into the new pointer, and with it the same listeners return to the stage.
    Button& back = stage.addChild(std::unique_ptr<Button>(static_cast<Button*>(away.release())));
    EXPECT_EQ(back.currentState(), ButtonState::UP);
    EXPECT_EQ(triggered, 0);
    // Finger 2 is a new touch. If the button still waited for finger 1, this tap would do nothing.
    testing::tap(stage, back, 2);
    EXPECT_EQ(triggered, 1);
}

TEST_F(ButtonTest, ATouchWhoseEndWentWithTheSkinItBeganOnIsForgotten) {
    Button& b = makeButton();
    b.validate();
    stage.touch(1, TouchPhase::BEGAN, 150, 120);
    EXPECT_EQ(b.currentState(), ButtonState::DOWN);
    b.setSkin(ButtonState::UP, quad(120, 40));  // the touched skin goes
    // Destroys the replaced skin now and not at some later frame, so the end of the touch really
    // has no target left.
    core::Graveyard::instance().flush();
    stage.touch(1, TouchPhase::ENDED, 150, 120);  // reaches nobody
    b.validate();
    testing::tap(stage, b, 2);
    EXPECT_EQ(triggered, 1) << "the next finger taps";
    EXPECT_EQ(b.currentState(), ButtonState::UP);
}

TEST_F(ButtonTest, AMousePressWhoseReleaseWentWithTheSkinEndsWhenThePointerHovers) {
    Button& b = makeButton();
    b.validate();
    stage.touch(0, TouchPhase::BEGAN, 150, 120);
    b.setSkin(ButtonState::UP, quad(120, 40));  // the pressed skin goes
    core::Graveyard::instance().flush();
    stage.touch(0, TouchPhase::ENDED, 150, 120);  // reaches nobody
    b.validate();
    // Hovering is only reported while no mouse button is held, so it proves that the press is over
    // although its end was never seen.
    stage.touch(0, TouchPhase::HOVER, 151, 120);  // the button is up again under the pointer
    // Whether the button is up or hovered does not matter here, only that it is no longer held
    // down.
    EXPECT_NE(b.currentState(), ButtonState::DOWN);
    EXPECT_EQ(triggered, 0);
}

TEST_F(ButtonTest, ListenerGoneBeforeTheTapIsNotCalled) {
    Button& b = makeButton();
    int calls = 0;
    auto listener = std::make_unique<core::Subscriptions>();
    *listener += b.addEventListener(UiEventType::TRIGGERED, [&](core::Event&) { ++calls; });
    // Destroying the subscriptions must disconnect the listener, while the one added by makeButton
    // goes on counting.
    listener.reset();
    testing::tap(stage, b);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(triggered, 1);
}

TEST_F(ButtonTest, ToggleFlipsSelectionAndShowsSelectedVariants) {
    auto& t = add(std::make_unique<ToggleButton>());
    t.setSkin(ButtonState::UP, quad(50, 50));
    // Only the up and selected up states get skins, so that the states without one show which skin
    // they fall back to.
    auto sel = quad(50, 50);
    display::DisplayObject* selectedSkin = sel.get();
    t.setSkin(ButtonState::UP_SELECTED, std::move(sel));
    int changes = 0;
    subs += t.addEventListener(UiEventType::CHANGE, [&](core::Event&) { ++changes; });

    testing::tap(stage, t);
    t.validate();
    EXPECT_TRUE(t.isSelected());
    EXPECT_EQ(t.currentState(), ButtonState::UP_SELECTED);
    EXPECT_EQ(t.currentSkin(), selectedSkin);
    stage.touch(1, TouchPhase::BEGAN, 25, 25);
    EXPECT_EQ(t.currentState(), ButtonState::DOWN_SELECTED);
    EXPECT_EQ(t.currentSkin(), selectedSkin) << "falls back to the selected up skin";
    stage.touch(1, TouchPhase::ENDED, 25, 25);
    EXPECT_FALSE(t.isSelected());
    EXPECT_EQ(changes, 2);

    // With toggling off a tap leaves the selection alone, but setSelected() still changes it, as
    // used further down.
    t.setToggle(false);
    testing::tap(stage, t);
    EXPECT_FALSE(t.isSelected());

    auto off = quad(50, 50);
    display::DisplayObject* disabledSkin = off.get();
    t.setSkin(ButtonState::DISABLED, std::move(off));
    t.setSelected(true);
    t.setEnabled(false);
    t.validate();
    EXPECT_EQ(t.currentState(), ButtonState::DISABLED_SELECTED);
    // DISABLED_SELECTED has no skin of its own, and the plain disabled one is preferred to
    // UP_SELECTED, which is also there.
    EXPECT_EQ(t.currentSkin(), disabledSkin) << "a disabled toggle looks disabled, selected or not";
}

TEST_F(ButtonTest, RadiosInAGroupKeepExactlyOneSelected) {
    ToggleGroup group;
    std::vector<Radio*> radios;
    for (int i = 0; i < 3; ++i) {
        Radio& r = add(std::make_unique<Radio>());
        r.setPosition(static_cast<float>(i) * 100, 0);
        r.setSkin(ButtonState::UP, quad(80, 40));
        r.setIcon(ButtonState::UP, quad(10, 10));
        r.setToggleGroup(&group);
        radios.push_back(&r);
    }
    int changes = 0;
    // The listener is added after the radios joined, so the selection the group made by itself is
    // not counted and the single change below is the tap's.
    subs += group.addEventListener(UiEventType::CHANGE, [&](core::Event&) { ++changes; });
    EXPECT_EQ(group.selectedIndex(), 0) << "a group that requires a selection takes the first";

    testing::tap(stage, *radios[2]);
    EXPECT_EQ(group.selectedIndex(), 2);
    EXPECT_FALSE(radios[0]->isSelected());
    EXPECT_TRUE(radios[2]->isSelected());
    testing::tap(stage, *radios[2]);
    EXPECT_TRUE(radios[2]->isSelected()) << "tapping the selected radio keeps it";
    EXPECT_EQ(changes, 1);

    radios[1]->validate();
    EXPECT_EQ(radios[1]->currentIcon()->x(), 0) << "a radio's icon sits at the top-left";
    EXPECT_EQ(radios[1]->currentIcon()->y(), 0);

    // The radio is destroyed by this and the flush, so its pointer in the vector must not be used
    // from here on.
    stage.removeChild(*radios[2], true);
    core::Graveyard::instance().flush();
    EXPECT_EQ(group.numItems(), 2u);
    EXPECT_EQ(group.selectedIndex(), 0) << "the selection moves on when its radio goes";

    group.setSelectionRequired(false);
    // An index of -1 clears the selection, which the group allows once no selection is required.
    group.setSelectedIndex(-1);
    EXPECT_FALSE(radios[0]->isSelected());
}

// Skins and icons are the button's children, but a caller can still take them away.
TEST_F(ButtonTest, SkinsTakenAwayByOthersAreForgotten) {
    Button& b = makeButton();
    b.setIcon(ButtonState::UP, quad(10, 10));
    frames(1);
    // The range from 0 to -1 covers all children, and true destroys them, going past the button's
    // own setters.
    b.removeChildren(0, -1, true);
    core::Graveyard::instance().flush();
    // The button has to notice that its skins and icons were destroyed, or its pointers to them
    // would dangle.
    EXPECT_EQ(b.currentSkin(), nullptr);
    EXPECT_EQ(b.currentIcon(), nullptr);
    b.setSkin(ButtonState::UP, quad(60, 30));
    frames(1);
    EXPECT_EQ(b.cWidth(), 60);
    // Only the new skin is left as a child, so nothing of the old skin or icon has come back.
    EXPECT_EQ(b.numChildren(), 1);
}

}  // namespace
}  // namespace engine::ui
