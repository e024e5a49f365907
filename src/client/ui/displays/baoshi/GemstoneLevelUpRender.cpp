/*
 * Fills one row of the level-up list from a StoneRow and the gem's table info, and decides whether
 * its button can be pressed. The button passes the row on to the gem data object, which opens the
 * merge window.
 */
#include "client/ui/displays/baoshi/GemstoneLevelUpRender.h"

#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/displays/baoshi/GemStoneCell.h"
#include "client/ui/displays/baoshi/GemStoneDataManger.h"
#include "client/ui/displays/baoshi/StoneRow.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/ListBase.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::baoshi {

namespace {

using components::listRender::EquipRowParts::iconLabel;

}  // namespace

// Both conditions must hold. With a merge number of 3, a row of 2 gems is refused and one of 3 is
// accepted, unless the gem is already at the highest level.
bool GemstoneLevelUpRender::canLevelUp(const StoneRow& row) {
    return row.lv < GemStoneDataManger::GEMSTONEMAXLEVEL && row.quantity >= GemStoneDataManger::mergeReqNum();
}

void GemstoneLevelUpRender::fill(kit::Cell& cell, const StoneRow& row) {
    components::listRender::EquipRowParts::background(cell);
    const auto info = GemStoneDataManger::stoneInfo(row.itemid);
    // A gem without info leaves a row with only its background and no button.
    if (!info) return;
    // The icon cell takes the pool id of the list that owns this cell, or -1 when the owner is not
    // a ListBase.
    const auto* owner = dynamic_cast<const kit::ListBase*>(cell.owner());
    cell.add(std::make_unique<GemStoneCell>(row.itemid, owner ? owner->poolId() : -1, false), kit::centreLeft(10));
    kit::TextStyle name = kit::styles::rowTitle();
    name.markup = false;
    cell.text(info->name, {115, 4, 260, 30}, name);
    kit::TextStyle desc = components::listRender::EquipRowParts::line();
    desc.size = static_cast<float>(FontSize::LITTLE_SMALL_2());
    desc.markup = false;
    cell.text(info->desc, {115, 34, 300, 40}, desc);
    const kit::Builder icons = cell.build().withAtlas(GameUI::atlas_icon());
    iconLabel(icons, "level", std::to_string(row.lv), kit::at(115, 76), 100);
    iconLabel(icons, GemStoneDataManger::getAttrType(row.itemid), std::to_string(info->attrValue), kit::at(225, 76));
    kit::TextStyle count = components::listRender::EquipRowParts::line();
    count.hAlign = engine::display::TextField::HAlign::CENTER;
    cell.text("数量：" + std::to_string(row.quantity), {cell.width() - 150, 8, 140, 28}, count);
    kit::Look look = kit::looks::red("btn_shengji_click");
    look.downIcon = "btn_shengji_clicked";
    // The row is captured by value because the handler runs after fill has returned, when the
    // reference may no longer be valid.
    auto& button = cell.button(look, kit::bottomRight(-20, -10), [row] {
        croe::GameHandle::getInstance().data().gemStoneData->showGemstoneLevelupPop(row);
    });
    // The button is made in either case and only disabled, so the row keeps its layout when the
    // gem cannot be merged.
    button.setEnabled(canLevelUp(row));
}

}  // namespace client::ui::displays::baoshi
