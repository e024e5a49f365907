/*
 * Builds a small skill clip by copying a table row's values into the base class's parameters, and
 * leaves playing it to that class. The row is kept by reference and must outlive the skill.
 */
#include "client/skills/smartSkills/SmartSkill.h"

#include "client/skills/SkillSpec.h"
#include "client/ui/fonts/FontManager.h"
#include "client/ui/fonts/LabelFont.h"

namespace client::skills::smartSkills {

namespace {

base::SkillBaseSmart::Params paramsOf(const SkillSpec& spec) {
    base::SkillBaseSmart::Params params;
    params.reskey = spec.key;
    params.tfStartFrame = spec.tfStartFrame;
    params.deltaX = spec.deltaX;
    params.deltaY = spec.deltaY;
    // Rows without this flag keep the font and colour that Params starts with.
    if (spec.labelFontRed) {
        params.nameDamageFont = ui::fonts::FontManager::labelFont().name();
        params.colorDamageFont = 0xFFFF0000;
    }
    return params;
}

}  // namespace

SmartSkill::SmartSkill(const SkillSpec& spec) : SkillBaseSmart(paramsOf(spec)), _spec(spec) {}

}  // namespace client::skills::smartSkills
