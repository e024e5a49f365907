/*
 * Gives the stage's design-pixel size as a box with its corner at the origin.
 */
#include "client/ui/kit/StageBox.h"

#include "client/ui/kit/StagePixels.h"

namespace client::ui::kit {

Box stageBox() {
    const Size size = StagePixels::stageSize();
    return {0, 0, size.width, size.height};
}

}  // namespace client::ui::kit
