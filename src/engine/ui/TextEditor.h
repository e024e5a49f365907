#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/ui/CharacterFilter.h"

namespace engine::ui {

// The editing state of a text input, independent of how it is drawn: the text in code points,
// the caret and selection, the IME composition in progress, and the rules on what the user may
// type. Text set by code is taken as it is; the filter and the limit apply to typing only.
class TextEditor {
public:
    enum class Key { Backspace, Delete, Left, Right, Home, End, Return };

    explicit TextEditor(bool multiline = false) : multiline_(multiline) {}

    std::string text() const;
    void setText(std::string_view text);
    std::size_t length() const { return text_.size(); }

    // Counted in 16-bit text units (a character beyond the basic plane counts 2); 0 means no limit.
    void setMaxChars(std::size_t max) { maxChars_ = max; }
    std::size_t maxChars() const { return maxChars_; }
    void setRestrict(std::string_view pattern) { filter_ = CharacterFilter(pattern); }

    bool multiline() const { return multiline_; }

    // Typed or committed text (SDL text input): replaces the selection, drops refused
    // characters and what goes beyond the limit. Ends any composition. Returns true on a change.
    bool insert(std::string_view typed);
    // Returns true when the key changed the text or the caret. Return is reported by
    // takeReturnPressed(); on several lines it also starts a new line.
    bool press(Key key, bool extendSelection = false);
    bool takeReturnPressed();

    // IME composition: the text being composed and the caret inside it, shown at the caret
    // and not part of the text until committed through insert().
    void setComposition(std::string_view composing, std::size_t cursor);
    void clearComposition();
    std::string composition() const;
    std::size_t compositionCursor() const { return compositionCursor_; }
    bool composing() const { return !composition_.empty(); }

    // Caret and selection in code points; the selection runs between anchor and caret.
    std::size_t caret() const { return caret_; }
    std::size_t selectionBegin() const { return std::min(anchor_, caret_); }
    std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
    bool hasSelection() const { return anchor_ != caret_; }
    void select(std::size_t anchor, std::size_t caret);
    void selectAll() { select(0, text_.size()); }

    // The text as shown: masked characters for a password, with the composition at the caret
    // (masked too).
    std::string displayText(bool masked, char32_t maskChar = U'\u2022') const;
    // Where the caret sits in displayText(), in code points.
    std::size_t displayCaret() const { return caret_ + compositionCursor_; }

private:
    void eraseSelection();
    bool accepts(char32_t c) const;

    std::u32string text_;
    std::u32string composition_;
    std::size_t compositionCursor_ = 0;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::size_t maxChars_ = 0;
    CharacterFilter filter_;
    bool multiline_;
    bool returnPressed_ = false;
};

}  // namespace engine::ui
