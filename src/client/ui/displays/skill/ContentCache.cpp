#include "client/ui/displays/skill/ContentCache.h"

#include "client/ui/displays/skill/SkillInfoPanel.h"

namespace client::ui::displays::skill {

engine::core::NodeRef<SkillInfoPanel>& ContentCache::current() {
    // Handles go stale with the panel, so one reference outlives sessions safely.
    static engine::core::NodeRef<SkillInfoPanel> panel;
    return panel;
}

SkillInfoPanel* ContentCache::currentSkillInfoPanel() { return current().get(); }

void ContentCache::setCurrentSkillInfoPanel(SkillInfoPanel& panel) { current() = &panel; }

void ContentCache::clearCurrentSkillInfoPanel(const SkillInfoPanel& panel) {
    if (current().get() == &panel) current().reset();
}

}  // namespace client::ui::displays::skill
