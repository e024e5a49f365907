#include "client/ui/components/listRender/FenJieListRender.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "engine/display/Image.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/EquipRow.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/ListBase.h"

namespace client::ui::components::listRender {

namespace {

std::vector<std::string>& picks() { return croe::GameHandle::getInstance().data().equipData->equipFenJieIds; }

bool picked(const std::string& uid) { return std::ranges::find(picks(), uid) != picks().end(); }

void setPicked(const std::string& uid, bool on) {
    auto& ids = picks();
    if (on && !picked(uid)) ids.push_back(uid);
    if (!on) std::erase(ids, uid);
}

}  // namespace

void FenJieListRender::fill(kit::Cell& cell, const data::EquipRow& row) {
    EquipRowParts::background(cell);
    auto& icon = cell.itemIcon(row.equip_id, kit::centreLeft(10));
    cell.onTapOn(icon, [content = row.content] { EquipRowParts::openItemPopup(content, 1, 4); });
    EquipRowParts::details(cell, row);
    EquipRowParts::wearer(cell, row);
    if (row.itemSelected) setPicked(row.uid, true);
    if (auto* tick = EquipRowParts::mark(cell, picked(row.uid), kit::centreRight(-30)))
        cell.onTapOn(*tick, [&cell, uid = row.uid] {
            setPicked(uid, !picked(uid));
            cell.refill();
        });
}

}  // namespace client::ui::components::listRender
