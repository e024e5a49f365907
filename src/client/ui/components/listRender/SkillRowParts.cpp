/*
 * Draws the parts that skill rows have in common, borrowing the background, line style and icon
 * labels from the equipment rows so both kinds of list look alike. The details function builds the
 * row and hands back the skill icon, to which the caller attaches its own tap. The radio mark is
 * made separately, at a place the caller picks.
 */
#include "client/ui/kit/ListBase.h"
#include "client/ui/components/listRender/SkillRowParts.h"

#include <memory>
#include <string>

#include "client/ui/GameUI.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/data/skill/SkillRow.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::components::listRender::SkillRowParts {

SkillIcon& details(kit::Cell& cell, const data::skill::SkillRow& row) {
    EquipRowParts::background(cell);
    auto& icon = cell.build().put(std::make_unique<SkillIcon>(row.skill_id, row.poolid), kit::centreLeft(10));
    kit::TextStyle name = kit::styles::rowTitle();
    name.markup = false;
    cell.text(row.name, {115, 8, 300, 30}, name);
    const kit::Builder icons = cell.build().withAtlas(GameUI::atlas_icon());
    icons.image("icon_apt_" + std::to_string(row.apt), 112, 40);
    EquipRowParts::iconLabel(icons, "level", std::to_string(row.level), kit::at(160, 42), 70);
    // The skill type serves as the icon's name, while the label joins the attribute text and the
    // type's name with a space.
    EquipRowParts::iconLabel(icons, row.skillType, row.attr + " " + row.skillTypeName, kit::at(245, 42), 200);
    cell.text("价值：", {115, 76, 80, 28}, EquipRowParts::line());
    EquipRowParts::iconLabel(icons, "gold", std::to_string(row.price), kit::at(190, 74));
    // An empty holder name means that nobody has the skill equipped, and the line is left out.
    if (!row.teamMemberName.empty()) {
        kit::TextStyle holder = EquipRowParts::line();
        holder.hAlign = engine::display::TextField::HAlign::RIGHT;
        // Measured from the right edge: 330 less the width of 320 leaves a margin of 10 in a cell
        // of any width.
        cell.text("已装备于" + row.teamMemberName, {cell.width() - 330, 8, 320, 28}, holder);
    }
    return icon;
}

// The state picks one whole picture, so nothing is laid over the box. The image comes straight
// from the builder, and a caller should test it for null as the other rows do.
engine::display::Image* radio(kit::Cell& cell, bool on, const kit::Place& place) {
    return cell.build().withAtlas(GameUI::atlas_icon()).image(on ? "radio_big_selected" : "radio_big", place);
}

}  // namespace client::ui::components::listRender::SkillRowParts
