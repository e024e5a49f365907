/*
 * Turns touches and SDL key, text and IME events into edits on a TextEditor, and shows the result
 * with a text display, a caret quad and a selection quad. At most one input has the focus, through
 * the shared focusedRef(), and handleSdlEvent() acts only for that one. Edits mark the control
 * invalid instead of touching the display; draw() later rebuilds the text if needed, then settles
 * the scroll and vertical offsets before it places the caret and highlight, which depend on both.
 * Caret geometry is measured over the shown text, mask and composition included, not the stored
 * text.
 */
#include "engine/ui/TextInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/display/EventType.h"
#include "engine/display/FontFace.h"
#include "engine/display/FontLibrary.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TextLayout.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/UiEventType.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

constexpr float CARET_WIDTH = 2;
constexpr std::uint32_t SELECTION_COLOR = 0x3870c8;

// The single focus slot for all inputs, since SDL's text input is switched on and off globally.
core::NodeRef<TextInput>& focusedRef() {
    static core::NodeRef<TextInput> ref;
    return ref;
}

// The index of the first shown character of each line: one line unless an area breaks its
// text where its display wraps it (a line break belongs to the line it ends).
std::vector<std::size_t> lineStartsOf(const display::FontFace& face, const std::string& shownUtf8,
                                      const std::u32string& shown, bool multiline, float width, float& lineHeight) {
    std::vector<std::size_t> starts{0};
    lineHeight = 0;
    // A single line leaves lineHeight at 0, which is harmless because its line index is 0 as well.
    if (!multiline) return starts;
    const display::LaidOutText laid =
        display::TextLayout::layout({display::TextRun{shownUtf8, std::nullopt, false}}, face, std::max(0.0f, width));
    lineHeight = laid.lineHeight;
    std::size_t start = 0;
    // The last line adds no start after it. For "ab\ncd" the first line's segments bring start to
    // 2, the break moves it to 3, and the result is {0, 3}. A line ended by wrapping has no break
    // to step over.
    for (std::size_t i = 0; i + 1 < laid.lines.size(); ++i) {
        for (const display::TextSegment& segment : laid.lines[i].segments) start += decodeUtf8(segment.text).size();
        if (start < shown.size() && shown[start] == U'\r') ++start;
        if (start < shown.size() && shown[start] == U'\n') ++start;
        starts.push_back(start);
    }
    return starts;
}

// Where the caret stands before the character at `at`: x on its line, and the line's y.
display::Point caretPoint(const display::FontFace& face, const std::u32string& shown,
                          const std::vector<std::size_t>& starts, float lineHeight, std::size_t at) {
    const auto line = static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
    const std::string before = encodeUtf8(std::u32string_view(shown).substr(starts[line], at - starts[line]));
    return {face.textWidth(before, false), static_cast<float>(line) * lineHeight};
}

}  // namespace

TextInput::TextInput(bool multiline) : editor_(multiline) {
    subscriptions_ += addEventListener(display::EventType::TOUCH, [this](core::Event& e) { onTouch(e); });
    // Off the stage the input must not go on receiving keys, nor finish a tap begun before its
    // removal.
    subscriptions_ += addEventListener(display::EventType::REMOVED_FROM_STAGE, [this](core::Event&) {
        tap_.cancel();
        clearFocus();
    });
}

TextInput::~TextInput() {
    // Gives the focus up directly instead of through clearFocus(), so no FOCUS_OUT is raised from
    // an object being destroyed.
    if (focusedRef().get() == this) {
        focusedRef().reset();
        SDL_StopTextInput();
    }
}

TextInput* TextInput::focused() { return focusedRef().get(); }

bool TextInput::dispatchToFocused(const SDL_Event& event) {
    TextInput* input = focused();
    return input && input->handleSdlEvent(event);
}

void TextInput::setText(std::string_view text) {
    const std::string before = editor_.text();
    editor_.setText(text);
    // CHANGE is raised only if the text really differs, so a listener that writes the same text
    // back does not start a loop.
    if (editor_.text() != before) changed();
}

