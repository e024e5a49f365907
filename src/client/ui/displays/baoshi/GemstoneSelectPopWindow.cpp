/*
 * Lists the gems held and sends the chosen one to be inlaid. configUI fills the list once from the
 * last stored bag, a tap goes through toggle, which changes _selected and refills the list to
 * redraw the marks, and both buttons end in onTrigger. The piece's uid and the slot position are
 * only carried along for the request.
 */
#include "client/ui/displays/baoshi/GemstoneSelectPopWindow.h"

#include <memory>
#include <utility>

#include "client/ui/data/EquipDataManager.h"
#include "engine/display/Image.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/equip/StoneBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/displays/baoshi/GemStoneCell.h"
#include "client/ui/displays/baoshi/GemStoneDataManger.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/ListLook.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::baoshi {

namespace {

using components::listRender::EquipRowParts::iconLabel;
using kit::Builder;

}  // namespace

// The strengthening level is fixed at construction, and onTrigger compares the gem's requirement
// with this value.
GemstoneSelectPopWindow::GemstoneSelectPopWindow(int qianhuaLevel, std::string uid, int pos)
    : components::KLPopupWindow(true, false), _qianhuaLevel(qianhuaLevel), _uid(std::move(uid)), _pos(pos) {}

GemstoneSelectPopWindow::~GemstoneSelectPopWindow() = default;

// The window names no atlas of its own: it builds at once.
void GemstoneSelectPopWindow::configUI() {
    setTitle(TITLE);
    const Builder window(*this, _atlas, _subscriptions, windowBox());
    // The list starts at 80 and leaves 120 free below it for the buttons: in a window 820 high it
    // is 620 high and ends at 700.
    auto& list = window.list<StoneRow>(
        {35, 80, window.width() - 70, window.height() - 200}, {.rowHeight = 112, .gap = 2},
        [this](kit::Cell& cell, const StoneRow& row) {
            components::listRender::EquipRowParts::background(cell);
            const auto info = GemStoneDataManger::stoneInfo(row.itemid);
            // Such a row gets no tap handler, so a gem without info cannot be chosen.
            if (!info) return;
            const auto* owner = dynamic_cast<const kit::ListBase*>(cell.owner());
            cell.add(std::make_unique<GemStoneCell>(row.itemid, owner ? owner->poolId() : -1, false),
                     kit::centreLeft(10));
            kit::TextStyle name = kit::styles::rowTitle();
            name.markup = false;
            cell.text(info->name, {115, 8, 300, 30}, name);
            const Builder icons = cell.build().withAtlas(GameUI::atlas_icon());
            iconLabel(icons, "level", std::to_string(row.lv), kit::at(115, 42), 100);
            iconLabel(icons, GemStoneDataManger::getAttrType(row.itemid), std::to_string(info->attrValue),
                      kit::at(225, 42));
            cell.text("数量：" + std::to_string(row.quantity), {115, 76, 200, 28},
                      components::listRender::EquipRowParts::line());
            // The mark is decided while the row is filled, so a change of _selected shows only
            // after a refill.
            components::listRender::EquipRowParts::mark(cell, cell.row() == _selected, kit::centreRight(-30));
            // The row number is copied at fill time, so the handler keeps the row this cell showed
            // then.
            cell.onTap([this, index = cell.row()] { toggle(index); });
        });
    const auto bag = croe::GameHandle::getInstance().data().get(game::dataCenter::ClientDataType::BAOSHI_OPEN_RES);
    list.setRows(GemStoneDataManger::getStoneInfo(bag.get(), list.poolId()));
    _list = &list;
    auto buttons = window.row(kit::bottomCentre(0, -40), 60);
    kit::Look close = kit::looks::yellowBig("text_close");
    close.icons = GameUI::atlas_popupwindow();
    _close = &buttons.button(close, [this] { onTrigger(false); });
    kit::Look ok = kit::looks::redBig("text_ok");
    ok.icons = GameUI::atlas_popupwindow();
    _ok = &buttons.button(ok, [this] { onTrigger(true); });
}

// At most one row is chosen, and -1 means none: tapping row 2 and then row 4 leaves 4, and tapping
// 4 again gives -1.
void GemstoneSelectPopWindow::toggle(int row) {
    _selected = _selected == row ? -1 : row;
    if (auto* list = _list.get()) list->refill();
}

void GemstoneSelectPopWindow::onTrigger(bool ok) {
    const auto* list = _list.get();
    // OK with nothing chosen skips the request and closes the window, just as the close button
    // does.
    if (ok && list && _selected >= 0 && _selected < static_cast<int>(list->size())) {
        const int gem = list->rows()[static_cast<std::size_t>(_selected)].itemid;
        // If the gem's level needs 30 and the piece is at 20, the notice appears and the window
        // stays open with the choice kept, so the player can pick a lower gem. A piece at exactly
        // 30 passes.
        if (_qianhuaLevel < GemStoneDataManger::levelRequirement(GemStoneDataManger::levelOf(gem))) {
            croe::GameHandle::getInstance().addSystemNotice(LEVEL_NOTICE);
            return;
        }
        if (auto& equip = croe::GameHandle::getInstance().data().equipData) equip->requestInlayStone(gem, _uid, _pos);
    }
    // Closes right after sending, without waiting for the reply.
    closeWindow();
}

}  // namespace client::ui::displays::baoshi
