/*
 * Lets the player reorder a private copy of the line-up and sends it when it differs from the
 * stored one. The constructor copies the members into _rows, taps and change buttons alter _rows
 * and _selected, and redraw hands the rows to the list again. OK compares the role ids with the
 * stored team before it sends a request; until then the swaps touch nothing outside the page.
 */
#include "client/ui/displays/team/BuZhenPage.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/List.h"

namespace client::ui::displays::team {

namespace {

using game::dataCenter::ClientDataType;
using kit::Builder;
using net::data::EcmaConvert;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

// Gives the role ids in the order of the stored members, or an empty list when no team is stored.
std::vector<int> storedOrder() {
    std::vector<int> ids;
    if (const auto team = dataCentre().get(ClientDataType::TEAM_RES))
        for (const auto& member : team->team.members) ids.push_back(member.role.role_id);
    return ids;
}

kit::TextStyle nameStyle() {
    kit::TextStyle style = kit::styles::rowTitle();
    style.markup = false;
    return style;
}

}  // namespace

BuZhenPage::BuZhenPage() : components::KLPopupWindow(true, false) {
    addAtlas(ATLAS);
    // The pool is made before the rows because each entry carries its id. The callback checks for
    // the list, which does not exist until configUI has run.
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] {
        if (auto* rows = _list.get()) rows->flatten();
    });
    const auto team = dataCentre().get(ClientDataType::TEAM_RES);
    // Without a stored team the page simply has no rows.
    if (!team) return;
    const auto& crew = dataCentre().roleData;
    int index = 0;
    for (const auto& member : team->team.members) {
        // A role that has no row in the crew data still gets its entry, with an empty name and
        // quality 0, so the order sent on OK leaves no member out.
        const auto* row = crew ? crew->roleRow(member.role.role_id) : nullptr;
        BuZhenEntry entry;
        entry.role_id = member.role.role_id;
        entry.level = member.role.level;
        if (row && row->name) entry.name = *row->name;
        if (row) entry.apt = row->apt;
        // Numbers the members from 0 in stored order. The number travels with its entry through
        // later swaps, so it keeps telling the opening position.
        entry.index = index++;
        entry.poolid = _pool.id();
        _rows.push_back(std::move(entry));
    }
}

BuZhenPage::~BuZhenPage() = default;

void BuZhenPage::configUI() {
    const Builder window(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    // The rows one under the other from the top, the two buttons near the bottom.
    _list = &window.list<BuZhenEntry>(
        window.fill({.top = 80, .bottom = 140}), {.rowHeight = ROW_HEIGHT},
        [this](kit::Cell& cell, const BuZhenEntry& entry) {
            const int row = cell.row();
            const bool isSelected = _selected && *_selected == row;
            cell.nine(GameUI::atlas_icon2(), isSelected ? "listBg_none_down" : "listBg_none", {34, 34, 1, 1});
            cell.build().put(std::make_unique<components::RoleHeadCell>(entry.role_id, entry.poolid),
                             kit::centreLeft(10));
            cell.text(entry.name, {130, 15, 220, 34}, nameStyle());
            cell.text("品质", {130, 62, 60, 30}, nameStyle());
            kit::Builder(cell, GameUI::atlas_icon(), cell.build().subscriptions(), cell.build().box())
                .image("icon_apt_" + std::to_string(entry.apt), kit::at(190, 58));
            cell.build().put(kit::iconLabel({.width = 120,
                                             .icon = "icon_level",
                                             .atlas = GameUI::atlas_icon(),
                                             .text = std::to_string(entry.level)}),
                             kit::at(260, 62));
            // With row 1 of three selected, rows 0 and 2 get the button. With nothing selected no
            // row does.
            if (changeButtonShown(row)) {
                kit::Look look = kit::looks::skinned("btn_change", "btn_change_down");
                look.skins = getAtlas(ATLAS);
                // The row is captured by value, as the button has to act on the position this cell
                // was filled for.
                cell.button(look, kit::centreRight(-20), [this, row] { change(row); });
            }
            cell.onTap([this, row] { tapRow(row); });
        });
    // The button captions are the windows' own pictures.
    kit::Look cancel = kit::looks::yellowBig("text_close");
    kit::Look ok = kit::looks::redBig("text_ok");
    cancel.icons = ok.icons = _atlas;
    auto buttons = window.row(kit::bottomCentre(0, -50), 40);
    _cancelBtn = &buttons.button(cancel, [this] { closeWindow(); });
    _okBtn = &buttons.button(ok, [this] { onOk(); });
    // The list was made without rows; this first redraw fills it.
    redraw();
}

void BuZhenPage::redraw() {
    // Needed after a mere change of selection too, because the selected skin and the change
    // buttons are decided while the cells are filled.
    if (auto* rows = _list.get()) rows->setRows(_rows);
}

// With nothing selected, a tap on row 1 selects it and a second tap on row 1 clears it. A tap on
// row 2 in between leaves the selection at row 1 and skips the redraw.
void BuZhenPage::tapRow(int row) {
    if (row < 0 || row >= static_cast<int>(_rows.size())) return;
    if (!_selected) {
        _selected = row;
    } else if (*_selected == row) {
        _selected.reset();
    } else {
        return;  // only the change button of this row acts
    }
    redraw();
}

// With rows A, B, C and row 0 selected, change(2) gives C, B, A. _selected needs no range check of
// its own: tapRow stores valid rows only, and _rows keeps its size after the constructor. Clearing
// the selection also takes the change buttons away until the next pick.
void BuZhenPage::change(int row) {
    if (!_selected || row < 0 || row >= static_cast<int>(_rows.size())) return;
    std::swap(_rows[std::size_t(*_selected)], _rows[std::size_t(row)]);
    _selected.reset();
    redraw();
}

std::optional<std::vector<int>> BuZhenPage::changedOrder() const {
    std::vector<int> ids;
    for (const auto& entry : _rows) ids.push_back(entry.role_id);
    // The comparison is with the line-up stored at this moment, not with the one the page opened
    // on. Swapping two rows and swapping them back therefore counts as no change.
    if (ids == storedOrder()) return std::nullopt;
    return ids;
}

components::KLButton* BuZhenPage::changeButton(int row) const {
    kit::Cell* cell = _list ? _list->cellAt(row) : nullptr;
    if (cell == nullptr) return nullptr;
    // The cell keeps no separate reference to its button, so its direct children are searched for
    // one.
    for (int i = 0; i < cell->numChildren(); ++i)
        if (auto* button = dynamic_cast<components::KLButton*>(cell->getChildAt(i))) return button;
    return nullptr;
}

// An unchanged order closes the window without a request. A changed one raises the loading display
// and is sent, and this method leaves the window open.
void BuZhenPage::onOk() {
    const auto order = changedOrder();
    if (!order) return closeWindow();
    components::Loading::showLoading();
    if (auto& team = dataCentre().teamData) team->requestRearrangeTeam(*order);
}

}  // namespace client::ui::displays::team
