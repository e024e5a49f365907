/*
 * Fills a fragment row's cell from the row data: background, tappable icon, title, grade picture
 * and held count, then either a merge button or a line with the number still missing. The taps
 * lead to two local helpers, one opening an info popup for the finished piece, the other sending
 * the merge request. Nothing is kept between calls, so a change in the counts shows only when the
 * cell is filled again.
 */
#include "client/ui/components/listRender/EquipFragmentListRender.h"

#include <memory>
#include <string>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/data/EquipDataManager.h"
#include "engine/display/Image.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/net/data/equip/EquipData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/EquipIcon.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/data/EquipFragmentRow.h"
#include "client/ui/displays/equip/EquipInfoPanel.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/ListBase.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::components::listRender {

namespace {

void merge(int fragmentId) {
    Loading::showLoading();
    if (auto& equip = croe::GameHandle::getInstance().data().equipData) equip->requestMergeFragment(fragmentId);
}

void showPiece(int equipId) {
    // No owned piece stands behind a fragment row, so a temporary one is made with just the item
    // id and strength 1; its other fields keep their defaults.
    net::data::equip::EquipData piece;
    piece.itemid = equipId;
    piece.strength = 1;
    KLPopUpManager::addPopUp(std::make_unique<displays::equip::EquipInfoPanel>(piece, 3, "装备信息"), true);
}

}  // namespace

void EquipFragmentListRender::fill(kit::Cell& cell, const data::EquipFragmentRow& row) {
    EquipRowParts::background(cell);
    const auto* list = dynamic_cast<const kit::ListBase*>(cell.owner());
    // An owner that is not a ListBase makes the cast null, and the icon then gets pool id -1.
    auto& icon =
        cell.add(std::make_unique<EquipIcon>(row.equip_id, list ? list->poolId() : -1, true), kit::centreLeft(10));
    cell.onTapOn(icon, [id = row.equip_id] { showPiece(id); });
    kit::TextStyle name = kit::styles::rowTitle();
    name.markup = false;
    cell.text(row.name + " 碎片", {115, 8, 300, 30}, name);
    cell.build().withAtlas(GameUI::atlas_icon()).image("icon_apt_" + std::to_string(row.apt), 115, 42);
    cell.text("数量：" + std::to_string(row.count), {115, 76, 200, 28}, EquipRowParts::line());
    // Exactly 0 offers the merge; with leftCount 3 the row reads "再获得3个可合成" and has no button.
    if (row.leftCount == 0) {
        kit::Look look = kit::looks::red("hecheng");
        look.downIcon = "hechengdown";
        // Captures the id by value, because the tap comes after fill has returned and the row
        // reference may be gone.
        cell.button(look, kit::centreRight(-20), [id = row.id] { merge(id); });
    } else {
        kit::TextStyle state = EquipRowParts::line();
        state.hAlign = engine::display::TextField::HAlign::RIGHT;
        cell.text("再获得" + std::to_string(row.leftCount) + "个可合成", {cell.width() - 260, 40, 240, 30}, state);
    }
}

}  // namespace client::ui::components::listRender
