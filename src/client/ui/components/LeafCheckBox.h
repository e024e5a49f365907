#pragma once

#include <memory>
#include <string>

#include "client/ui/components/VJBaseControl.h"
#include "engine/core/NodeRef.h"
#include "engine/display/TextField.h"

namespace engine::display {}

namespace client::ui::components {

// A check box with its mark and an optional label, and a disabled look when the atlas has a
// "disabled" region. It does not handle touches: its owner sets `selected`. While disabled,
// selection changes are kept and show once it is enabled again.
class LeafCheckBox : public VJBaseControl {
public:
    explicit LeafCheckBox(Atlas atlas, std::string upSkin = "radio", std::string selectedSkin = "radio_selected");
    ~LeafCheckBox() override;

    void dispose() override;
    void setLabel(std::unique_ptr<engine::display::TextField> label);
    void setDisabeld(bool disabled);
    bool disabeld() const { return _disable; }
    void setSelected(bool selected);
    bool selected() const { return _selected; }
    float cWidth() const override;
    float cHeight() const override;

    engine::display::DisplayObject* box() const { return _bg.get(); }
    engine::display::DisplayObject* mark() const { return _thumb.get(); }
    engine::display::DisplayObject* disabledPicture() const { return _disabeld.get(); }

protected:
    void initialize() override;
    void draw() override;

private:
    // Puts an object on show (true) or keeps it aside (false), whichever side it is on.
    void show(engine::core::NodeRef<engine::display::DisplayObject>& shown,
              std::unique_ptr<engine::display::DisplayObject>& aside, bool on);

    Atlas _atlas;
    std::string _upSkin;
    std::string _selectedSkin;
    engine::core::NodeRef<engine::display::DisplayObject> _bg;
    std::unique_ptr<engine::display::DisplayObject> _bgAside;
    engine::core::NodeRef<engine::display::DisplayObject> _thumb;
    std::unique_ptr<engine::display::DisplayObject> _thumbAside;
    engine::core::NodeRef<engine::display::DisplayObject> _disabeld;
    std::unique_ptr<engine::display::DisplayObject> _disabeldAside;
    engine::core::NodeRef<engine::display::TextField> _label;
    std::unique_ptr<engine::display::TextField> _pendingLabel;
    bool _selected = false;
    bool _disable = false;
};

}  // namespace client::ui::components
