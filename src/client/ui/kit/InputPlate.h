#pragma once

#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"
#include "engine/ui/TextInput.h"

namespace client::ui::kit {

// The plate a kit input is drawn on. It lies under the input as its sibling (the input clips
// its own box to the text), and shows only while the input does: hiding the input, or taking
// it away, takes its plate with it.
class InputPlate : public engine::display::Sprite {
public:
    void follow(engine::ui::TextInput& input) { _input = &input; }
    // True while the input it lies under is shown beside it.
    bool shows() const;

    void render(engine::display::Painter& painter) override;

private:
    engine::core::NodeRef<engine::ui::TextInput> _input;
};

}  // namespace client::ui::kit
