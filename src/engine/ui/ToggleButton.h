#pragma once

#include "engine/core/NodeRef.h"
#include "engine/ui/Button.h"

namespace engine::ui {

class ToggleGroup;

// A button that can stay selected. In toggle mode a tap flips the selection (a group may keep
// it); selection changes raise "change". Outside toggle mode it behaves as a plain button.
class ToggleButton : public Button {
public:
    ToggleButton();
    ~ToggleButton() override;

    bool isSelected() const override { return selected_; }
    void setSelected(bool selected);
    bool isToggle() const { return toggle_; }
    void setToggle(bool toggle) { toggle_ = toggle; }

    // Joins a group (leaving the previous one); null leaves.
    void setToggleGroup(ToggleGroup* group);
    ToggleGroup* toggleGroup() const { return group_.get(); }

protected:
    void trigger() override;

private:
    friend class ToggleGroup;
    bool selected_ = false;
    bool toggle_ = true;
    core::NodeRef<ToggleGroup> group_;
};

// A toggle button for one-of-many choices: in a group, tapping a selected radio keeps it
// selected. Its icon sits at the top-left and is not laid out with the label.
class Radio : public ToggleButton {
public:
    Radio() { iconLaidOut_ = false; }
};

}  // namespace engine::ui
