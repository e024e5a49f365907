/*
 * Fills a crew picker row and gives access to its two tappable parts. The fill names the head and
 * the tick box as it creates them, and headOf and tickBoxOf find them again by those names among
 * the cell's children. The tick is not stored here: the picker passes it in and receives the tap
 * through the toggle action.
 */
#include "client/ui/components/listRender/SelectRoleListRender.h"

#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/crew/PickerRow.h"
#include "client/ui/kit/Cell.h"
#include "engine/display/Image.h"
#include "engine/ui/List.h"
#include "client/ui/displays/team/GrowthStyles.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::components::listRender {

// The actions come by value, so each handler can be moved out of them into the cell.
void SelectRoleListRender::fill(kit::Cell& cell, const data::crew::PickerRow& row, bool selected,
                                const std::string& state, Actions actions) {
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
    auto& head = cell.build().put(std::make_unique<RoleHeadCell>(row.role_id, row.poolid), kit::centreLeft(10));
    kit::TextStyle name = ::client::ui::displays::team::growthStyles::rowTitle();
    name.markup = false;
    cell.text(row.name, {125, 12, 240, 34}, name);
    const kit::Builder shared = cell.build().withAtlas(GameUI::atlas_icon());
    shared.image("icon_apt_" + std::to_string(row.quality), kit::at(125, 56));
    cell.build().put(
        kit::iconLabel(
            {.width = 100, .icon = "icon_level", .atlas = GameUI::atlas_icon(), .text = std::to_string(row.level)}),
        kit::at(180, 60));
    bounty(cell, row.price, 300);
    // The text starts 200 from the right edge and is 180 wide, which leaves a margin of 20.
    cell.text(state, {cell.width() - 200, 10, 180, 30}, ::client::ui::displays::team::growthStyles::row());
    head.setName(HEAD);
    // A picker that gives no head action leaves the head without a tap handler.
    if (actions.head) cell.onTapOn(head, std::move(actions.head));
    // The picture alone shows the tick. The name and the handler are set only when the image was
    // made, so tickBoxOf finds nothing otherwise.
    if (auto* tick = shared.image(selected ? "radio_down" : "radio_up", kit::centreRight(-30))) {
        tick->setName(TICK_BOX);
        cell.onTapOn(*tick, std::move(actions.toggle));
    }
}

// The label begins 80 after the caption, the caption's own width: with x at 300, as in fill, it
// stands at 380.
void SelectRoleListRender::bounty(kit::Cell& cell, int price, float x) {
    cell.text("悬赏金:", {x, 60, 80, 30}, ::client::ui::displays::team::growthStyles::row());
    cell.build().put(kit::iconLabel({.width = 110, .icon = "gold", .text = std::to_string(price)}),
                     kit::at(x + 80, 60));
}

// The lookup depends on the name set in fill; a head added under another name would not be found.
engine::display::DisplayObject* SelectRoleListRender::headOf(const kit::Cell& cell) {
    return cell.getChildByName(HEAD);
}

engine::display::DisplayObject* SelectRoleListRender::tickBoxOf(const kit::Cell& cell) {
    return cell.getChildByName(TICK_BOX);
}

}  // namespace client::ui::components::listRender
