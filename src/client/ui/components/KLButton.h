#pragma once

#include <memory>
#include <string>

#include "engine/core/NodeRef.h"
#include "engine/display/TextField.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/ToggleGroup.h"

namespace client::ui::components {

// The game's button: skins and icons given at texture size and shown at the layout scale, an
// optional bold caption over everything, and the click sound when it goes down. It toggles its
// selection on every trigger; one without selected skins shows its plain ones when selected.
class KLButton : public engine::ui::ToggleButton {
public:
    using Object = std::unique_ptr<engine::display::DisplayObject>;

    KLButton();
    ~KLButton() override;

    bool hasSound = true;

    // The first call makes the caption field at the button's current size: set the skins first.
    void setText(const std::string& text);
    std::string text() const;
    // Only once the caption exists.
    void setTextColor(std::uint32_t color);
    engine::display::TextField* tf() const { return _txt.get(); }

    void setDefaultSkin(Object skin);
    void setDownSkin(Object skin);
    void setDefaultIcon(Object icon);
    // Width and height become the default skin's size; nothing without one.
    void validateSize();
    void setDisabledSkin(Object skin);
    void setDisabledIcon(Object icon);
    void setSelectedUpSkin(Object skin);
    void setSelectedDownSkin(Object skin);
    void setSelectedHoverSkin(Object skin);

    void setCurrentState(engine::ui::ButtonState state) override;
    using engine::ui::Button::setCurrentState;

    // Replaces the icon (none: no icon); it ignores touches.
    void setIcon(Object icon);
    void setDownIcon(Object icon);
    engine::display::DisplayObject* icon() const { return _icon.get(); }

    void dispose() override;

    // The default skin's size (else the down skin's) times the button's own scale.
    float cWidth() const override;
    float cHeight() const override;

protected:
    // The click; a hook so that a test can hear it without an audio device.
    virtual void playClick();

private:
    engine::display::DisplayObject* sizingSkin() const;

    engine::core::NodeRef<engine::display::DisplayObject> _icon;
    engine::core::NodeRef<engine::display::TextField> _txt;
};

}  // namespace client::ui::components
