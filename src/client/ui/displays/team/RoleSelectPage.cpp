#include "client/ui/displays/team/RoleSelectPage.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/components/listRender/SelectRoleListRender.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/pop/RankPopWindow.h"
#include "client/ui/displays/team/LineUpWindows.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/List.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::team {

namespace {

using game::dataCenter::ClientDataType;
using kit::Builder;

constexpr float ROW_HEIGHT = 112;
constexpr float BUTTON_BAND = 90;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

kit::Look pageLook(const std::string& up, const Builder::Atlas& atlas) {
    kit::Look look = kit::looks::skinned(up, up + "_down");
    look.skins = atlas;
    return look;
}

// The row's state in its upper right corner.
std::string stateText(const data::crew::PickerRow& row) {
    auto& team = dataCentre().teamData;
    return team && team->isInSubTeam(row.role_id) ? "已入守护之阵" : "";
}

}  // namespace

RoleSelectPage::RoleSelectPage() : UIWindow(1) {
    addAtlas(ATLAS);
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] {
        if (auto* rows = _list.get()) rows->flatten();
    });
}

RoleSelectPage::~RoleSelectPage() = default;

void RoleSelectPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void RoleSelectPage::initUI() {
    UIWindow::initUI();
    // Everything stands below the shared top bar.
    const Builder stage(*this, getAtlas(ATLAS), _subscriptions);
    const Builder page = stage.within(stage.fill({.top = title::TitleInfoUI::HEIGHT}));
    page.image("txt_changeteamer", kit::at(20, 10));
    _ok = &page.button(pageLook("btn_ok", GameUI::atlas_icon3()), kit::topRight(-20, 10), [this] { onOk(); });
    auto buttons = page.row(kit::at(20, BUTTON_BAND), 20);
    _sort = &buttons.button(pageLook("btn_sort", GameUI::atlas_icon3()), [this] { onSort(); });
    _filter = &buttons.button(pageLook("btn_filter", GameUI::atlas_icon3()),
                              [] { components::KLPopUpManager::addPopUp(std::make_unique<pop::RankPopWindow>(0)); });
    kit::TextStyle prompt = kit::styles::windowCentred();
    _prompt = &page.text(NO_MEMBER, {0, 400, page.width(), 40}, prompt);
    _prompt->setVisible(false);
    _list = &page.list<data::crew::PickerRow>(
        page.fill({.top = BUTTON_BAND + 70, .right = 30, .bottom = 20, .left = 30}),
        {.rowHeight = ROW_HEIGHT, .gap = 4}, [this](kit::Cell& cell, const data::crew::PickerRow& row) {
            const int index = cell.row();
            components::listRender::SelectRoleListRender::fill(
                cell, row, _selected && *_selected == index, stateText(row),
                {.toggle = [this, index] { toggle(index); }, .head = {}});
        });
    if (auto bag = dataCentre().get(ClientDataType::ROLE_BAG_DATA)) {
        setData({}, bag);
    } else if (auto& crew = dataCentre().roleData) {
        crew->requestOpenBag();
    }
}

void RoleSelectPage::setData(kit::From<ClientDataType::ROLE_BAG_DATA>, const BagRecord& bag) {
    _data = bag;
    if (_list.get() == nullptr) return;
    listBag();
}

void RoleSelectPage::listBag() {
    auto& crew = dataCentre().roleData;
    auto& team = dataCentre().teamData;
    if (!_data || !crew) return;
    const bool bench = team && team->isSubTeam;
    auto rows =
        crew->getRoleNotInTeamData(_data.get(), GameUI::atlas_icon3(), _pool.id(), true, _isOrder, 0, false, !bench);
    _selected.reset();
    if (auto* prompt = _prompt.get()) prompt->setVisible(rows.empty());
    if (auto* list = _list.get()) list->setRows(std::move(rows));
}

void RoleSelectPage::redraw() {
    if (auto* list = _list.get()) list->setRows(list->rows());
}

void RoleSelectPage::toggle(int row) {
    if (row < 0 || row >= static_cast<int>(rows().size())) return;
    if (_selected && *_selected == row)
        _selected.reset();
    else
        _selected = row;
    redraw();
}

void RoleSelectPage::onSort() {
    _isOrder = !_isOrder;
    listBag();
}

void RoleSelectPage::onOk() {
    auto& team = dataCentre().teamData;
    if (_selected && *_selected < static_cast<int>(rows().size())) {
        const int roleId = rows()[std::size_t(*_selected)].role_id;
        if (team && team->isSubTeam) {
            if (auto* client = data::commandClient("bench placement"))
                client->modTeam().requestChangeFormation(team->subTeamPos, roleId);
        } else if (auto& crew = dataCentre().roleData) {
            crew->requestChangeRole(crew->selectRolePos, roleId);
        }
    }
    if (team) team->isSubTeam = false;
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::TEAM_PAGE);
}

const std::vector<data::crew::PickerRow>& RoleSelectPage::rows() const {
    static const std::vector<data::crew::PickerRow> none;
    return _list ? _list->rows() : none;
}

bool RoleSelectPage::promptShown() const { return _prompt && _prompt->visible(); }

void RoleSelectPage::dispose() {
    if (disposed()) return;
    // Bench mode lasts one visit, however the page is left.
    if (auto& team = dataCentre().teamData) team->isSubTeam = false;
    _pool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::team
