/*
 * Turns touches into one of eight looks and a tap into a TRIGGERED event. touchState_ keeps the
 * unselected state that the touch asks for, and state_ is the one shown; changeState() derives the
 * second from the first, the enabled flag and the selection. Setters only store values and mark
 * flags. On the next validation draw() rebuilds the label if needed, shows the picked skin and
 * icon, hides the others and lays everything out.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Trace.h"
#include "engine/display/EventType.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/UiEventType.h"

namespace engine::ui {

Button::Button() {
    subscriptions_ += addEventListener(display::EventType::TOUCH, [this](core::Event& e) { onTouch(e); });
    // A touch followed when the button left the stage never ends here.
    subscriptions_ += addEventListener(display::EventType::REMOVED_FROM_STAGE, [this](core::Event&) {
        tap_.cancel();
        changeState(ButtonState::UP);
    });
}

Button::~Button() = default;

// Skins go below everything else, icons on top.
void Button::replace(ByState& byState, ButtonState s, std::unique_ptr<display::DisplayObject> object, bool onTop) {
    auto& slot = byState[static_cast<std::size_t>(s)];
    // A caller may have moved the old object to another parent; it is removed only while it is
    // still our child.
    if (auto* old = slot.get(); old && old->parent() == this) removeChild(*old, true);
    slot.reset();
    if (object) {
        // Stays hidden until draw() picks what shows, or the skin of another state would appear at
        // once.
        object->setVisible(false);
        slot = onTop ? &addChild(std::move(object)) : &addChildAt(std::move(object), 0);
    }
    invalidate(INVALIDATION_FLAG_SKIN);
}

void Button::setSkin(ButtonState state, std::unique_ptr<display::DisplayObject> skin) {
    replace(skins_, state, std::move(skin), false);
}

void Button::setIcon(ButtonState state, std::unique_ptr<display::DisplayObject> icon) {
    replace(icons_, state, std::move(icon), true);
}

bool Button::setSkin(std::string_view state, std::unique_ptr<display::DisplayObject> skin) {
    const auto s = buttonStateFromName(state);
    if (!s) return false;
    setSkin(*s, std::move(skin));
    return true;
}

bool Button::setIcon(std::string_view state, std::unique_ptr<display::DisplayObject> icon) {
    const auto s = buttonStateFromName(state);
    if (!s) return false;
    setIcon(*s, std::move(icon));
    return true;
}

display::DisplayObject* Button::skin(ButtonState state) const { return skins_[static_cast<std::size_t>(state)].get(); }
display::DisplayObject* Button::icon(ButtonState state) const { return icons_[static_cast<std::size_t>(state)].get(); }

// Tries the exact state first and the up object last, so the result is null only when none of the
// tried slots is filled. For HOVER_SELECTED the order is HOVER_SELECTED, UP_SELECTED, HOVER, UP: a
// selected look wins over a matching hover look, since losing the selection would mislead more
// than losing the hover.
display::DisplayObject* Button::pick(const ByState& byState) const {
    const auto at = [&](ButtonState s) { return byState[static_cast<std::size_t>(s)].get(); };
    if (auto* own = at(state_)) return own;
    // Disabled is shown before selected: a disabled toggle must not look as if it could be tapped.
    if (state_ == ButtonState::DISABLED_SELECTED) {
        if (auto* disabled = at(ButtonState::DISABLED)) return disabled;
    }
    if (isSelectedState(state_)) {
        if (auto* selectedUp = at(ButtonState::UP_SELECTED)) return selectedUp;
        if (auto* plain = at(unselectedState(state_))) return plain;
    }
    return at(ButtonState::UP);
}

display::DisplayObject* Button::currentSkin() const { return pick(skins_); }
display::DisplayObject* Button::currentIcon() const { return pick(icons_); }

void Button::setLabel(std::string label) {
    if (label_ == label) return;
    label_ = std::move(label);
    invalidate(INVALIDATION_FLAG_DATA);
}

void Button::setLabelFormat(TextFormat format) {
    format_ = std::move(format);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Button::setEnabled(bool enabled) {
    // onTouch() ignores events while the button is disabled, so the tracker would not see the
    // current touch end.
    if (!enabled) tap_.cancel();
    // The base must store the flag first, because changeState() reads isEnabled(). Enabling an
    // enabled button still resets its look to UP.
    Control::setEnabled(enabled);
    changeState(enabled ? ButtonState::UP : ButtonState::DISABLED);
}

void Button::changeState(ButtonState s) {
    // The touch state is stored even when the shown state stays the same, so that refreshState()
    // can work out the look again after the selection changes. DOWN on a selected button stores
    // DOWN and shows DOWN_SELECTED; on a disabled one it shows DISABLED or DISABLED_SELECTED.
    touchState_ = unselectedState(s);
    const ButtonState shown = withSelection(isEnabled() ? touchState_ : ButtonState::DISABLED, isSelected());
    if (shown != state_) setCurrentState(shown);
}

// Sets only the shown state. touchState_ keeps its value, so the next changeState() or
// refreshState() may replace what was set here.
void Button::setCurrentState(ButtonState state) {
    if (state == state_) return;
    state_ = state;
    invalidate(INVALIDATION_FLAG_STATE);
}

bool Button::setCurrentState(std::string_view state) {
    const auto s = buttonStateFromName(state);
    if (!s) {
        core::Trace::write("Invalid state: " + std::string(state) + ".");
        return false;
    }
    setCurrentState(*s);
    return true;
}

void Button::updateTouchState(ButtonState s) { changeState(s); }

void Button::onTouch(core::Event& e) {
    if (!isEnabled()) return;
    auto* event = dynamic_cast<display::TouchEvent*>(&e);
    if (!event) return;
    // Hovering counts only while no touch is followed, or it would overwrite the DOWN look of a
    // press.
    if (!tap_.tracking()) {
        const display::Touch* hover = event->getTouch(*this, display::TouchPhase::HOVER);
        if (hover) {
            updateTouchState(ButtonState::HOVER);
        } else if (touchState_ == ButtonState::HOVER && !event->getTouch(*this)) {
            updateTouchState(ButtonState::UP);  // the pointer left
        }
    }
    switch (tap_.handle(*event, *this)) {
        case TapTracker::Result::Began:
            updateTouchState(ButtonState::DOWN);
            break;
        case TapTracker::Result::Moved:
            // Sliding off the button shows UP while the touch is still followed, and sliding back
            // shows DOWN again.
            updateTouchState(tap_.over() ? ButtonState::DOWN : ButtonState::UP);
            break;
        case TapTracker::Result::Cancelled:
        case TapTracker::Result::Released:
            updateTouchState(ButtonState::UP);
            break;
        case TapTracker::Result::Tap:
            // The look is set back before the event goes out: listeners find the button up, and
            // nothing here changes its state after they have run.
            updateTouchState(ButtonState::UP);
            trigger();
            break;
        case TapTracker::Result::None:
            break;
    }
}

void Button::trigger() { dispatchEventWith(UiEventType::TRIGGERED); }

// Builds the label anew instead of changing it. An empty text or an unset factory leaves the
// button without a label object, which layoutContent() allows for.
void Button::refreshLabel() {
    if (labelDisplay_) {
        removeChild(*labelDisplay_, true);
        labelDisplay_.reset();
    }
    const TextFactory& factory = defaultTextFactory();
    if (label_.empty() || !factory) return;
    if (auto text = factory(label_, format_, 0)) labelDisplay_ = &addChild(std::move(text));
}

void Button::layoutContent() {
    display::DisplayObject* skin = currentSkin();
    display::DisplayObject* icon = currentIcon();
    float w = skin ? skin->width() : 0;
    float h = skin ? skin->height() : 0;
    if (labelDisplay_) {
        w = std::max(w, labelDisplay_->width());
        h = std::max(h, labelDisplay_->height());
    }
    if (icon && iconLaidOut_) {
        w = std::max(w, icon->width());
        h = std::max(h, icon->height());
    }
    // The size is the largest of the parts on each axis: a 100 x 40 skin with a 120 x 20 label
    // gives 120 x 40. This call must come before the lines below, since an explicit size may
    // override the measured one and they read the outcome through actualWidth() and
    // actualHeight().
    setSizeInternal(w, h);
    // Without an explicit size the skin keeps its own size, even when the label is larger.
    if (skin && (hasExplicitWidth() || hasExplicitHeight())) {
        skin->setWidth(actualWidth());
        skin->setHeight(actualHeight());
    }
    // The label and a laid-out icon are centred; an icon that is not laid out stays at 0, 0.
    if (labelDisplay_)
        labelDisplay_->setPosition((actualWidth() - labelDisplay_->width()) / 2,
                                   (actualHeight() - labelDisplay_->height()) / 2);
    if (icon) {
        if (iconLaidOut_) {
            icon->setPosition((actualWidth() - icon->width()) / 2, (actualHeight() - icon->height()) / 2);
        } else {
            icon->setPosition(0, 0);
        }
    }
}

void Button::draw() {
    // The label must be renewed before layoutContent() measures it. A mere change of state skips
    // this and only swaps skin and icon.
    if (isInvalid(INVALIDATION_FLAG_DATA) || isInvalid(INVALIDATION_FLAG_STYLES)) refreshLabel();
    display::DisplayObject* skin = currentSkin();
    display::DisplayObject* icon = currentIcon();
    for (const auto& ref : skins_)
        if (auto* s = ref.get()) s->setVisible(s == skin);
    for (const auto& ref : icons_)
        if (auto* i = ref.get()) i->setVisible(i == icon);
    layoutContent();
}

}  // namespace engine::ui
