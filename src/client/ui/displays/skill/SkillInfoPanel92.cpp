/*
 * Adjusts SkillInfoPanel2 through two inherited flags set in the constructor; the piece counts,
 * the merge and the layout code stay those of the base.
 */
#include "client/ui/displays/skill/SkillInfoPanel92.h"

#include <utility>

namespace client::ui::displays::skill {

SkillInfoPanel92::SkillInfoPanel92(net::data::skill::SkillData skill, int index, std::string title,
                                   std::optional<data::canjuan::CanJuanSkillEntry> fragments)
    : SkillInfoPanel2(std::move(skill), index, std::move(title), std::move(fragments)) {
    _showTaBen = false;
    // configUI then uses a fixed gap of 10, which puts the cells at 10, 110, 210 and so on,
    // whatever the width.
    _spreadPieces = false;
}

SkillInfoPanel92::~SkillInfoPanel92() = default;

}  // namespace client::ui::displays::skill
