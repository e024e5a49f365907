#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/ButtonState.h"
#include "engine/ui/Control.h"
#include "engine/ui/TapTracker.h"
#include "engine/ui/TextFactory.h"

namespace engine::ui {

// A button: a skin and an icon per state, a label, and a "triggered" event on a tap. A state
// without its own skin shows the skin of its unselected variant, then the up skin.
class Button : public Control {
public:
    Button();
    ~Button() override;

    ButtonState currentState() const { return state_; }
    // Shows a state (touches move it on as they come). Subclasses may override to react to a
    // state change, calling this version.
    virtual void setCurrentState(ButtonState state);
    // By name; a name that is not a state is refused with a trace ("Invalid state: <name>.").
    bool setCurrentState(std::string_view state);

    // The button owns its skins and icons; setting one for a state replaces the old one.
    void setSkin(ButtonState state, std::unique_ptr<display::DisplayObject> skin);
    void setIcon(ButtonState state, std::unique_ptr<display::DisplayObject> icon);
    // By state name ("up", "downAndSelected", ...); false for a name that is not a state.
    bool setSkin(std::string_view state, std::unique_ptr<display::DisplayObject> skin);
    bool setIcon(std::string_view state, std::unique_ptr<display::DisplayObject> icon);
    // The usual names: the default skin and icon show in every state that has none of its own.
    void setDefaultSkin(std::unique_ptr<display::DisplayObject> s) { setSkin(ButtonState::UP, std::move(s)); }
    void setDownSkin(std::unique_ptr<display::DisplayObject> s) { setSkin(ButtonState::DOWN, std::move(s)); }
    void setHoverSkin(std::unique_ptr<display::DisplayObject> s) { setSkin(ButtonState::HOVER, std::move(s)); }
    void setDisabledSkin(std::unique_ptr<display::DisplayObject> s) { setSkin(ButtonState::DISABLED, std::move(s)); }
    void setSelectedUpSkin(std::unique_ptr<display::DisplayObject> s) {
        setSkin(ButtonState::UP_SELECTED, std::move(s));
    }
    void setSelectedDownSkin(std::unique_ptr<display::DisplayObject> s) {
        setSkin(ButtonState::DOWN_SELECTED, std::move(s));
    }
    void setSelectedHoverSkin(std::unique_ptr<display::DisplayObject> s) {
        setSkin(ButtonState::HOVER_SELECTED, std::move(s));
    }
    void setDefaultIcon(std::unique_ptr<display::DisplayObject> i) { setIcon(ButtonState::UP, std::move(i)); }
    void setDownIcon(std::unique_ptr<display::DisplayObject> i) { setIcon(ButtonState::DOWN, std::move(i)); }
    void setDisabledIcon(std::unique_ptr<display::DisplayObject> i) { setIcon(ButtonState::DISABLED, std::move(i)); }
    display::DisplayObject* skin(ButtonState state) const;
    display::DisplayObject* icon(ButtonState state) const;
    // What shows now (after validation).
    display::DisplayObject* currentSkin() const;
    display::DisplayObject* currentIcon() const;

    const std::string& label() const { return label_; }
    void setLabel(std::string label);
    // How the label is written: font face, size (pixels) and colour (0xRRGGBB).
    void setLabelFormat(TextFormat format);
    const TextFormat& labelFormat() const { return format_; }
    // The object showing the label, null without a label or a text factory.
    display::DisplayObject* labelDisplay() const { return labelDisplay_.get(); }

    // Stage pixels a touch may move and still be a tap.
    float tapThreshold() const { return tap_.threshold(); }
    void setTapThreshold(float t) { tap_.setThreshold(t); }

    void setEnabled(bool enabled) override;

    // For a toggle: whether the selected variants show.
    virtual bool isSelected() const { return false; }

protected:
    void draw() override;
    // A tap ended on the button.
    virtual void trigger();
    void changeState(ButtonState s);
    // Shows the selected variant (or not) of the current state.
    void refreshState() { changeState(touchState_); }
    // The icon sits at the top-left and is not laid out (radio buttons).
    bool iconLaidOut_ = true;

private:
    using ByState = std::array<core::NodeRef<display::DisplayObject>, 8>;
    display::DisplayObject* pick(const ByState& byState) const;
    void replace(ByState& byState, ButtonState s, std::unique_ptr<display::DisplayObject> object, bool onTop);
    void onTouch(core::Event& e);
    void updateTouchState(ButtonState s);
    void refreshLabel();
    void layoutContent();

    ButtonState touchState_ = ButtonState::UP;
    ButtonState state_ = ButtonState::UP;
    // Our children, but a caller can still take them away: held by handle.
    ByState skins_{};
    ByState icons_{};
    std::string label_;
    TextFormat format_;
    core::NodeRef<display::DisplayObject> labelDisplay_;  // our own child, held by handle too
    TapTracker tap_;
    core::Subscriptions subscriptions_;
};

}  // namespace engine::ui
