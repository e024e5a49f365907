/*
 * Works sizes out in stage pixels, from the screen ratios or KLUtil's conversions, and divides by
 * uiScale() to give design pixels; pictureScale multiplies by it instead.
 */
#include "client/ui/kit/Units.h"

#include "client/common/KLUtil.h"
#include "client/utils/Constants.h"

namespace client::ui::kit::units {

using utils::Constants;

namespace {

float stage(float stagePixels) { return stagePixels / static_cast<float>(Constants::uiScale()); }

}  // namespace

float widthRatio(float n) { return stage(n * static_cast<float>(Constants::RationScreenWidth)); }

// If the height ratio is 1.5 and the scale 2, 50 becomes 75 stage pixels, then 37.5 design pixels.
float heightRatio(float n) { return stage(n * static_cast<float>(Constants::RationScreenHeight)); }

float maxRatio(float n) { return stage(n * static_cast<float>(Constants::RationScreenMax)); }

float dpi(float n) { return stage(static_cast<float>(common::KLUtil::numberDPITrans(n))); }

float pictureScale(float times) { return times * static_cast<float>(Constants::uiScale()); }

float points(float n) { return stage(static_cast<float>(common::KLUtil::numberDPITransPC(n))); }

}  // namespace client::ui::kit::units
