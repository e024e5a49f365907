#pragma once

#include <functional>
#include <string>

#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class TextField;
}  // namespace engine::display

namespace client::ui::components {

// A radio-style toggle with its label to the right, for a row of filter buttons. It only draws
// its state and reports a selection; the owning page listens for touches on it (the skin and
// the caption take them) and keeps its row exclusive.
class BtnSelect : public engine::display::Sprite {
public:
    explicit BtnSelect(std::string label);
    ~BtnSelect() override;

    const std::string& label() const { return _label; }
    bool isSelect() const { return _selected; }
    // Writing true calls the handler with the label every time, also when already selected.
    void setSelect(bool selected);
    std::function<void(const std::string& label)> selectedHandler;

    // The skin's width plus the caption's; the skin's height.
    float width() const;
    float height() const;

    engine::display::Image* selectedSkin() const { return _down.get(); }
    engine::display::TextField* caption() const { return _caption.get(); }

private:
    std::string _label;
    bool _selected = false;
    engine::core::NodeRef<engine::display::Image> _up;
    engine::core::NodeRef<engine::display::Image> _down;
    engine::core::NodeRef<engine::display::TextField> _caption;
};

}  // namespace client::ui::components
