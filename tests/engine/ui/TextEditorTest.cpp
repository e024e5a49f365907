/*
 * Checks the text model behind the inputs with no stage or events: which characters a filter
 * pattern accepts, and how an editor changes its text, caret and selection. The pattern and the
 * length limit act on typed text, while setText may exceed the limit. Caret and selection count
 * code points, and a composition stays apart from the text until an insert commits it.
 */
#include <gtest/gtest.h>

#include "engine/ui/CharacterFilter.h"
#include "engine/ui/TextEditor.h"

namespace engine::ui {
namespace {

using Key = TextEditor::Key;

TEST(CharacterFilter, PatternsAcceptAndRefuseAsWritten) {
    struct Case {
        const char* pattern;
        char32_t c;
        bool accepted;
    };
    // A pattern lists characters and ranges, and ^ turns from accepting to refusing: a-z^q takes r
    // but not q, and a leading ^ accepts all but what follows. A backslash makes the next
    // character literal, and enclosing square brackets are not part of the set.
    const Case cases[] = {
        {"", U'x', true},
        {"0-9", U'5', true},
        {"0-9", U'a', false},
        {"a-zA-Z0-9", U'Q', true},
        {"^ ", U' ', false},
        {"^ ", U'\u4e2d', true},
        {"a-z^q", U'q', false},
        {"a-z^q", U'r', true},
        {"\\-", U'-', true},
        {"\\-", U'a', false},
        {"\\^a", U'^', true},
        {"\u4e00-\u9fa5", U'\u4e2d', true},
        {"\u4e00-\u9fa5", U'a', false},
        {"[A-Za-z0-9]", U'q', true},
        {"[A-Za-z0-9]", U'[', false},
        {"[A-Za-z0-9]", U']', false},
        {"[^ ]", U' ', false},
        {"[^ ]", U'x', true},
        {"\\[", U'[', true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharacterFilter(c.pattern).accepts(c.c), c.accepted) << c.pattern << " " << int(c.c);
}

TEST(TextEditor, TypingHonoursAcceptedCharactersAndTheLimitInTextUnits) {
    TextEditor e;
    e.setRestrict("0-9a-z\u4e00-\u9fa5");
    e.setMaxChars(5);
    // The - and the C are dropped, but the insert reports true because something went in.
    EXPECT_TRUE(e.insert("ab-C1"));
    EXPECT_EQ(e.text(), "ab1");
    EXPECT_TRUE(e.insert("\u4e2d\u6587\u5b57"));  // three Chinese characters, two fit
    EXPECT_EQ(e.text(), "ab1\u4e2d\u6587");
    EXPECT_FALSE(e.insert("z"));
    e.select(0, 2);
    EXPECT_TRUE(e.insert("xyz")) << "a replaced selection frees its room";
    EXPECT_EQ(e.text(), "xy1\u4e2d\u6587");
    e.setText("code may set a longer text");
    EXPECT_EQ(e.text(), "code may set a longer text");

    TextEditor wide;  // a character beyond the basic plane takes two units
    wide.setMaxChars(4);
    // The a takes one unit and the first emoji two, making 3; the second would make 5, over the
    // limit of 4.
    EXPECT_TRUE(wide.insert("a\U0001F600\U0001F600"));
    EXPECT_EQ(wide.text(), "a\U0001F600");
    EXPECT_FALSE(wide.insert("\U0001F600b")) << "typing stops where the next character does not fit";
    EXPECT_TRUE(wide.insert("b"));
    EXPECT_EQ(wide.text(), "a\U0001F600b");
}

TEST(TextEditor, CaretSelectionAndBackspaceWorkOnCodePoints) {
    TextEditor e;
    e.setText("\u4f60\u597dab");
    // Four code points, although the text is eight bytes of UTF-8.
    EXPECT_EQ(e.caret(), 4u);
    e.press(Key::Left);
    e.press(Key::Left);
    EXPECT_TRUE(e.press(Key::Backspace));
    EXPECT_EQ(e.text(), "\u4f60ab");
    EXPECT_EQ(e.caret(), 1u);
    // The true extends the selection instead of just moving the caret: two steps from 1 select 1
    // to 3, end excluded.
    e.press(Key::Right, true);
    e.press(Key::Right, true);
    EXPECT_EQ(e.selectionBegin(), 1u);
    EXPECT_EQ(e.selectionEnd(), 3u);
    e.press(Key::Delete);
    EXPECT_EQ(e.text(), "\u4f60");
    e.press(Key::Home);
    EXPECT_FALSE(e.press(Key::Backspace));
    EXPECT_TRUE(e.press(Key::Delete));
    EXPECT_EQ(e.text(), "");
    EXPECT_FALSE(e.press(Key::Delete));
}

TEST(TextEditor, CompositionShowsAtTheCaretAndCommitsThroughTyping) {
    TextEditor e;
    e.setMaxChars(3);
    e.setText("a");
    e.press(Key::Home);
    // The 5 is the caret's place within the composition; the text caret is at 0, so the displayed
    // one is at 0 + 5.
    e.setComposition("zhong", 5);
    EXPECT_TRUE(e.composing());
    EXPECT_EQ(e.text(), "a") << "composition is not text yet";
    EXPECT_EQ(e.displayText(false), "zhonga");
    EXPECT_EQ(e.displayCaret(), 5u);
    EXPECT_TRUE(e.insert("\u4e2d"));
    EXPECT_FALSE(e.composing());
    EXPECT_EQ(e.text(), "\u4e2da");
    EXPECT_EQ(e.caret(), 1u);
}

TEST(TextEditor, MaskingHidesEveryCharacterButKeepsTheText) {
    TextEditor e;
    e.setText("p\u00e4ss");
    EXPECT_EQ(e.displayText(true, U'*'), "****");
    EXPECT_EQ(e.text(), "p\u00e4ss");
    e.setComposition("ab", 2);
    EXPECT_EQ(e.displayText(true, U'*'), "******") << "what the IME composes is masked too";
}

TEST(TextEditor, ReturnIsReportedOnOneLineAndBreaksTheLineOnSeveral) {
    TextEditor line;
    line.setText("hi");
    line.press(Key::Return);
    // Taking the flag also clears it, so one Return is reported once.
    EXPECT_TRUE(line.takeReturnPressed());
    EXPECT_FALSE(line.takeReturnPressed());
    EXPECT_EQ(line.text(), "hi");
    EXPECT_FALSE(line.insert("\n\t"));
    line.setText("a\nb");
    EXPECT_EQ(line.text(), "ab");

    TextEditor area(true);
    area.setText("hi");
    area.press(Key::Return);
    EXPECT_TRUE(area.takeReturnPressed());
    EXPECT_EQ(area.text(), "hi\n");
}

TEST(TextEditor, MalformedUtf8NeverBreaksTheText) {
    TextEditor e;
    // These are the first two bytes of a three-byte character. Each becomes its own U+FFFD and
    // neither waits for the next insert, so the length is 1 + 2 + 1.
    e.insert(std::string("a\xE4\xB8", 3));
    e.insert("b");
    EXPECT_EQ(e.length(), 4u);
    EXPECT_EQ(e.text(), "a\uFFFD\uFFFDb");
}

}  // namespace
}  // namespace engine::ui
