/*
 * Fills an equipment row for the strengthen, refine and reforge tabs: the shared header first,
 * then the buttons chosen by row.index. A tap goes through one local helper that stores the row in
 * the equipment data manager, runs the tab's preparation and swaps the page. The manager is thus
 * the state shared between this list and the page that opens.
 */
#include "client/ui/components/listRender/EquipListRender.h"

#include <memory>
#include <string>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/EquipRow.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/ListBase.h"
#include "client/ui/kit/Look.h"

namespace client::ui::components::listRender {

namespace {

using data::EquipDataManager;
using data::EquipRow;
using data::KLUiType;

// Precondition: equipData is already set, as the pointer is dereferenced directly.
EquipDataManager& manager() { return *croe::GameHandle::getInstance().data().equipData; }

// The operation button of a tab: the row becomes the piece worked on, the view model of the
// operation is made, and its page opens.
void operate(const EquipRow& row, void (EquipDataManager::*prepare)(), const char* page) {
    EquipDataManager& equip = manager();
    equip.equipOperateFromPage = KLUiType::EQUIP_PAGE;
    // The selection is a copy, independent of the list's own row. It is stored before prepare and
    // the page swap, so both find it in place.
    equip.selectEquip = std::make_shared<EquipRow>(row);
    // Strengthening passes null here and goes straight to its page.
    if (prepare) (equip.*prepare)();
    if (GameUI* ui = GameUI::current()) ui->swapPage(page);
}

}  // namespace

void EquipListRender::fill(kit::Cell& cell, const EquipRow& row) {
    EquipRowParts::header(cell, row);

    const kit::Place corner = kit::bottomRight(-10, -10);
    // An index outside the three tabs leaves the row with its header and no button.
    switch (row.index) {
        case EquipDataManager::TAB_STRENGTHEN: {
            auto& strengthen = cell.button(kit::looks::red("qianghua"), corner,
                                           [row] { operate(row, nullptr, KLUiType::EQUIP_STRENGTH_PAGE); });
            // The strengthen button stays visible but disabled when the level check fails, whereas
            // an unavailable refine button is not added at all.
            strengthen.setEnabled(EquipDataManager::canStrengthen(row.level, EquipRowParts::playerLevel()));
            if (EquipRowParts::gemsOn()) {
                // Placed relative to the strengthen button, which therefore has to be created
                // first.
                cell.button(kit::looks::red("btn_xiangqian_up"), kit::leftOf(strengthen, 10), [row] {
                    operate(row, &EquipDataManager::getEquipXiangQianInfo, KLUiType::GEMSTONE_XIANGQIAN);
                });
            }
            break;
        }
        case EquipDataManager::TAB_REFINE:
            // Both limits are inclusive: apt 2 at player level 18 gets the button, apt 3 or level
            // 17 does not.
            if (row.apt <= PINJIE && EquipRowParts::playerLevel() >= LEVEL)
                cell.button(kit::looks::red("btn_jinglian_click"), corner, [row] {
                    operate(row, &EquipDataManager::getJingLianEquipData, KLUiType::EQUIP_JINGLIAN_PAGE);
                });
            break;
        case EquipDataManager::TAB_REFORGE:
            cell.button(kit::looks::red("btn_duanzao_click"), corner,
                        [row] { operate(row, &EquipDataManager::getEquipChongZhuData, KLUiType::CHONGZHU_EQUIP); });
            break;
        default:
            break;
    }
}

}  // namespace client::ui::components::listRender
