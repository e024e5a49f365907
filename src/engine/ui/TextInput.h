#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Control.h"
#include "engine/ui/TapTracker.h"
#include "engine/ui/TextEditor.h"
#include "engine/ui/TextFactory.h"

union SDL_Event;

namespace engine::display {
class Quad;
}

namespace engine::ui {

// Hints for a phone's on-screen keyboard; a desktop keeps them and shows its own keyboard.
enum class SoftKeyboardType { DEFAULT, EMAIL, NUMBER };
enum class ReturnKeyLabel { DEFAULT, DONE, GO, NEXT, SEARCH };

// A one-line text field the player types into. A tap gives it the focus ("focusIn"): typing
// then arrives through SDL text input, with the IME's composition shown at the caret until it
// is committed; a touch elsewhere, or clearFocus(), takes the focus away ("focusOut").
// Return raises "enter"; every change of the text raises "change".
class TextInput : public Control {
public:
    TextInput() : TextInput(false) {}
    ~TextInput() override;

    std::string text() const { return editor_.text(); }
    void setText(std::string_view text);

    const TextFormat& textFormat() const { return format_; }
    void setFontName(std::string name);
    void setFontSize(float size);
    void setColor(std::uint32_t rgb);

    bool isEditable() const { return editable_; }
    void setEditable(bool editable);
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool password);
    // The characters the player may type (see CharacterFilter); empty: all.
    void setRestrict(std::string_view pattern) { editor_.setRestrict(pattern); }
    // How many characters the player may type, in 16-bit text units; 0: no limit. Text set by
    // code is not cut.
    void setMaxChars(std::size_t max) { editor_.setMaxChars(max); }
    std::size_t maxChars() const { return editor_.maxChars(); }
    SoftKeyboardType softKeyboardType() const { return keyboard_; }
    void setSoftKeyboardType(SoftKeyboardType t) { keyboard_ = t; }
    ReturnKeyLabel returnKeyLabel() const { return returnLabel_; }
    void setReturnKeyLabel(ReturnKeyLabel label) { returnLabel_ = label; }

    // A disabled input loses the focus and takes none until enabled again.
    void setEnabled(bool enabled) override;

    bool hasFocus() const;
    void setFocus();
    void clearFocus();

    // Typing for the focused input (SDL_TEXTINPUT, SDL_TEXTEDITING, SDL_KEYDOWN). True when used.
    bool handleSdlEvent(const SDL_Event& event);
    // The same, for code that has the text or key at hand.
    void typeText(std::string_view text);
    void compose(std::string_view text, std::size_t cursor);
    void pressKey(TextEditor::Key key, bool shift = false);

    const TextEditor& editor() const { return editor_; }
    // What is drawn: the text (masked for a password) with the composition in progress.
    std::string displayText() const;
    display::DisplayObject* textDisplay() const { return textDisplay_.get(); }

    // The focused input on any stage, or null.
    static TextInput* focused();
    // Gives SDL events to the focused input; the app loop calls it for every event.
    static bool dispatchToFocused(const SDL_Event& event);

protected:
    explicit TextInput(bool multiline);
    void draw() override;

private:
    void onTouch(core::Event& e);
    void placeCaretAt(display::Point local);
    void changed();
    void refreshText();
    void scrollToCaret();
    void centreLine();
    void placeCaret();
    void placeSelection();
    // Where a character of the shown text starts: x on its line, and the line.
    display::Point positionOf(std::size_t shownIndex) const;
    std::vector<display::Point> caretPositions() const;

    TextEditor editor_;
    TextFormat format_;
    bool editable_ = true;
    bool password_ = false;
    SoftKeyboardType keyboard_ = SoftKeyboardType::DEFAULT;
    ReturnKeyLabel returnLabel_ = ReturnKeyLabel::DEFAULT;
    float scrollX_ = 0;  // how far a long line is scrolled to keep the caret in view
    float lineY_ = 0;    // how far a single line sits down in a taller box (centred in it)
    // Our children, but a caller can still take them away: held by handle.
    core::NodeRef<display::DisplayObject> textDisplay_;
    core::NodeRef<display::Quad> caret_;
    core::NodeRef<display::Quad> selection_;
    TapTracker tap_;
    core::Connection stageTouch_;
    core::Subscriptions subscriptions_;
};

// Several lines: Return starts a new line (and raises "enter" too), and the text wraps to the width.
class TextArea : public TextInput {
public:
    TextArea() : TextInput(true) {}
};

}  // namespace engine::ui
