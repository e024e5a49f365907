/*
 * Turns a row's adjustment entries into the JSON list the clip importer reads, resolving each
 * entry's unit into final scales and offsets. The order of the entries is kept.
 */
#include "client/skills/SkillAdjustList.h"

#include "client/ui/kit/Units.h"
#include "client/ui/kit/StagePixels.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"

namespace client::skills {

using utils::Constants;
using Unit = SkillAdjust::Unit;

engine::codec::Json adjustList(std::span<const SkillAdjust> entries, bool hasBody, double bodyWidth,
                               double bodyHeight) {
    auto list = engine::codec::Json::array();
    for (const SkillAdjust& entry : entries) {
        double sx = entry.scaleX, sy = entry.scaleY, x = entry.x, y = entry.y;
        switch (entry.unit) {
            case Unit::ClipUnits:
                break;
            case Unit::UiScale:
                x = ui::kit::StagePixels::px(float(x));
                y = ui::kit::StagePixels::px(float(y));
                break;
            case Unit::ScreenRatio:
                x *= Constants::RationScreenWidth;
                y *= Constants::RationScreenHeight;
                break;
            case Unit::BodySize:
                // Leaves out the whole entry, not just its offset, so the list can be shorter than
                // the input.
                if (!hasBody) continue;
                // The offsets are fractions of the body: -0.5 with a width of 200 gives x = -100.
                x *= bodyWidth;
                y *= bodyHeight;
                break;
            // The entry's own numbers are ignored here. With r = 1 and R = 1.5 the scale is 1.5, x
            // is -640 * 0.5 / 2 = -160 and y is -240, so a 640 by 960 picture grows evenly on both
            // sides.
            case Unit::Backdrop: {
                const double r = Constants::RationScreenMin, R = Constants::RationScreenMax;
                sx = sy = R / r;
                x = -640 * (R - r) / 2;
                y = -960 * (R - r) / 2;
                break;
            }
        }
        list.push_back({{"name", entry.symbol}, {"value", {{"scaleX", sx}, {"scaleY", sy}, {"x", x}, {"y", y}}}});
    }
    return list;
}

}  // namespace client::skills
