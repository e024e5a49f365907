/*
 * Converts lengths by one factor, Constants::uiScale(): px multiplies by it and toDesign divides,
 * so at a scale of 2, 10 design pixels are 20 stage pixels and back.
 */
#include "client/ui/kit/StagePixels.h"

#include "client/utils/Constants.h"

namespace client::ui::kit {

using utils::Constants;

float StagePixels::px(float design) { return design * static_cast<float>(Constants::uiScale()); }

float StagePixels::toDesign(float stage) { return stage / static_cast<float>(Constants::uiScale()); }

Size StagePixels::stageSize() {
    return {toDesign(static_cast<float>(Constants::StageWidth)), toDesign(static_cast<float>(Constants::StageHeight))};
}

}  // namespace client::ui::kit
