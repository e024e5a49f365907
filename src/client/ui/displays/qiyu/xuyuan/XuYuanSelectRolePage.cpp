/*
 * Lists the crew so that the player can choose the member to pray with. The bag record, either
 * already held or requested on opening, passes through setData to listBag, which marks each row as
 * selectable and as current before handing the rows to the list. Taps only change _selected, an
 * index into those rows; onOk turns it into a request and a change of the stored state, then
 * returns to the activity page. No selection means that the current member stays.
 */
#include "client/ui/displays/qiyu/xuyuan/XuYuanSelectRolePage.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/XuyuanData.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/listRender/SelectRoleListRender.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/team/LineUpWindows.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TitledBoard.h"

namespace client::ui::displays::qiyu::xuyuan {

namespace {

using game::dataCenter::ClientDataType;
using kit::Builder;

constexpr float ROW_HEIGHT = 112;
constexpr float ROW_GAP = 10;
constexpr float LIST_TOP = 20;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

// The button's skins come from atlas_icon3, set over those of the ready-made look.
kit::Look okLook() {
    kit::Look look = kit::looks::skinned("btn_ok", "btn_ok_down");
    look.skins = GameUI::atlas_icon3();
    return look;
}

}  // namespace

// The first match wins, so a member who cannot be prayed with shows that text even when he is in
// the team, and the team's text comes before the sub-team's.
std::string XuYuanSelectRolePage::stateText(const data::crew::WishRow& row, bool inSubTeam) {
    if (!row.enableXuYuan) return "无法祈祷";
    if (row.inTeam == 1) return "已出战";
    if (inSubTeam) return "已入守护之阵";
    return "";
}

XuYuanSelectRolePage::XuYuanSelectRolePage() : UIWindow(1) {
    // Obtained in the constructor so that its id is ready when listBag builds the rows. The list
    // may not exist yet when the callback runs.
    _pool = ::client::common::image::ResTexturePool::getInstance().addOnePool([this] {
        if (auto* rows = _list.get()) rows->flatten();
    });
}

XuYuanSelectRolePage::~XuYuanSelectRolePage() = default;

void XuYuanSelectRolePage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void XuYuanSelectRolePage::initUI() {
    UIWindow::initUI();
    const Builder page(*this, GameUI::atlas_icon3(), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    const Builder& content = kit::titledBoard(page, TITLE).content;
    _ok = &page.button(okLook(), kit::topRight(-20, 10), [this] { onOk(); });
    const kit::Box box = content.fill({.top = LIST_TOP, .right = 30, .bottom = 20, .left = 30});
    content.nine(GameUI::atlas_icon2(), "shadow", {20, 20, 1, 1},
                 {box.x - 10, box.y - 10, box.width + 20, box.height + 20});
    _list = &content.list<data::crew::WishRow>(
        box, {.rowHeight = ROW_HEIGHT, .gap = ROW_GAP},
        [this](kit::Cell& cell, const data::crew::WishRow& row) { fillRow(cell, row); });
    // This comes after the list is made, since setData lists nothing without one. A bag already
    // held takes the same path as one that arrives later.
    if (auto bag = dataCentre().get(ClientDataType::ROLE_BAG_DATA)) {
        setData({}, bag);
    } else if (auto& crew = dataCentre().roleData) {
        crew->requestOpenBag();
    }
}

void XuYuanSelectRolePage::fillRow(kit::Cell& cell, const data::crew::WishRow& row) {
    const int index = cell.row();
    const auto& team = dataCentre().teamData;
    // Without team data nobody counts as being in the sub-team.
    const bool inSubTeam = team && team->isInSubTeam(row.role_id);
    // The member prayed with shows his tick without being the selection; a member who cannot
    // be prayed with never shows one.
    const bool ticked = row.enableXuYuan && (_selected ? *_selected == index : row.selected);
    components::listRender::SelectRoleListRender::fill(
        cell, row, ticked, stateText(row, inSubTeam),
        {.toggle =
             [this, index, enabled = row.enableXuYuan] {
                 // The row's flag was copied into the handler, so a refused tap gives the notice
                 // and leaves the selection as it was.
                 if (!enabled) return croe::GameHandle::getInstance().addSystemNotice(NO_TARGET);
                 toggle(index);
             },
         .head =
             [this, content = row.content] {
                 // The list is brought to rest before the role's panel opens over it.
                 if (auto* list = _list.get()) list->stopScrolling();
                 if (content) team::openRoleInfoPanel(*content);
             }});
}

void XuYuanSelectRolePage::setData(kit::From<ClientDataType::ROLE_BAG_DATA>, const BagRecord& bag) {
    // Stored before the test, so the record is kept even when there is no list or the page is off
    // the stage.
    _data = bag;
    if (_list.get() == nullptr || !inStage()) return;
    listBag();
}

void XuYuanSelectRolePage::listBag() {
    auto& crew = dataCentre().roleData;
    if (!_data || !crew) return;
    auto rows = crew->getXuYuanRoleData(_data.get(), GameUI::atlas_icon3(), _pool.id());
    const auto state = dataCentre().get(ClientDataType::XU_YUAN_DATA);
    for (data::crew::WishRow& row : rows) {
        // The test for 0 keeps a state with no chosen member from marking a row.
        row.selected = state && state->soulId != 0 && row.role_id == state->soulId;
        // A member can be prayed with only if a target role is found for him, the same test that
        // XuYuanCell::onPray makes.
        row.enableXuYuan = data::QiYuDataManager::getTargeRoleId(row.role_id) != 0;
    }
    // The selection is a row index, which could point to another member in the new rows, so it is
    // dropped before they are set.
    _selected.reset();
    if (auto* list = _list.get()) list->setRows(std::move(rows));
}

void XuYuanSelectRolePage::toggle(int row) {
    // An index outside the rows changes nothing, and neither does a call made before the list
    // exists, when rows() is empty.
    if (row < 0 || row >= static_cast<int>(rows().size())) return;
    // Tapping the selected row clears it: with row 2 selected, a tap on 2 leaves no selection and
    // a tap on 4 selects 4. With none selected, the tick goes back to the member prayed with.
    if (_selected && *_selected == row)
        _selected.reset();
    else
        _selected = row;
    // The rows are unchanged; setting them again makes the list fill its cells anew with the new
    // ticks.
    if (auto* list = _list.get()) list->setRows(list->rows());
}

void XuYuanSelectRolePage::onOk() {
    // The index is checked against the rows again before it is used, and the row's flag is checked
    // again before the request.
    if (_selected && *_selected < static_cast<int>(rows().size())) {
        const data::crew::WishRow& chosen = rows()[static_cast<std::size_t>(*_selected)];
        if (chosen.enableXuYuan) {
            data::qiyuData().requestChangeRole(chosen.role_id);
            // The stored state is changed here as well as by the request, so the prayer page can
            // show the new member from it without waiting for an answer.
            if (const auto state = dataCentre().get(ClientDataType::XU_YUAN_DATA);
                state && state->soulId != chosen.role_id)
                state->soulId = chosen.role_id;
        }
    }
    // Runs in each case, so OK without a selection simply goes back.
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::QIYU_PAGE);
}

const std::vector<data::crew::WishRow>& XuYuanSelectRolePage::rows() const {
    // An empty list that lives on between calls, so the returned reference stays valid when there
    // is no list.
    static const std::vector<data::crew::WishRow> none;
    return _list ? _list->rows() : none;
}

void XuYuanSelectRolePage::dispose() {
    if (disposed()) return;
    // The pool is released before the base is taken down; the test above makes a second call do
    // nothing.
    _pool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::qiyu::xuyuan
