/*
 * Tests text inputs from the user's side: taps on the stage give the focus and place the caret,
 * and hand-made SDL events go to whichever input has the focus. The focus is shared by all inputs
 * and only one holds it, so a test must set it before it sends typing. What is drawn is read from
 * the input's children after validate, with the selection highlight as the first child and the
 * caret as the last. The final test sends its typing through SDL's event queue and the application
 * loop instead.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "UiFixture.h"
#include <unistd.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/display/FontFace.h"
#include "engine/display/FontLibrary.h"
#include "engine/display/TextField.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextInputHost.h"
#include "engine/ui/UiEventType.h"

namespace engine::ui {
namespace {

// The event starts zeroed and at most size - 1 bytes are copied, so the text always ends in a
// null; a longer string is cut to fit the buffer.
SDL_Event textEvent(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
    return e;
}

SDL_Event editingEvent(const char* text, int start) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::strncpy(e.edit.text, text, sizeof(e.edit.text) - 1);
    // Where the caret stands inside the composition; the event's length stays 0.
    e.edit.start = start;
    return e;
}

SDL_Event keyEvent(SDL_Keycode key, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

class TextInputTest : public UiFixture {
protected:
    TextInputTest() : input(add(std::make_unique<TextInput>())) {
        input.setSize(300, 40);
        input.setPosition(20, 20);
        for (const char* type :
             {UiEventType::FOCUS_IN, UiEventType::FOCUS_OUT, UiEventType::ENTER, UiEventType::CHANGE})
            subs += input.addEventListener(type, [this, type](core::Event&) { events.push_back(type); });
    }
    // Does not address input: the event reaches the focused input, which may be an area a test has
    // added, or nobody.
    void send(const SDL_Event& e) { TextInput::dispatchToFocused(e); }

    TextInput& input;
    std::vector<std::string> events;
    core::Subscriptions subs;
};

TEST_F(TextInputTest, TapFocusesAndATouchElsewhereTakesTheFocus) {
    EXPECT_TRUE(testing::tap(stage, input));
    EXPECT_TRUE(input.hasFocus());
    EXPECT_EQ(TextInput::focused(), &input);
    // Well outside the input, which covers x 20 to 320 and y 20 to 60.
    testing::tapAt(stage, {600, 900});
    EXPECT_FALSE(input.hasFocus());
    EXPECT_EQ(events, (std::vector<std::string>{"focusIn", "focusOut"}));
    send(textEvent("x"));
    EXPECT_EQ(input.text(), "") << "an input without the focus gets no typing";
}

TEST_F(TextInputTest, TypingHonoursAcceptedCharactersAndTheLimit) {
    input.setRestrict("0-9");
    input.setMaxChars(4);
    input.setFocus();
    // The a is refused and 1234 fills the limit of four, so the 5 that follows changes nothing.
    send(textEvent("12a34"));
    send(textEvent("5"));
    EXPECT_EQ(input.text(), "1234");
    // Drops the focus and typing events, so that only the change made by Backspace is compared.
    events.clear();
    send(keyEvent(SDLK_BACKSPACE));
    EXPECT_EQ(input.text(), "123");
    EXPECT_EQ(events, std::vector<std::string>{"change"});
    input.setText("123456789");
    EXPECT_EQ(input.text(), "123456789") << "text set by code is not cut";
}

TEST_F(TextInputTest, PasswordIsMaskedWhereItIsShown) {
    input.setDisplayAsPassword(true);
    input.setFocus();
    send(textEvent("s3cret"));
    EXPECT_EQ(input.text(), "s3cret");
    EXPECT_EQ(input.displayText(), "\u2022\u2022\u2022\u2022\u2022\u2022");
    // The drawn field is brought up to date here; before that it may still show an older state.
    input.validate();
    auto* field = dynamic_cast<display::TextField*>(input.textDisplay());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), input.displayText()) << "the secret itself is never drawn";
}

TEST_F(TextInputTest, TypedMarkupIsShownAsTyped) {
    input.setFocus();
    send(textEvent("<b>x</b>"));
    input.validate();
    auto* field = dynamic_cast<display::TextField*>(input.textDisplay());
    ASSERT_NE(field, nullptr);
    // With markup on, the tags would be read as formatting and not shown as typed.
    EXPECT_FALSE(field->markup());
    EXPECT_EQ(field->text(), "<b>x</b>");
}

TEST_F(TextInputTest, ReturnRaisesEnterAndBreaksTheLineOnlyInAnArea) {
    input.setFocus();
    send(textEvent("hi"));
    events.clear();
    send(keyEvent(SDLK_RETURN));
    // Just enter and no change, since Return leaves a one-line text as it was.
    EXPECT_EQ(events, std::vector<std::string>{"enter"});
    EXPECT_EQ(input.text(), "hi");

    auto& area = add(std::make_unique<TextArea>());
    std::vector<std::string> areaEvents;
    // Stores the text at the moment of the event, which shows whether the line break was already
    // in it.
    subs += area.addEventListener(UiEventType::ENTER, [&](core::Event&) { areaEvents.push_back(area.text()); });
    area.setFocus();
    EXPECT_FALSE(input.hasFocus()) << "one input has the focus at a time";
    send(textEvent("a"));
    send(keyEvent(SDLK_KP_ENTER));
    send(textEvent("b"));
    EXPECT_EQ(area.text(), "a\nb");
    EXPECT_EQ(areaEvents, std::vector<std::string>{"a\n"}) << "an area raises enter after the line break";
}

TEST_F(TextInputTest, CompositionShowsUntilCommitted) {
    input.setFocus();
    send(textEvent("ab"));
    // Puts the caret between a and b, where the composition then shows: a, zhong, b.
    send(keyEvent(SDLK_LEFT));
    send(editingEvent("zhong", 5));
    EXPECT_EQ(input.text(), "ab");
    EXPECT_EQ(input.displayText(), "azhongb");
    send(keyEvent(SDLK_BACKSPACE));
    EXPECT_EQ(input.text(), "ab") << "editing keys belong to the IME while it composes";
    events.clear();
    send(textEvent("\u4e2d"));
    EXPECT_EQ(input.text(), "a\u4e2db");
    EXPECT_EQ(input.displayText(), "a\u4e2db");
    EXPECT_EQ(events, std::vector<std::string>{"change"});
    // Selects all three characters, so the z replaces them.
    send(keyEvent(SDLK_a, KMOD_CTRL));
    send(textEvent("z"));
    EXPECT_EQ(input.text(), "z") << "select all, then type over it";
}

TEST_F(TextInputTest, CaretFollowsTypingAndTheSelectionIsHighlighted) {
    input.setFontSize(20);
    input.setFocus();
    input.validate();
    // The caret is the last child. The pointer is kept over several validate calls, so the input
    // has to go on using the same object.
    const display::DisplayObject* caret = input.getChildAt(input.numChildren() - 1);
    ASSERT_TRUE(caret->visible());
    EXPECT_EQ(caret->x(), 0);
    send(textEvent("\u822a\u6d77"));
    input.validate();
    const float end = caret->x();
    EXPECT_GT(end, 20);
    send(keyEvent(SDLK_LEFT));
    input.validate();
    EXPECT_GT(caret->x(), 0);
    EXPECT_LT(caret->x(), end);
    send(keyEvent(SDLK_END));
    // From the end, Shift+Home selects both characters, so the highlight is as wide as the caret's
    // earlier distance from the start.
    send(keyEvent(SDLK_HOME, KMOD_SHIFT));
    input.validate();
    const display::DisplayObject* highlight = input.getChildAt(0);
    ASSERT_TRUE(highlight->visible());
    EXPECT_NEAR(highlight->width(), end, 1);
    input.clearFocus();
    input.validate();
    EXPECT_FALSE(caret->visible());
    EXPECT_FALSE(highlight->visible());
}

TEST_F(TextInputTest, CaretStepsOverSpacesAndFollowsTheLinesOfAnArea) {
    input.setFontSize(20);
    input.setFocus();
    send(textEvent("a"));
    input.validate();
    const display::DisplayObject* caret = input.getChildAt(input.numChildren() - 1);
    // Copied, because caret points to the live object and its x changes with the next validate.
    const float afterA = caret->x();
    send(textEvent(" "));
    input.validate();
    EXPECT_GT(caret->x(), afterA) << "a typed space moves the caret on";

    auto face = display::FontLibrary::instance().face("", 20);
    ASSERT_TRUE(face);
    const float lineHeight = face->lineHeight();
    auto& area = add(std::make_unique<TextArea>());
    area.setFontSize(20);
    area.setSize(120, 300);
    area.setFocus();
    // 24 characters at size 20 are wider than the 120 pixels of the area, so the line has to wrap.
    send(textEvent("word word word word word"));
    area.validate();
    const display::DisplayObject* areaCaret = area.getChildAt(area.numChildren() - 1);
    ASSERT_NE(area.textDisplay(), nullptr);
    EXPECT_GT(area.textDisplay()->height(), lineHeight * 1.5f) << "the text wrapped";
    // The last line starts one line height above the bottom of the text, and the caret's top
    // belongs there.
    EXPECT_NEAR(areaCaret->y(), area.textDisplay()->height() - lineHeight, 1) << "on the last line";
    EXPECT_LT(areaCaret->x(), 120);
    const float wrappedY = areaCaret->y();
    // Return opens an empty line, so the caret goes to its left edge, one line height further
    // down.
    send(keyEvent(SDLK_RETURN));
    area.validate();
    EXPECT_EQ(areaCaret->x(), 0);
    EXPECT_NEAR(areaCaret->y(), wrappedY + lineHeight, 1);
}

TEST_F(TextInputTest, ALineLongerThanItsBoxScrollsToKeepTheCaretInView) {
    input.setFontSize(20);
    input.setFocus();
    // SDL's text event holds 32 bytes with the closing null, so 31 of the 60 letters arrive, still
    // more than the 300-pixel box can show.
    send(textEvent(std::string(60, 'w').c_str()));
    input.validate();
    const display::DisplayObject* caret = input.getChildAt(input.numChildren() - 1);
    ASSERT_NE(input.textDisplay(), nullptr);
    ASSERT_GT(input.textDisplay()->width(), 300) << "the text is longer than the box";
    EXPECT_LE(caret->x() + caret->width(), 300);
    EXPECT_GT(caret->x(), 250);
    // The text is wider than the box and its right end meets the caret, so its x is negative: it
    // has moved left by what does not fit.
    EXPECT_NEAR(input.textDisplay()->x() + input.textDisplay()->width(), caret->x(), 1);
    ASSERT_TRUE(input.clipRect());
    EXPECT_EQ(input.clipRect()->width, 300);
    // Going back to the start must undo that shift, for the text as well as the caret.
    send(keyEvent(SDLK_HOME));
    input.validate();
    EXPECT_EQ(caret->x(), 0);
    EXPECT_EQ(input.textDisplay()->x(), 0);
}

TEST_F(TextInputTest, ALineSitsInTheMiddleOfATallerBoxFromTheFirstCaretOn) {
    auto face = display::FontLibrary::instance().face("", 20);
    ASSERT_TRUE(face);
    input.setFontSize(20);
    input.setSize(300, 80);
    input.setFocus();
    input.validate();
    const display::DisplayObject* caret = input.getChildAt(input.numChildren() - 1);
    const float emptyCaretY = caret->y();
    // An empty input has no text to measure, so the middle has to come from the font's line height
    // alone.
    EXPECT_NEAR(emptyCaretY, (80 - face->lineHeight()) / 2, 1) << "the caret of an empty input";
    send(textEvent("\u822a\u6d77"));
    input.validate();
    ASSERT_NE(input.textDisplay(), nullptr);
    const float top = input.textDisplay()->y();
    const float bottom = 80 - (top + input.textDisplay()->height());
    EXPECT_GT(top, 10);
    EXPECT_NEAR(top, bottom, 1) << "as far from the top as from the bottom";
    EXPECT_NEAR(caret->y(), emptyCaretY, 1) << "typing does not move the line";
    EXPECT_EQ(input.height(), 80);
}

TEST_F(TextInputTest, ATapPutsTheCaretWhereItLands) {
    auto face = display::FontLibrary::instance().face("", 20);
    ASSERT_TRUE(face);
    input.setFontSize(20);
    input.setText("abcdef");
    // The input starts at x 20, so this is one pixel into the text, nearer to the front of the a
    // than to its back.
    testing::tapAt(stage, {21, 30});
    ASSERT_TRUE(input.hasFocus());
    EXPECT_EQ(input.editor().caret(), 0u) << "the focusing tap places the caret too";
    // One pixel past the width of abc, nearest to the gap between c and d.
    testing::tapAt(stage, {20 + face->textWidth("abc", false) + 1, 30});
    EXPECT_EQ(input.editor().caret(), 3u);
    // Right of the text but still inside the box, which ends at 320: the caret goes to the end.
    testing::tapAt(stage, {310, 30});
    EXPECT_EQ(input.editor().caret(), 6u);

    auto& area = add(std::make_unique<TextArea>());
    area.setFontSize(20);
    area.setSize(200, 200);
    area.setPosition(0, 300);
    area.setText("ab\ncd");
    // One and a half line heights down is the middle of the second line. Its start is 3 because
    // the line break counts as a character after a and b.
    testing::tapAt(stage, {1, 300 + face->lineHeight() * 1.5f});
    EXPECT_EQ(area.editor().caret(), 3u) << "the start of the second line";
    // Far to the right on the first line the caret stops before the break, at 2; 3 would already
    // be on the next line.
    testing::tapAt(stage, {199, 301});
    EXPECT_EQ(area.editor().caret(), 2u) << "the end of the first line";
}

TEST_F(TextInputTest, ReadOnlyOrDisabledInputTakesNoFocusAndNoTyping) {
    input.setEditable(false);
    testing::tap(stage, input);
    EXPECT_FALSE(input.hasFocus());
    // Only the user is kept out: code can still set the text of an input that is not editable.
    input.setText("fixed");
    EXPECT_EQ(input.text(), "fixed");

    input.setEditable(true);
    testing::tap(stage, input);
    ASSERT_TRUE(input.hasFocus());
    // The focus must go at once, with its focusOut, or typing would still reach a disabled input.
    input.setEnabled(false);
    EXPECT_FALSE(input.hasFocus()) << "disabling takes the focus away";
    EXPECT_EQ(events.back(), "focusOut");
    send(textEvent("x"));
    EXPECT_EQ(input.text(), "fixed");
    testing::tap(stage, input);
    EXPECT_FALSE(input.hasFocus());
}

TEST_F(TextInputTest, RemovedFromTheStageLosesTheFocus) {
    input.setFocus();
    // Keeps the input alive while the events are checked, since input refers to the same object.
    auto removed = stage.removeChild(input);
    EXPECT_EQ(TextInput::focused(), nullptr);
    EXPECT_EQ(events.back(), "focusOut");
    // From here on input refers to a destroyed object and must not be used. The dispatch below has
    // to find no focused input, not the old one.
    removed.reset();
    send(textEvent("x"));  // nobody to reach
}

TEST(TextInputHost, TypingReachesTheFocusedInputThroughTheApplicationLoop) {
    // The process id keeps test runs that overlap in time out of each other's directories.
    const auto dir = std::filesystem::temp_directory_path() / ("tolvane-ui-" + std::to_string(::getpid()));
    app::AppOptions options;
    options.headless = true;
    options.appDir = (dir / "app").string();
    options.storageDir = (dir / "storage").string();
    app::Application application(options, std::make_unique<app::ManualClock>());
    ASSERT_TRUE(application.ok()) << application.error();
    // Declared after the application it is built on, so it is destroyed first.
    TextInputHost host(application);
    display::Stage stage(640, 960);
    auto& input = stage.addChild(std::make_unique<TextInput>());
    input.setFocus();
    // Three events are queued before a single step, which must handle them in order: a character
    // is typed, Backspace removes it, and ok is typed. SDL_PushEvent copies the event, so typed
    // can be filled again.
    SDL_Event typed = textEvent("\u6d77");
    SDL_PushEvent(&typed);
    SDL_Event enter = keyEvent(SDLK_BACKSPACE);
    SDL_PushEvent(&enter);
    typed = textEvent("ok");
    SDL_PushEvent(&typed);
    application.step(0);
    EXPECT_EQ(input.text(), "ok");
    // The focus is shared state that would outlast this test, so it is given up while the input
    // still exists.
    input.clearFocus();
    std::error_code ec;
    // With an error code this overload reports a failed removal there and does not throw, so
    // leftover files cannot fail the test.
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace engine::ui
