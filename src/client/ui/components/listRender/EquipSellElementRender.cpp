/*
 * Lays out one row of the selling page in a cell: frame, tappable icon, text lines, labels, wearer
 * line and tick box. The fill keeps no state: the tick comes in as a flag, and a tap on the box
 * only runs the given toggle, so a new tick shows once the row is filled again. Whether the piece
 * is worn decides both the line at the right and the height of the box.
 */
#include "client/ui/components/listRender/EquipSellElementRender.h"

#include <string>

#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/data/EquipRow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/ListBase.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"

namespace client::ui::components::listRender {

namespace {

using EquipRowParts::iconLabel;
using kit::Builder;

constexpr float NAME_X = 120;
constexpr float QUALITY_Y = 42;
constexpr float WORTH_Y = QUALITY_Y + 65;
constexpr float STATE_Y = 40;
constexpr float BOX_X = 370;

}  // namespace

void EquipSellElementRender::fill(kit::Cell& cell, const data::EquipRow& row, bool selected,
                                  std::function<void()> toggle) {
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
    auto& icon = cell.itemIcon(row.equip_id, kit::at(0, 20));
    // The handler keeps its own capture of the content, so it does not reach back into the row
    // when the tap comes.
    cell.onTapOn(icon, [content = row.content] { EquipRowParts::openItemPopup(content, 0, 0); });
    kit::TextStyle name = kit::styles::rowTitle();
    name.markup = false;
    cell.text(row.name, {NAME_X, 0, 260, 36}, name);
    const Builder icons = cell.build().withAtlas(GameUI::atlas_icon());
    cell.text("品质：", {NAME_X, QUALITY_Y, 80, 30}, EquipRowParts::line());
    icons.image("icon_apt_" + std::to_string(row.apt), NAME_X + 80, QUALITY_Y - 4);
    iconLabel(icons, "level", std::to_string(row.level), kit::at(390, 2), 100);
    // The cast drops the fraction, so an attribute of 12.9 is shown as 12.
    iconLabel(icons, row.attrType, std::to_string(static_cast<long long>(row.attr)), kit::at(NAME_X + 140, QUALITY_Y),
              110);
    cell.text("价值：", {NAME_X, WORTH_Y, 80, 30}, EquipRowParts::line());
    iconLabel(icons, "gold", std::to_string(row.price), kit::at(NAME_X + 80, WORTH_Y));
    // A teamMember of -1 stands for a piece nobody wears; the wearer line is then empty.
    const bool worn = row.teamMember != -1;
    kit::TextStyle state = EquipRowParts::line();
    state.hAlign = engine::display::TextField::HAlign::RIGHT;
    cell.text(worn ? WORN + row.teamMemberName : std::string(), {174, STATE_Y, 300, 30}, state);
    // The box sits lower under a wearer's name.
    const float boxY = STATE_Y + (worn ? 40 : 10);
    // The box's y is 40 + 40 = 80 for a worn piece and 40 + 10 = 50 otherwise. Without a box image
    // the fill ends here, with no mark and no tap handler.
    auto* box = icons.image("radio", BOX_X, boxY);
    if (!box) return;
    if (selected) {
        // Half the size difference on each axis centres the mark: an outer width of 40 and an
        // inner one of 20 would put it at x 370 + 10 = 380. The mark lies over the box, so it must
        // not take the taps meant for it.
        const Builder::Size outer = icons.regionSize("radio");
        const Builder::Size inner = icons.regionSize("radio_selected");
        if (auto* mark = icons.image("radio_selected", BOX_X + (outer.width - inner.width) / 2,
                                     boxY + (outer.height - inner.height) / 2))
            mark->setTouchable(false);
    }
    cell.onTapOn(*box, std::move(toggle));
}

}  // namespace client::ui::components::listRender
