/*
 * Keeps the text as code points, converting UTF-8 on the way in and out, so the caret and anchor
 * step over one code point at a time. Typed characters and line breaks both go through insert(),
 * which filters, trims to the limit and only then replaces the selection. Both indexes must stay
 * within text_, because erasing, inserting and displayText() use them without a further check. The
 * composition is kept beside the text and merged in only for display.
 */
#include "engine/ui/TextEditor.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

// The limit on typing counts 16-bit text units: a character beyond the basic plane takes two.
std::size_t units(char32_t c) { return c > 0xFFFF ? 2 : 1; }

std::size_t units(std::u32string_view text) {
    std::size_t n = 0;
    for (char32_t c : text) n += units(c);
    return n;
}

}  // namespace

std::string TextEditor::text() const { return encodeUtf8(text_); }

void TextEditor::setText(std::string_view text) {
    text_ = decodeUtf8(text);
    // A single line holds no breaks, so they are dropped even from text set by code: "a\nb"
    // becomes "ab".
    if (!multiline_) std::erase_if(text_, [](char32_t c) { return c == U'\n' || c == U'\r'; });
    composition_.clear();
    compositionCursor_ = 0;
    caret_ = anchor_ = text_.size();
}

bool TextEditor::accepts(char32_t c) const {
    if (c == U'\n') return multiline_;
    if (c < 0x20 || c == 0x7F) return false;  // control characters never enter the text
    return filter_.accepts(c);
}

void TextEditor::eraseSelection() {
    if (!hasSelection()) return;
    const std::size_t begin = selectionBegin();
    text_.erase(begin, selectionEnd() - begin);
    caret_ = anchor_ = begin;
}

bool TextEditor::insert(std::string_view typed) {
    clearComposition();
    std::u32string chars = decodeUtf8(typed);
    std::erase_if(chars, [this](char32_t c) { return !accepts(c); });
    if (maxChars_ > 0) {
        const std::u32string_view selected =
            std::u32string_view(text_).substr(selectionBegin(), selectionEnd() - selectionBegin());
        // The selection is about to be replaced, so its units count as free. With a limit of 5 and
        // "bc" selected in "abcd", kept is 2 and room is 3: typing "wxyz" inserts "wxy" and gives
        // "awxyd".
        const std::size_t kept = units(text_) - units(selected);
        std::size_t room = maxChars_ > kept ? maxChars_ - kept : 0;
        std::size_t fit = 0;
        while (fit < chars.size() && units(chars[fit]) <= room) room -= units(chars[fit++]);
        // Cut at the first character that does not fit; a shorter one after it is not let through.
        chars.resize(fit);
    }
    // When nothing is left to insert, the selection survives, though the composition has already
    // ended.
    if (chars.empty()) return false;
    eraseSelection();
    text_.insert(caret_, chars);
    caret_ += chars.size();
    anchor_ = caret_;
    return true;
}

bool TextEditor::press(Key key, bool extendSelection) {
    const std::size_t before = caret_;
    const bool hadSelection = hasSelection();
    // Reports a change also when the caret stays put but a selection collapses: with anchor 2 and
    // caret 5, End in a text of five returns true.
    auto moveTo = [&](std::size_t to) {
        caret_ = to;
        if (!extendSelection) anchor_ = caret_;
        return caret_ != before || hadSelection != hasSelection();
    };
    switch (key) {
        case Key::Backspace:
            if (hadSelection) {
                eraseSelection();
                return true;
            }
            if (caret_ == 0) return false;
            text_.erase(--caret_, 1);
            anchor_ = caret_;
            return true;
        case Key::Delete:
            if (hadSelection) {
                eraseSelection();
                return true;
            }
            if (caret_ >= text_.size()) return false;
            text_.erase(caret_, 1);
            return true;
        case Key::Left:
            // An unextended Left on a selection goes to its start, not one step back from the
            // caret: 2 to 5 gives 2.
            if (hadSelection && !extendSelection) return moveTo(selectionBegin());
            return moveTo(caret_ > 0 ? caret_ - 1 : 0);
        case Key::Right:
            if (hadSelection && !extendSelection) return moveTo(selectionEnd());
            return moveTo(std::min(caret_ + 1, text_.size()));
        case Key::Home:
            return moveTo(0);
        case Key::End:
            return moveTo(text_.size());
        case Key::Return:
            // Listeners hear Return on several lines too (after the line break).
            returnPressed_ = true;
            return multiline_ && insert("\n");
    }
    return false;
}

bool TextEditor::takeReturnPressed() {
    const bool pressed = returnPressed_;
    returnPressed_ = false;
    return pressed;
}

void TextEditor::setComposition(std::string_view composing, std::size_t cursor) {
    composition_ = decodeUtf8(composing);
    compositionCursor_ = std::min(cursor, composition_.size());
}

void TextEditor::clearComposition() {
    composition_.clear();
    compositionCursor_ = 0;
}

std::string TextEditor::composition() const { return encodeUtf8(composition_); }

void TextEditor::select(std::size_t anchor, std::size_t caret) {
    // Indexes past the end stop at the end; the anchor may lie after the caret.
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
}

std::string TextEditor::displayText(bool masked, char32_t maskChar) const {
    std::u32string shown = masked ? std::u32string(text_.size(), maskChar) : text_;
    // What the IME composes for a password is part of the secret: masked as well.
    shown.insert(caret_, masked ? std::u32string(composition_.size(), maskChar) : composition_);
    return encodeUtf8(shown);
}

}  // namespace engine::ui
