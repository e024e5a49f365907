#pragma once

#include "client/ui/data/skill/SkillRow.h"
#include "client/ui/kit/Builder.h"

namespace client::ui::components {
class KLIconLabel;
class SkillIcon;
}  // namespace client::ui::components

namespace client::ui::displays::skill {

// The head of the comprehension pages: the target's icon cell, its name, grade, and its level
// and value labels (the value followed by "%" for a buff skill).
struct SkillHead {
    components::SkillIcon* icon = nullptr;
    components::KLIconLabel* level = nullptr;
    components::KLIconLabel* attr = nullptr;

    // Builds the head with its top at y, in the page's design pixels.
    static SkillHead build(const kit::Builder& page, const data::skill::SkillRow& target, int poolId, float y);
    // The value as the comprehension pages write it.
    static std::string valueText(const data::skill::SkillRow& target, const std::string& value);
};

}  // namespace client::ui::displays::skill
