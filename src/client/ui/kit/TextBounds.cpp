/*
 * Gives text measures in design pixels.
 */
#include "client/ui/kit/TextBounds.h"

#include "client/ui/kit/StagePixels.h"
#include "engine/display/TextField.h"

namespace client::ui::kit {

Box textBounds(const engine::display::TextField& field) {
    const engine::display::Rectangle bounds = field.textBounds();
    // Position and size are divided by the same scale: at 2, a text at x 10 and 100 wide gives 5
    // and 50.
    return {StagePixels::toDesign(bounds.x), StagePixels::toDesign(bounds.y), StagePixels::toDesign(bounds.width),
            StagePixels::toDesign(bounds.height)};
}

float fontHeight(const TextStyle& style) { return StagePixels::toDesign(style.size); }

}  // namespace client::ui::kit