void TextInput::setFontName(std::string name) {
    format_.fontName = std::move(name);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void TextInput::setFontSize(float size) {
    format_.fontSize = size;
    invalidate(INVALIDATION_FLAG_STYLES);
}

// Like the font setters, only records the value and marks the styles invalid: the text display
// receives its format when it is made, so draw() has to build a new one.
void TextInput::setColor(std::uint32_t rgb) {
    format_.color = rgb;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void TextInput::setEditable(bool editable) {
    if (editable_ == editable) return;
    // Set before the focus is cleared, so that a FOCUS_OUT listener calling setFocus() is refused.
    editable_ = editable;
    if (!editable) clearFocus();
    invalidate(INVALIDATION_FLAG_STATE);
}

void TextInput::setDisplayAsPassword(bool password) {
    if (password_ == password) return;
    password_ = password;
    // The mask has one character for each code point, so caret and selection indexes stay valid
    // when it is switched.
    invalidate(INVALIDATION_FLAG_DATA);
}

void TextInput::setEnabled(bool enabled) {
    if (!enabled) {
        tap_.cancel();
        clearFocus();
    }
    Control::setEnabled(enabled);
}

bool TextInput::hasFocus() const { return focusedRef().get() == this; }

void TextInput::setFocus() {
    if (hasFocus() || !editable_ || !isEnabled()) return;
    // The other input must let go first: its clearFocus() stops SDL text input, which would undo
    // the start below if it came later.
    if (TextInput* other = focused()) other->clearFocus();
    focusedRef() = this;
    SDL_StartTextInput();
    // A touch that begins anywhere else on the stage takes the focus away.
    if (display::Stage* s = stage()) {
        stageTouch_ = s->addEventListener(display::EventType::TOUCH, [this](core::Event& e) {
            auto* event = dynamic_cast<display::TouchEvent*>(&e);
            if (!event) return;
            for (const display::Touch& t : event->touches())
                if (t.phase == display::TouchPhase::BEGAN && !t.isTouching(*this)) {
                    clearFocus();
                    return;
                }
        });
    }
    invalidate(INVALIDATION_FLAG_STATE);
    dispatchEventWith(UiEventType::FOCUS_IN);
}

void TextInput::clearFocus() {
    if (!hasFocus()) return;
    // Emptying the slot first makes a nested clearFocus() return at once, and FOCUS_OUT, raised
    // last, finds the input fully unfocused. A composition in progress is dropped, not committed.
    focusedRef().reset();
    stageTouch_.disconnect();
    SDL_StopTextInput();
    editor_.clearComposition();
    invalidate(INVALIDATION_FLAG_STATE);
    dispatchEventWith(UiEventType::FOCUS_OUT);
}

void TextInput::onTouch(core::Event& e) {
    auto* event = dynamic_cast<display::TouchEvent*>(&e);
    if (!event || !editable_ || !isEnabled()) return;
    // The tap decides, not the first contact, so a touch that moves beyond the tracker's threshold
    // gives no focus.
    if (tap_.handle(*event, *this) != TapTracker::Result::Tap) return;
    setFocus();
    // The tap puts the caret where it landed (a composition in progress keeps it).
    if (!hasFocus() || editor_.composing()) return;
    if (const display::Touch* t = event->getTouch(*this, display::TouchPhase::ENDED))
        placeCaretAt(t->getLocation(*this));
}

// The character boundary nearest to a point: on the line under it, the closest to its x.
void TextInput::placeCaretAt(display::Point local) {
    const auto face = display::FontLibrary::instance().face(format_.fontName, format_.fontSize);
    if (!face) return;
    const float lineHeight = face->lineHeight();
    const std::vector<display::Point> positions = caretPositions();
    // Brings the point into the coordinates of the measured text by undoing the offsets that
    // draw() applies to the display.
    local.x += scrollX_;
    local.y -= lineY_;
    const float lastLineY = positions.back().y;
    // Snaps to the top of a line and keeps it within the text. With two lines of height 30, y = 47
    // gives 30, y = 200 also gives 30 and a negative y gives 0.
    const float lineY = lineHeight > 0 ? std::clamp(std::floor(local.y / lineHeight) * lineHeight, 0.0f, lastLineY) : 0;
    std::size_t best = editor_.length();
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Positions are compared with half a pixel of tolerance, as line tops are floating-point
        // products.
        if (std::fabs(positions[i].y - lineY) > 0.5f) continue;
        const float distance = std::fabs(positions[i].x - local.x);
        // On equal distances the earlier boundary wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    // The index found in the shown text serves as a text index only because onTouch() does not
    // come here during a composition.
    editor_.select(best, best);
    invalidate(INVALIDATION_FLAG_SELECTED);
}

void TextInput::changed() {
    invalidate(INVALIDATION_FLAG_DATA);
    dispatchEventWith(UiEventType::CHANGE);
}

void TextInput::typeText(std::string_view text) {
    if (!editable_) return;
    // The editor applies the filter and the limit, so refused characters raise no CHANGE.
    if (editor_.insert(text)) {
        changed();
    } else {
        invalidate(INVALIDATION_FLAG_DATA);  // a composition may have ended
    }
}

void TextInput::compose(std::string_view text, std::size_t cursor) {
    if (!editable_) return;
    editor_.setComposition(text, cursor);
    invalidate(INVALIDATION_FLAG_DATA);
}

void TextInput::pressKey(TextEditor::Key key, bool shift) {
    if (!editable_) return;
    // While the IME composes, editing keys belong to it.
    if (editor_.composing()) return;
    const std::string before = editor_.text();
    const bool moved = editor_.press(key, shift);
    // Taken before any listener runs, so the flag cannot linger into a later key press.
    const bool returnPressed = editor_.takeReturnPressed();
    // press() returns true for edits and caret moves alike; comparing the text tells them apart,
    // and only an edit raises CHANGE.
    if (editor_.text() != before) {
        changed();
    } else if (moved) {
        invalidate(INVALIDATION_FLAG_SELECTED);
    }
    // ENTER follows CHANGE, so in an area its listeners already see the new line. A single line
    // raises ENTER alone.
    if (returnPressed) dispatchEventWith(UiEventType::ENTER);
}

// Returns true when the event was used up here, false when the caller may pass it on.
bool TextInput::handleSdlEvent(const SDL_Event& event) {
    if (!hasFocus()) return false;
    switch (event.type) {
        case SDL_TEXTINPUT:
            typeText(event.text.text);
            return true;
        case SDL_TEXTEDITING:
            // A negative start is raised to 0 first; cast to an unsigned type it would become huge
            // and put the cursor at the end of the composition.
            compose(event.edit.text, static_cast<std::size_t>(std::max(0, event.edit.start)));
            return true;
        case SDL_KEYDOWN: {
            const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
            // The GUI modifier counts as well, so Command works as the shortcut key on a Mac.
            const bool ctrl = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    pressKey(TextEditor::Key::Backspace);
                    return true;
                case SDLK_DELETE:
                    pressKey(TextEditor::Key::Delete);
                    return true;
                case SDLK_LEFT:
                    pressKey(TextEditor::Key::Left, shift);
                    return true;
                case SDLK_RIGHT:
                    pressKey(TextEditor::Key::Right, shift);
                    return true;
                case SDLK_HOME:
                    pressKey(TextEditor::Key::Home, shift);
                    return true;
                case SDLK_END:
                    pressKey(TextEditor::Key::End, shift);
                    return true;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    pressKey(TextEditor::Key::Return);
                    return true;
                case SDLK_a:
                    // A plain "a" is left alone here: its character arrives separately as
                    // SDL_TEXTINPUT. The same goes for "v" below.
                    if (!ctrl) return false;
                    editor_.selectAll();
                    invalidate(INVALIDATION_FLAG_SELECTED);
                    return true;
                case SDLK_v: {
                    if (!ctrl || !SDL_HasClipboardText()) return false;
                    char* clip = SDL_GetClipboardText();
                    if (clip) {
                        // Pasting takes the same way as typing, so the filter, the limit and the
                        // replacing of the selection apply. SDL hands over a copy, which has to be
                        // freed with SDL_free.
                        typeText(clip);
                        SDL_free(clip);
                    }
                    return true;
                }
                default:
                    return false;
            }
        }
        default:
            return false;
    }
}

std::string TextInput::displayText() const { return editor_.displayText(password_); }

// Replaces the text display with a new one from the factory. Empty text or an empty factory leaves
// none, so the code that uses textDisplay_ has to allow for null.
void TextInput::refreshText() {
    if (textDisplay_) {
        removeChild(*textDisplay_, true);
        textDisplay_.reset();
    }
    const TextFactory& factory = defaultTextFactory();
    const std::string shown = displayText();
    if (shown.empty() || !factory) return;
    // A width of 0 asks the factory not to wrap.
    const float wrap = editor_.multiline() ? actualWidth() : 0;
    // Above the selection highlight, below the caret.
    if (auto t = factory(shown, format_, wrap)) textDisplay_ = &addChildAt(std::move(t), selection_ ? 1 : 0);
}

// Measured with the font the text display uses, trailing spaces included (the caret moves on
// over a typed space); an area's lines break where its display wraps them.
display::Point TextInput::positionOf(std::size_t shownIndex) const {
    const auto face = display::FontLibrary::instance().face(format_.fontName, format_.fontSize);
    if (!face) return {0, 0};
    const std::string shownUtf8 = displayText();
    const std::u32string shown = decodeUtf8(shownUtf8);
    float lineHeight = 0;
    const auto starts = lineStartsOf(*face, shownUtf8, shown, editor_.multiline(), actualWidth(), lineHeight);
    // An index past the end is measured at the end.
    return caretPoint(*face, shown, starts, lineHeight, std::min(shownIndex, shown.size()));
}

// positionOf for every index of the shown text and the end, from one layout of it.
std::vector<display::Point> TextInput::caretPositions() const {
    const auto face = display::FontLibrary::instance().face(format_.fontName, format_.fontSize);
    const std::string shownUtf8 = displayText();
    const std::u32string shown = decodeUtf8(shownUtf8);
    // One entry more than there are characters, for the caret after the last one; the result is
    // thus never empty, even without a font, and placeCaretAt() relies on that for back().
    std::vector<display::Point> positions(shown.size() + 1, display::Point{0, 0});
    if (!face) return positions;
    float lineHeight = 0;
    const auto starts = lineStartsOf(*face, shownUtf8, shown, editor_.multiline(), actualWidth(), lineHeight);
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = caretPoint(*face, shown, starts, lineHeight, i);
    return positions;
}

// One line longer than its box scrolls sideways to keep the caret in view, and the box clips it.
void TextInput::scrollToCaret() {
    const bool scrolls = !editor_.multiline() && hasExplicitWidth();
    const std::optional<display::Rectangle> clip =
        scrolls ? std::optional<display::Rectangle>(display::Rectangle{0, 0, actualWidth(), actualHeight()})
                : std::nullopt;
    if (clipRect() != clip) setClipRect(clip);
    if (!scrolls) {
        scrollX_ = 0;
        return;
    }
    // Leaves space for the caret itself, which would otherwise be clipped at the right end.
    const float room = std::max(0.0f, actualWidth() - CARET_WIDTH);
    const float caretX = positionOf(editor_.displayCaret()).x;
    const float textEnd = positionOf(decodeUtf8(displayText()).size()).x;
    // Moves only as far as the caret demands. In a box 100 wide room is 98, so a caret at x = 150
    // raises a scroll of 0 to 52, while a scroll of 60 stays.
    scrollX_ = std::clamp(scrollX_, caretX - room, caretX);
    // Then closes any gap after the text: when deleting brings its end down to 60, the upper bound
    // is 0 and the line returns to its start.
    scrollX_ = std::clamp(scrollX_, 0.0f, std::max(0.0f, textEnd - room));
}

// A single line in a box taller than the line is centred in it, as a hint over the box is; an
// area's lines start at its top.
void TextInput::centreLine() {
    lineY_ = 0;
    if (editor_.multiline() || !hasExplicitHeight()) return;
    const auto face = display::FontLibrary::instance().face(format_.fontName, format_.fontSize);
    // The shown text gives the best height; with none the font's line height stands in, and
    // without a font the format's size. A line of 30 in a box of 60 starts at 15, and one taller
    // than the box starts at 0.
    const float line = textDisplay_ ? textDisplay_->height() : face ? face->lineHeight() : format_.fontSize;
    lineY_ = std::max(0.0f, (actualHeight() - line) / 2);
}

void TextInput::placeCaret() {
    // Made on the first draw, after refreshText(), and added last, so it lies above the text.
    if (!caret_) caret_ = &addChild(std::make_unique<display::Quad>(CARET_WIDTH, format_.fontSize, format_.color));
    caret_->setVisible(hasFocus());
    if (!hasFocus()) return;
    caret_->setColor(format_.color);
    caret_->setSize(CARET_WIDTH, format_.fontSize);
    const display::Point at = positionOf(editor_.displayCaret());
    caret_->setPosition(at.x - scrollX_, at.y + lineY_);
    // The IME shows its candidates next to the caret.
    if (stage()) {
        // SDL expects the rectangle in window terms, so the caret's own origin is converted out of
        // local coordinates.
        const display::Point p = caret_->localToGlobal({0, 0});
        SDL_Rect r{static_cast<int>(p.x), static_cast<int>(p.y), 1, static_cast<int>(format_.fontSize)};
        SDL_SetTextInputRect(&r);
    }
}

// A highlight behind the selected characters (a selection within one line; a composition
// in progress hides it).
void TextInput::placeSelection() {
    // Inserted at index 0, it pushes a text display already there up to 1, the place refreshText()
    // uses from then on.
    if (!selection_) selection_ = &addChildAt(std::make_unique<display::Quad>(1, 1, SELECTION_COLOR), 0);
    const display::Point from = positionOf(editor_.selectionBegin());
    const display::Point to = positionOf(editor_.selectionEnd());
    // Both ends must share a line, since a single rectangle cannot cover a selection that runs
    // over several.
    const bool shown = hasFocus() && editor_.hasSelection() && !editor_.composing() && from.y == to.y;
    selection_->setVisible(shown);
    if (!shown) return;
    // At least one pixel wide, so that selected characters without any width still show.
    selection_->setSize(std::max(1.0f, to.x - from.x), format_.fontSize);
    selection_->setPosition(from.x - scrollX_, from.y + lineY_);
}

void TextInput::draw() {
    // Size counts too, because an area wraps to its width. A mere caret move or focus change keeps
    // the text display and only repeats the placing below.
    if (isInvalid(INVALIDATION_FLAG_DATA) || isInvalid(INVALIDATION_FLAG_STYLES) || isInvalid(INVALIDATION_FLAG_SIZE))
        refreshText();
    const float h = textDisplay_ ? std::max(textDisplay_->height(), format_.fontSize) : format_.fontSize;
    // The size has to be settled before scrollToCaret() and centreLine(), which read the actual
    // width and height.
    setSizeInternal(textDisplay_ ? textDisplay_->width() : 0, h);
    scrollToCaret();
    centreLine();
    if (textDisplay_) textDisplay_->setPosition(-scrollX_, lineY_);
    placeCaret();
    placeSelection();
}

}  // namespace engine::ui
