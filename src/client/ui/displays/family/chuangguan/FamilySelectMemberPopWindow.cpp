/*
 * Lists the guild's members with one check mark per row and asks for war chests to be given to the
 * picked one. configUI builds the list and the buttons, tapMark moves _selected and has the rows
 * redrawn, and onOk reads the selection when the window is confirmed. The number of chests does
 * not pass through this class: onOk takes it from fenpeiNum in FamilyDataManager, so it has to be
 * above 0 there before OK is tapped.
 */
#include "client/ui/displays/family/chuangguan/FamilySelectMemberPopWindow.h"

#include <string>
#include <utility>

#include "client/FontSize.h"
#include "client/Lang.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/BanghuiMemberList.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/family/chuangguan/FamilyFenPeiPop.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"

namespace client::ui::displays::family::chuangguan {

namespace {

croe::GameHandle& game() { return croe::GameHandle::getInstance(); }

kit::TextStyle plain(kit::TextStyle style, int size) {
    style.markup = false;
    style.wordWrap = false;
    style.size = float(size);
    return style;
}

kit::Look popupLook(const char* caption) {
    kit::Look look = kit::looks::skinned("btn_upSkin2", "btn_upSkin2_down", caption);
    look.skins = GameUI::atlas_popupwindow();
    look.icons = GameUI::atlas_popupwindow();
    return look;
}

}  // namespace

FamilySelectMemberPopWindow::FamilySelectMemberPopWindow(
    std::shared_ptr<const net::data::banghui::BanghuiMemberList> members)
    : KLPopupWindow(true), _members(std::move(members)) {
    setDesignHeight(HEIGHT);
    addAtlas(ATLAS);
}

FamilySelectMemberPopWindow::~FamilySelectMemberPopWindow() = default;

void FamilySelectMemberPopWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder window(*this, getAtlas(ATLAS), _subscriptions, windowBox());
    const kit::Box inner = panelBox();
    // The list sits 10 inside the panel box on each side, so 20 comes off both its width and its
    // height.
    _list = &window.list<Row>(kit::Box{inner.x + 10, inner.y + 10, inner.width - 20, inner.height - 20},
                              {.rowHeight = ROW_HEIGHT, .gap = 5},
                              [this](kit::Cell& cell, const Row& row) { FamilySelectMemberRender(cell, row); });
    // The rows are made after the list because getMemberInfo needs the list's pool id.
    _list->setRows(data::FamilyDataManager::getMemberInfo(_members.get(), _list->poolId()));
    auto buttons = window.row(kit::bottomCentre(0, -14), 60);
    buttons.button(popupLook("text_close"), [this] { closeWindow(); });
    _ok = &buttons.button(popupLook("text_ok"), [this] { onOk(); });
}

// Draws a row from its record and _selected alone. No row keeps a marked state of its own, so a
// refill is enough to move the mark.
void FamilySelectMemberPopWindow::FamilySelectMemberRender(kit::Cell& cell, const Row& row) {
    cell.build().skin(kit::picture("diwen"), cell.build().box(kit::area()));
    cell.text(row.name, kit::area(360, 44).left(30).top(22), plain(kit::styles::rowTitle(), FontSize::H2()));
    const kit::TextStyle line = plain(kit::styles::rowText(), FontSize::NORMAL());
    cell.text(LEVEL + std::to_string(row.level), kit::area(200, 34).left(30).top(84), line);
    cell.text(CONTRIBUTION + std::to_string(row.total_contrib), kit::area(220, 34).left(230).top(84), line);
    const int index = cell.row();
    const bool marked = index == _selected;
    // Only the check mark takes a tap.
    if (auto* mark = cell.build()
                         .withAtlas(GameUI::atlas_icon())
                         .image(marked ? "radio_big_selected" : "radio_big", kit::centreRight(-30))) {
        mark->setName(MARK);
        cell.onTapOn(*mark, [this, index] { tapMark(index); });
    }
}

// Row numbers outside the list are ignored. With row 2 selected, a tap on 2 sets _selected to -1
// and opens nothing, while a tap on 4 sets it to 4 and opens the count window. _selected has to
// change before refill, since the redrawn rows compare themselves with it.
void FamilySelectMemberPopWindow::tapMark(int row) {
    auto* list = _list.get();
    if (!list || row < 0 || row >= int(list->size())) return;
    const bool selecting = row != _selected;
    _selected = selecting ? row : -1;
    list->refill();
    if (selecting) components::KLPopUpManager::addPopUp(std::make_unique<FamilyFenPeiPop>());
}

// The range check covers both "nothing picked" (-1) and an index past the current rows. A count of
// 0 or less brings a notice in place of the request.
void FamilySelectMemberPopWindow::onOk() {
    const auto* list = _list.get();
    if (list && _selected >= 0 && _selected < int(list->size())) {
        const Row& row = list->rows()[std::size_t(_selected)];
        auto& guilds = game().data().manager<data::FamilyDataManager>();
        if (guilds.fenpeiNum <= 0)
            game().addSystemNotice(std::string(Lang::FAMILY_FENPEI_ERR));
        else
            guilds.requestDistributeWarPrize(row.server_id, row.player_id, guilds.fenpeiNum);
    }
    // Reached on each path, so the window also closes when no member is picked or the count is
    // refused.
    closeWindow();
}

}  // namespace client::ui::displays::family::chuangguan
