/*
 * Fills one list cell from a slot row, with the row's itemid choosing between an open slot, a
 * locked slot and a set gem. The background and the gem cell are common to all three; the text and
 * the button differ. The button handlers work on their own copies of the uid and slot index, and
 * lead to the gem selection window or to a removal request.
 */
#include "client/ui/displays/baoshi/GemstoneXiangQianRender.h"

#include <memory>
#include <string>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/data/EquipDataManager.h"
#include "engine/display/Image.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/displays/baoshi/GemStoneCell.h"
#include "client/ui/displays/baoshi/GemStoneDataManger.h"
#include "client/ui/displays/baoshi/GemstoneSelectPopWindow.h"
#include "client/ui/displays/baoshi/StoneSlotRow.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/ListBase.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::baoshi {

namespace {

using components::listRender::EquipRowParts::iconLabel;

// The icon name is the stem of two regions: "btn_qianru" gives "btn_qianru_click" at rest and
// "btn_qianru_clicked" while pressed.
kit::Look redButton(const std::string& icon) {
    kit::Look look = kit::looks::red(icon + "_click");
    look.downIcon = icon + "_clicked";
    return look;
}

// Only passes the request to the equipment manager, and does nothing when there is none. The row
// itself is not changed here.
void unlay(const std::string& uid, int pos) {
    if (auto& equip = croe::GameHandle::getInstance().data().equipData) equip->requestUnlayStone(uid, pos);
}

}  // namespace

void GemstoneXiangQianRender::fill(kit::Cell& cell, const StoneSlotRow& row) {
    components::listRender::EquipRowParts::background(cell);
    const auto* list = dynamic_cast<const kit::ListBase*>(cell.owner());
    // The gem picture uses the pool of the list that owns the cell, or -1 when the owner is not
    // such a list.
    const int pool = list ? list->poolId() : -1;
    cell.add(std::make_unique<GemStoneCell>(row.itemid, pool, row.itemid == StoneSlotRow::LOCKED), kit::centreLeft(10));
    const kit::Builder icons = cell.build().withAtlas(GameUI::atlas_icon());
    if (row.itemid == StoneSlotRow::OPEN) {
        // The highest gem level offered follows from the strengthening level of the piece, not
        // from the slot.
        const int most = GemStoneDataManger::getStoneMaxLevelByQhLevle(row.qianhuaLevel);
        cell.text(std::string(FREE_LINE) + "\n最高可镶嵌" + std::to_string(most) + "级宝石", {115, 25, 300, 70},
                  components::listRender::EquipRowParts::line());
        // The values are captured by copy because the row is a reference that may be gone by the
        // time the button is tapped.
        cell.button(redButton("btn_qianru"), kit::centreRight(-20),
                    [level = row.qianhuaLevel, uid = row.uid, index = row.index] {
                        components::KLPopUpManager::addPopUp(
                            std::make_unique<GemstoneSelectPopWindow>(level, uid, index), true);
                    });
    } else if (row.itemid == StoneSlotRow::LOCKED) {
        // The level that opens a slot depends on its index alone.
        cell.text("装备强化达到" + std::to_string(GemStoneDataManger::slotOpenLevel(row.index)) + "级开启",
                  {115, 40, 400, 30}, components::listRender::EquipRowParts::line());
    } else {
        // The table may have no entry for the id. The name is then empty and the attribute 0,
        // while the level is still worked out from the id.
        const auto info = GemStoneDataManger::stoneInfo(row.itemid);
        kit::TextStyle name = kit::styles::rowTitle();
        name.markup = false;
        cell.text(info ? info->name : std::string(), {115, 12, 300, 30}, name);
        iconLabel(icons, "level", std::to_string(GemStoneDataManger::levelOf(row.itemid)), kit::at(115, 55), 100);
        iconLabel(icons, GemStoneDataManger::getAttrType(row.itemid), std::to_string(info ? info->attrValue : 0),
                  kit::at(225, 55));
        cell.button(redButton("btn_chaichu"), kit::centreRight(-20),
                    [uid = row.uid, index = row.index] { unlay(uid, index); });
    }
}

}  // namespace client::ui::displays::baoshi
