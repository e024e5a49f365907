/*
 * Fills one list cell from a crew record, combining the cell's own drawing calls with components
 * shared with other lists. The two text helpers turn the record's counters into a short line, and
 * fill decides from the record's flags which of them appear. No state is kept between calls, so
 * everything a row shows comes from the arguments, and the two tap handlers are moved into the
 * cell.
 */
#include "client/ui/displays/kuafu/TeamRoleAddListRender.h"

#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/components/listRender/SelectRoleListRender.h"
#include "client/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"

namespace client::ui::displays::kuafu {

namespace {

using kit::Builder;

// Turns markup off on a copy of the style, so a name is drawn as plain characters and the shared
// style stays unchanged.
kit::TextStyle plain(kit::TextStyle style) {
    style.markup = false;
    return style;
}

// The row's small lines, dark enough for the row's background.
kit::TextStyle line() {
    kit::TextStyle style = plain(kit::styles::rowText());
    style.color = 0xff1e120a;
    return style;
}

}  // namespace

// Only equality counts as full: 60 of 60 gives the capped text, 59 of 60 gives the fraction.
std::string TeamRoleAddListRender::fishingText(const data::crew::CrewRow& row) {
    if (row.potentialOfTea == row.totalPotentialOfTea) return "已达上限";
    return "可加潜力：" + std::to_string(row.potentialOfTea) + "/" + std::to_string(row.totalPotentialOfTea);
}

// The cap is tested first, so no cost is asked for a level that has no next step.
std::string TeamRoleAddListRender::cultivationText(const data::crew::CrewRow& row) {
    if (TeamRoleAddExpPopWindow::atCultivationCap(row.biguan_level)) return "已达上限";
    return "需" + std::to_string(TeamRoleAddExpPopWindow::cultivationCost(row.biguan_level)) + "个" +
           TeamRoleAddExpPopWindow::cultivationTokenName();
}

void TeamRoleAddListRender::fill(kit::Cell& cell, const data::crew::CrewRow& row, bool selected, Taps taps) {
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
    auto& head =
        cell.build().put(std::make_unique<components::RoleHeadCell>(row.role_id, row.poolid), kit::centreLeft(10));
    cell.onTapOn(head, std::move(taps.head));
    cell.text(row.name, {125, 12, 240, 34}, plain(kit::styles::rowTitle()));
    const Builder icons = cell.build().withAtlas(GameUI::atlas_icon());
    icons.image("icon_apt_" + std::to_string(row.quality), kit::at(125, 56));
    cell.build().put(
        kit::iconLabel(
            {.width = 100, .icon = "icon_level", .atlas = GameUI::atlas_icon(), .text = std::to_string(row.level)}),
        kit::at(185, 60));
    // The potential line and the bounty share the place at x 290, so a row shows one or the other.
    // The cultivation line below is independent of this choice.
    if (row.iskaorou) {
        cell.text(fishingText(row), {290, 60, 200, 30}, line());
    } else {
        components::listRender::SelectRoleListRender::bounty(cell, row.price, 290);
    }
    if (row.isxiulian) cell.text(cultivationText(row), {cell.width() - 290, 12, 200, 30}, line());
    cell.text(row.inTeam == 1 ? "已出战" : "", {cell.width() - 110, 8, 100, 30}, line());
    // The image call can give null, and then the row has no check mark and the check handler is
    // not attached.
    if (auto* mark = icons.image(selected ? "radio_down" : "radio_up", kit::centreRight(-30)))
        cell.onTapOn(*mark, std::move(taps.check));
}

}  // namespace client::ui::displays::kuafu
