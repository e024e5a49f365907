#pragma once

#include "client/ui/displays/skill/SkillInfoPanel2.h"

namespace client::ui::displays::skill {

// The fragment skill's panel while engravings are on: as SkillInfoPanel2, but it draws no
// engraving slots, and lines its piece cells up from the left.
class SkillInfoPanel92 : public SkillInfoPanel2 {
public:
    SkillInfoPanel92(net::data::skill::SkillData skill, int index, std::string title = FRAGMENT_TITLE,
                     std::optional<data::canjuan::CanJuanSkillEntry> fragments = std::nullopt);
    ~SkillInfoPanel92() override;
};

}  // namespace client::ui::displays::skill
