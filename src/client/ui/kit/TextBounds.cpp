#include "client/ui/kit/TextBounds.h"

#include "client/ui/kit/StagePixels.h"
#include "engine/display/TextField.h"

namespace client::ui::kit {

Box textBounds(const engine::display::TextField& field) {
    const engine::display::Rectangle bounds = field.textBounds();
    return {StagePixels::toDesign(bounds.x), StagePixels::toDesign(bounds.y), StagePixels::toDesign(bounds.width),
            StagePixels::toDesign(bounds.height)};
}

}  // namespace client::ui::kit
