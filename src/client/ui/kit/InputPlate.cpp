/*
 * Draws the plate only while its input exists, has the plate's own parent, is visible and has some
 * opacity.
 */
#include "client/ui/kit/InputPlate.h"

namespace client::ui::kit {

bool InputPlate::shows() const {
    const engine::ui::TextInput* input = _input.get();
    return input && input->parent() == parent() && input->visible() && input->alpha() > 0;
}

void InputPlate::render(engine::display::Painter& painter) {
    if (shows()) Sprite::render(painter);
}

}  // namespace client::ui::kit
