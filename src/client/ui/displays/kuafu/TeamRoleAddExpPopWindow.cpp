/*
 * Lets the player pick one crew member and runs the action of the window's mode on him. configUI
 * lays out the list and buttons, and buildRows fills the list, trying again while the crew bag is
 * absent. A cell's check calls select, which keeps the picked row's index in _selected and
 * redraws; onOk hands that row to runAction and closes the window. Since _selected is an index and
 * not a member's id, it holds only for the rows now in the list.
 */
#include "client/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"

#include <algorithm>

#include "client/common/dat/rows/BiguanRow.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/RoleBiguanRes.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/crew/FishingPick.h"
#include "client/ui/displays/kuafu/TeamRoleAddListRender.h"
#include "client/ui/displays/team/LineUpWindows.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/core/Trace.h"

namespace client::ui::displays::kuafu {

namespace {

using game::dataCenter::ClientDataType;
using kit::Builder;

constexpr float WINDOW_HEIGHT = 860;
constexpr float TIP_HEIGHT = 44;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

// Null when the sheet has no "info" row, so callers check it.
const common::dat::BiguanInfoRow* biguanInfo() { return common::dat::row(common::dat::BIGUAN_SHEET, "info"); }

// Leaves a line in the trace only; the player sees no notice when a pick finds no taker.
void notHandedOver(const char* mode, int roleId) {
    engine::core::Trace::write(std::string("pick-and-use: ") + mode + " pick " + std::to_string(roleId) +
                               " not handed over: the activities page is not on stage");
}

}  // namespace

TeamRoleAddExpPopWindow::TeamRoleAddExpPopWindow(int expCardId, bool iskaorou, bool isXiuLian)
    : components::KLPopupWindow(true, false),
      _expCardId(expCardId),
      _iskaorou(iskaorou),
      _isXiuLian(isXiuLian),
      _pool(common::image::ResTexturePool::getInstance().addOnePool([this] {
          // The pool is made in the constructor, before configUI creates the list, so the callback
          // has to cope with an empty reference.
          if (auto* rows = _list.get()) rows->flatten();
      })) {
    setDesignHeight(WINDOW_HEIGHT);
}

TeamRoleAddExpPopWindow::~TeamRoleAddExpPopWindow() = default;

// Gives 0 when the table has no info row; cultivationTokenName then looks up item 0 and falls back
// to an empty name if there is no such item.
long long TeamRoleAddExpPopWindow::cultivationToken() {
    const auto* info = biguanInfo();
    return info ? info->reqItemId : 0;
}

std::string TeamRoleAddExpPopWindow::cultivationTokenName() {
    const auto* row = common::dat::itemRow(cultivationToken());
    return row ? row->infoOrRowName() : std::string();
}

int TeamRoleAddExpPopWindow::cultivationCost(int biguanLevel) {
    const auto* cost = common::dat::row(common::dat::BIGUAN_COST_SHEET, "cost");
    // The cost is filed under the level to be reached: a member at level 3 pays the entry for 4.
    // At level 9 the cap holds the key at 9 instead of asking for 10. A missing row or entry costs
    // 1, so a gap in the table never makes cultivation free.
    return cost ? cost->of(std::min(biguanLevel + 1, CULTIVATION_CAP)).value_or(1) : 1;
}

void TeamRoleAddExpPopWindow::configUI() {
    setTitle(_iskaorou || _isXiuLian ? "选择船员" : "选择使用船员");
    const Builder window(*this, GameUI::atlas_icon2(), _subscriptions, contentBox());
    float top = 80;
    if (_isXiuLian) {
        window.skin({.atlas = GameUI::atlas_icon2(), .region = "tipSkin"}, {0, top, window.width(), TIP_HEIGHT});
        kit::TextStyle tip = kit::styles::onDark();
        tip.markup = false;
        window.text(CULTIVATION_TIP, {0, top + 6, window.width(), TIP_HEIGHT - 12}, tip);
        // With the tip the list starts at 80 + 44 + 6 = 130, otherwise at 80.
        top += TIP_HEIGHT + 6;
    }
    _list = &window.list<data::crew::CrewRow>(
        window.fill({.top = top, .bottom = 130}), {.rowHeight = TeamRoleAddListRender::HEIGHT, .gap = 10},
        [this](kit::Cell& cell, const data::crew::CrewRow& row) {
            const int index = cell.row();
            // The check mark is worked out while the cell is filled, which is why a change of
            // _selected needs a redraw to show.
            TeamRoleAddListRender::fill(cell, row, _selected && *_selected == index,
                                        {.head =
                                             [this, content = row.content] {
                                                 // Ends a scroll still under way before the member's
                                                 // panel opens over the list.
                                                 if (auto* rows = _list.get()) rows->stopScrolling();
                                                 if (content) team::openRoleInfoPanel(*content);
                                             },
                                         .check = [this, index] { select(index); }});
        });
    auto buttons = window.row(kit::bottomCentre(0, -50), 60);
    // The captions are pictures of the pop-up atlas.
    kit::Look close = kit::looks::yellowBig("text_close");
    kit::Look ok = kit::looks::redBig("text_ok");
    // Set before the buttons are made, since they are built from these looks.
    close.icons = ok.icons = _atlas;
    _close = &buttons.button(close, [this] { closeWindow(); });
    _ok = &buttons.button(ok, [this] { onOk(); });
    if (dataCentre().get(ClientDataType::ROLE_BAG_DATA)) return buildRows();
    // Asks for the bag once; buildRows below then finds it missing and starts the wait.
    if (auto& crew = dataCentre().roleData) crew->requestOpenBag();
    buildRows();
}

void TeamRoleAddExpPopWindow::buildRows() {
    auto& crew = dataCentre().roleData;
    const auto bag = dataCentre().get(ClientDataType::ROLE_BAG_DATA);
    // Without the crew manager there is nothing to turn the bag into rows, so the list stays empty
    // and no retry starts.
    if (!crew) return;
    if (!bag) {
        // The crew bag is on its way: look again until it has come, however slow the reply.
        _retry.start(*this, RETRY_MS, [this] { buildRows(); });
        return;
    }
    // An index kept from earlier rows could point at another member in the new ones.
    _selected.reset();
    if (auto* rows = _list.get())
        rows->setRows(crew->getRolesInBag(bag.get(), GameUI::atlas_icon3(), _pool.id(), _iskaorou, _isXiuLian));
}

const std::vector<data::crew::CrewRow>& TeamRoleAddExpPopWindow::rows() const {
    // Static, so the reference returned before the list exists stays valid for the caller.
    static const std::vector<data::crew::CrewRow> none;
    return _list ? _list->rows() : none;
}

void TeamRoleAddExpPopWindow::redraw() {
    // Sets the same rows once more so that the cells are filled again against the present
    // _selected.
    if (auto* rows = _list.get()) rows->setRows(rows->rows());
}

void TeamRoleAddExpPopWindow::select(int row) {
    if (row < 0 || row >= static_cast<int>(rows().size())) return;
    // Pressing the picked row clears the pick, pressing another moves it: with 2 picked, 2 leaves
    // none and 5 leaves 5.
    if (_selected && *_selected == row)
        _selected.reset();
    else
        _selected = row;
    redraw();
}

void TeamRoleAddExpPopWindow::onOk() {
    if (_selected && *_selected < static_cast<int>(rows().size())) runAction(rows()[std::size_t(*_selected)]);
    // Closing comes last because runAction works on a reference into the list's rows. The window
    // closes even when the action was refused with a notice.
    closeWindow();
}

void TeamRoleAddExpPopWindow::runAction(const data::crew::CrewRow& row) {
    auto& hub = croe::GameHandle::getInstance();
    // Cultivation is tested first, so it wins if both flags are set; the experience card is what
    // remains when neither is.
    if (_isXiuLian) {
        if (atCultivationCap(row.biguan_level)) return hub.addSystemNotice(AT_CAP);
        const int cost = cultivationCost(row.biguan_level);
        // An empty sheet or absent bag data counts as owning none, which against the fallback cost
        // of 1 ends in the notice below.
        const int owned = !common::dat::sheet(common::dat::BIGUAN_SHEET).empty() && dataCentre().bagData
                              ? dataCentre().bagData->getItemCount(int(cultivationToken()))
                              : 0;
        if (owned < cost) {
            return hub.addSystemNotice("此船员修炼所需的" + cultivationTokenName() + "不足" + std::to_string(cost) +
                                       "个");
        }
        auto pick = std::make_shared<net::data::player::RoleBiguanRes>();
        pick->roleId = row.role_id;
        pick->delay = 1;
        const auto give = dataCentre().hooks.xiulianSelectRole.get();
        // A missing hook and one that returns false are treated alike: the pick is dropped and
        // traced.
        if (!give || !give(std::move(pick))) notHandedOver("cultivation", row.role_id);
        return;
    }
    if (_iskaorou) {
        // The fishing cap is the fishing cell's to check: a member at it is handed over too.
        const data::crew::FishingPick pick{row.role_id, row.potentialOfTea, row.totalPotentialOfTea};
        const auto give = dataCentre().hooks.kaorouDianCan.get();
        if (!give || !give(pick)) notHandedOver("fishing", row.role_id);
        return;
    }
    if (auto& bag = dataCentre().bagData) bag->requestUseExpCard(_expCardId, row.role_id);
}

void TeamRoleAddExpPopWindow::dispose() {
    // A second call returns here, so the clean-up runs once.
    if (disposed()) return;
    // The timer goes first, as its callback would call buildRows on a window being taken down.
    _retry.cancel();
    _pool.reset();
    components::KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::kuafu
