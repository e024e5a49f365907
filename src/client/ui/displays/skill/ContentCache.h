#pragma once

#include "engine/core/NodeRef.h"

namespace client::ui::displays::skill {

class SkillInfoPanel;

// Holds the skill information panel now shown, so that the skill and line-up replies can redraw
// its engraving slots.
class ContentCache {
public:
    ContentCache() = delete;

    // The panel now shown; null when none is (or it has gone).
    static SkillInfoPanel* currentSkillInfoPanel();
    static void setCurrentSkillInfoPanel(SkillInfoPanel& panel);
    // A closing panel lets go of the reference only while it holds it, so a panel opened over
    // another one stays current when the one below it closes.
    static void clearCurrentSkillInfoPanel(const SkillInfoPanel& panel);

private:
    static engine::core::NodeRef<SkillInfoPanel>& current();
};

}  // namespace client::ui::displays::skill
