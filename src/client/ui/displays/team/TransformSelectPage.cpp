/*
 * Lists crew members from the player's bag and lets the player tick at most one as the donor of a
 * transfer. The bag record arrives through setData, either from initUI when the data centre
 * already holds one or later as an update, and listBag turns it into rows. The tick is kept as a
 * row index, which the cell filler compares with its own row, so a change of tick means setting
 * the rows again. OK writes the ticked member's role_id to the shared crew data and then swaps to
 * the transfer page.
 */
#include "client/ui/displays/team/TransformSelectPage.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/listRender/SelectRoleListRender.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/pop/RankPopWindow.h"
#include "client/ui/displays/team/LineUpWindows.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::team {

namespace {

using game::dataCenter::ClientDataType;
using kit::Builder;

constexpr float ROW_HEIGHT = 112;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

// The pressed picture is found by name: "btn_ok" pairs with "btn_ok_down", so both must be in the
// icon atlas.
kit::Look iconLook(const std::string& face) {
    kit::Look look = kit::looks::skinned(face, face + "_down");
    look.skins = GameUI::atlas_icon3();
    return look;
}

}  // namespace

TransformSelectPage::TransformSelectPage() : UIWindow(1) {
    // The list is only built in initUI, so the callback looks it up at each run and does nothing
    // while there is none.
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] {
        if (auto* rows = _list.get()) rows->flatten();
    });
    // Each visit asks for the crew bag afresh.
    if (auto& crew = dataCentre().roleData) crew->requestOpenBag();
}

TransformSelectPage::~TransformSelectPage() = default;

void TransformSelectPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void TransformSelectPage::initUI() {
    UIWindow::initUI();
    const Builder stage(*this, GameUI::atlas_icon3(), _subscriptions);
    const Builder page = kit::titledPage(stage, "txt_selecttrans", 640).content;
    auto buttons = page.row(kit::at(20, 0), 20);
    buttons.button(iconLook("btn_sort"), [this] { onSort(); });
    buttons.button(iconLook("btn_filter"),
                   [] { components::KLPopUpManager::addPopUp(std::make_unique<pop::RankPopWindow>(0)); });
    _ok = &page.button(iconLook("btn_ok"), kit::topRight(-20, 0), [this] { onOk(); });
    _prompt = &page.text(PROMPT, {0, 300, page.width(), 80}, kit::styles::windowCentred());
    _prompt->setVisible(false);
    _list = &page.list<data::crew::PickerRow>(
        page.fill({.top = 70, .right = 30, .bottom = 10, .left = 30}), {.rowHeight = ROW_HEIGHT, .gap = 4},
        [this](kit::Cell& cell, const data::crew::PickerRow& row) {
            // The handlers run on later taps, so they capture the index and the row's content by
            // value, not the references passed to this filler.
            const int index = cell.row();
            components::listRender::SelectRoleListRender::fill(cell, row, _selected && *_selected == index, "",
                                                               {.toggle = [this, index] { toggle(index); },
                                                                .head =
                                                                    [this, content = row.content] {
                                                                        if (auto* list = _list.get())
                                                                            list->stopScrolling();
                                                                        if (content) openRoleInfoPanel(*content);
                                                                    }});
        });
    if (auto bag = dataCentre().get(ClientDataType::ROLE_BAG_DATA)) setData({}, bag);
}

void TransformSelectPage::setData(kit::From<ClientDataType::ROLE_BAG_DATA>, const BagRecord& bag) {
    // The record is kept even when there is no list yet; listBag, also called on each sort, reads
    // it from here.
    _data = bag;
    if (_list.get() == nullptr) return;
    listBag();
}

void TransformSelectPage::listBag() {
    auto& crew = dataCentre().roleData;
    if (!_data || !crew) return;
    // The target, line-up and bench members and members at level 1 are never offered.
    auto rows = crew->getRoleNotInTeamData(_data.get(), GameUI::atlas_icon3(), _pool.id(), true, _isOrder, 1, true);
    // An index means nothing once the rows are rebuilt, so a new bag or a sort drops the tick.
    // This comes before setRows because the cell filler reads _selected.
    _selected.reset();
    if (auto* prompt = _prompt.get()) prompt->setVisible(rows.empty());
    if (auto* list = _list.get()) list->setRows(std::move(rows));
}

void TransformSelectPage::toggle(int row) {
    if (row < 0 || row >= static_cast<int>(rows().size())) return;
    // With row 1 ticked, a tap on row 3 moves the tick to 3, and a second tap on 3 clears it.
    if (_selected && *_selected == row)
        _selected.reset();
    else
        _selected = row;
    if (auto* list = _list.get()) list->setRows(list->rows());
}

void TransformSelectPage::onSort() {
    _isOrder = !_isOrder;
    listBag();
}

void TransformSelectPage::onOk() {
    auto& crew = dataCentre().roleData;
    // The index is checked against the current rows before use; 0 stands for no donor. The choice
    // is stored before the page swap, so the next page can read it.
    if (crew)
        crew->roleTransFrom =
            _selected && *_selected < int(rows().size()) ? rows()[std::size_t(*_selected)].role_id : 0;
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::DISCIPLE_TRANFORM_PAGE);
}

const std::vector<data::crew::PickerRow>& TransformSelectPage::rows() const {
    // The static empty vector gives callers a valid reference when there is no list.
    static const std::vector<data::crew::PickerRow> none;
    return _list ? _list->rows() : none;
}

bool TransformSelectPage::promptShown() const { return _prompt && _prompt->visible(); }

void TransformSelectPage::dispose() {
    if (disposed()) return;
    _pool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::team
