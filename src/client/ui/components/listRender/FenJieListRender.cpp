/*
 * Fills a row of the decompose tab and keeps two records of its tick in step: the flag on the row
 * and the list of picked uids held by the equipment data manager. A tap on the box goes through
 * setSelected, which writes both, and then refills the cell. Filling a ticked row also adds its
 * uid to the picks.
 */
#include "client/ui/components/listRender/FenJieListRender.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "engine/display/Image.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/EquipRow.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/ListBase.h"

namespace client::ui::components::listRender {

namespace {

std::vector<std::string>& picks() { return croe::GameHandle::getInstance().data().equipData->equipFenJieIds; }

// A linear search by uid, run on the manager's current list.
bool picked(const std::string& uid) { return std::ranges::find(picks(), uid) != picks().end(); }

void setPicked(const std::string& uid, bool on) {
    auto& ids = picks();
    // The check keeps a uid from being added twice, since a ticked row comes through here on every
    // fill.
    if (on && !picked(uid)) ids.push_back(uid);
    // Erasing a uid that is not in the list changes nothing.
    if (!on) std::erase(ids, uid);
}

}  // namespace

void FenJieListRender::setSelected(data::EquipRow& row, bool on) {
    row.itemSelected = on;
    setPicked(row.uid, on);
}

void FenJieListRender::fill(kit::Cell& cell, data::EquipRow& row) {
    EquipRowParts::header(cell, row);
    // Only a ticked row touches the picks here; an unticked one leaves them as they are.
    if (row.itemSelected) setPicked(row.uid, true);
    const kit::Builder icons = cell.build().withAtlas(GameUI::atlas_icon());
    if (auto* box = icons.image(row.itemSelected ? BOX_TICKED : BOX, kit::centreRight(-10)))
        // The cell's record keeps the list's rows alive while the handler can run.
        cell.onTapOn(*box, [&cell, &row, keep = cell.data()] {
            if (!keep) return;
            setSelected(row, !row.itemSelected);
            // The refill has to follow setSelected, because the box picture is chosen from the
            // row's flag.
            cell.refill();
        });
}

}  // namespace client::ui::components::listRender
