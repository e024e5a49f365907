#pragma once

#include <memory>

#include "client/ui/components/VJBaseControl.h"
#include "engine/core/NodeRef.h"
#include "engine/display/TextField.h"

namespace engine::display {}

namespace client::ui::components {

// A round radio box ("radio_big") with its mark ("radio_big_selected") and an optional label.
// It does not handle touches: its owner sets `selected` (and clears the others of a group).
class PointRadioBox : public VJBaseControl {
public:
    explicit PointRadioBox(Atlas atlas);
    ~PointRadioBox() override;

    void dispose() override;
    // A text field made by the caller; it replaces (and disposes) the previous one.
    void setLabel(std::unique_ptr<engine::display::TextField> label);
    void setSelected(bool selected);
    bool selected() const { return _selected; }
    float cWidth() const override;
    float cHeight() const override;

    engine::display::DisplayObject* box() const { return _bg.get(); }
    engine::display::DisplayObject* mark() const { return _thumb.get(); }
    engine::display::TextField* label() const { return _label.get(); }

protected:
    // Builds the pictures; the boxes never run the base's stage bookkeeping.
    void initialize() override;

private:
    void showMark(bool shown);

    Atlas _atlas;
    engine::core::NodeRef<engine::display::DisplayObject> _bg;
    engine::core::NodeRef<engine::display::DisplayObject> _thumb;
    std::unique_ptr<engine::display::DisplayObject> _thumbOff;  // the mark while not shown
    engine::core::NodeRef<engine::display::TextField> _label;
    std::unique_ptr<engine::display::TextField> _pendingLabel;
    bool _selected = false;
};

}  // namespace client::ui::components
