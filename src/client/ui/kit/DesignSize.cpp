/*
 * Converts the stored design lengths through StagePixels::px on each call, keeping no stage size.
 */
#include "client/ui/kit/DesignSize.h"

#include "client/ui/kit/StagePixels.h"

namespace client::ui::kit {

float DesignSize::stageWidth() const { return StagePixels::px(_size.width); }
float DesignSize::stageHeight() const { return StagePixels::px(_size.height); }

}  // namespace client::ui::kit
