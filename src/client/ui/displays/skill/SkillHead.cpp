/*
 * Lays the head of a comprehension page through the page's builder and returns plain pointers to
 * the icon and the two labels, which the page's display tree owns, so they hold only as long as
 * those parts do.
 */
#include "client/ui/displays/skill/SkillHead.h"

#include <memory>
#include <string>

#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::skill {

namespace parts = components::listRender::EquipRowParts;

// The text itself is kept as given: "12" becomes "12%" for a buff skill and stays "12" for
// another.
std::string SkillHead::valueText(const data::skill::SkillRow& target, const std::string& value) {
    return value + (data::SkillDataManager::isBuffSkill(target.skill_id) ? "%" : "");
}

// Heights hang from y, so the head moves as a whole: with y = 100 the name is at 105, the grade
// picture at 148 and both labels at 152.
SkillHead SkillHead::build(const kit::Builder& page, const data::skill::SkillRow& target, int poolId, float y) {
    SkillHead head;
    head.icon = &page.put(std::make_unique<components::SkillIcon>(target.skill_id, poolId), kit::at(60, y));
    kit::TextStyle name = kit::styles::onDark();
    name.markup = false;
    page.text(target.name, {180, y + 5, 300, 32}, name);
    const kit::Builder icons = page.withAtlas(GameUI::atlas_icon());
    icons.image("icon_apt_" + std::to_string(target.apt), 180, y + 48);
    head.level = &parts::lightIconLabel(icons, "level", std::to_string(target.level), kit::at(235, y + 52), 80);
    head.attr =
        &parts::lightIconLabel(icons, target.skillType, valueText(target, target.attr), kit::at(320, y + 52), 200);
    return head;
}

}  // namespace client::ui::displays::skill
