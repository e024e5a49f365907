/*
 * Shows the crew members that can fill one position, lets the player tick at most one and requests
 * the change. The position is copied from the shared team and crew data while the page is built,
 * and stays fixed for the visit. The bag record is taken at once if present, else requested and
 * received through setData; listBag turns it into rows. A tick is kept as a row index and drawn by
 * filling the rows again, so a new list always starts without one. Two tutorial hints, on the
 * first tick box and on the OK button, run through the same rows and selection.
 */
#include "client/ui/displays/team/RoleSelectPage.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/UiStage.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/components/listRender/SelectRoleListRender.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/bottom/BottomView.h"
#include "client/ui/displays/guide/GameGuide.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/pop/RankPopWindow.h"
#include "client/ui/displays/team/LineUpWindows.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/ui/kit/List.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::team {

namespace {

using game::dataCenter::ClientDataType;
using kit::Builder;

constexpr float ROW_HEIGHT = 112;
// The list's top in the panel, under the sort and filter buttons.
constexpr float LIST_TOP = 80;
// The pause between the tutorial's tick on the first row and the attempt to show the hint on the
// OK button.
constexpr double GUIDE_DELAY_SECONDS = 0.2;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

// The pressed picture is found by name: "btn_ok" goes with "btn_ok_down". Both come from the atlas
// passed in, not from the page's own.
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

// The pool's callback reaches the list through its reference and tests it, because the pool exists
// from construction on but the list only from initUI.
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
    // A set bench flag wins over the line-up position. The copy in _target is what onOk uses, so
    // clearing or changing the shared fields later does not redirect this visit.
    if (auto& team = dataCentre().teamData; team && team->isSubTeam)
        _target = {true, team->subTeamPos};
    else if (auto& crew = dataCentre().roleData)
        _target = {false, crew->selectRolePos};
    // The title panel stands on the page's board, below the shared top bar.
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    // The reference is bound directly to a member of the returned object; should that be a
    // temporary, C++ keeps it alive to the end of this method.
    const Builder& content = kit::titledBoard(page, TITLE).content;
    _ok = &page.button(pageLook("btn_ok", GameUI::atlas_icon3()), kit::topRight(-20, 10), [this] { onOk(); });
    auto buttons = content.row(kit::at(20, 0), 20);
    _sort = &buttons.button(pageLook("btn_sort", GameUI::atlas_icon3()), [this] { onSort(); });
    _filter = &buttons.button(pageLook("btn_filter", GameUI::atlas_icon3()),
                              [] { components::KLPopUpManager::addPopUp(std::make_unique<pop::RankPopWindow>(0)); });
    const kit::Box box = content.fill({.top = LIST_TOP, .right = 30, .bottom = 20, .left = 30});
    // The shadow reaches 10 units past the list on each side, hence 20 more in width and height.
    content.nine(GameUI::atlas_icon2(), "shadow", {20, 20, 1, 1},
                 {box.x - 10, box.y - 10, box.width + 20, box.height + 20});
    _prompt = &content.text(NO_MEMBER, {0, box.y + 200, content.width(), 40}, kit::styles::onDark());
    // Hidden until listBag has seen an empty result, so that waiting for the bag does not look
    // like having no members.
    _prompt->setVisible(false);
    _list = &content.list<data::crew::PickerRow>(
        box, {.rowHeight = ROW_HEIGHT, .gap = 4},
        [this](kit::Cell& cell, const data::crew::PickerRow& row) { fillRow(cell, row); });
    // Comes after the list is built, because setData only stores the record while there is no
    // list.
    if (auto bag = dataCentre().get(ClientDataType::ROLE_BAG_DATA)) {
        setData({}, bag);
    } else if (auto& crew = dataCentre().roleData) {
        crew->requestOpenBag();
    }
    showGuideView();
}

// The callbacks keep the row's index and their own copy of its content instead of the row
// reference, as they run long after this call has returned.
void RoleSelectPage::fillRow(kit::Cell& cell, const data::crew::PickerRow& row) {
    const int index = cell.row();
    components::listRender::SelectRoleListRender::fill(cell, row, _selected && *_selected == index, stateText(row),
                                                       {.toggle = [this, index] { toggle(index); },
                                                        .head =
                                                            [this, content = row.content] {
                                                                // Halts a list still gliding from a swipe before the
                                                                // information window opens over it.
                                                                if (auto* list = _list.get()) list->stopScrolling();
                                                                if (content) openRoleInfoPanel(*content);
                                                            }});
    // Runs again on every refill of the first row, also after a tick; the tutorial's own step test
    // decides whether a hint appears.
    if (index == 0) offerTickGuide(cell);
}

// Offers the hint on the first row's tick box one frame later. By then the cell may be gone or
// filled with another row, so the reference, the tick box and the row number are tested again
// before its place is measured.
void RoleSelectPage::offerTickGuide(kit::Cell& cell) {
    engine::display::Stage* stage = UiStage::get();
    if (!stage) return;
    // The row stands in its place on the next frame.
    stage->juggler().delayCall(
        cell,
        [this, shown = engine::core::NodeRef<kit::Cell>(&cell)] {
            guide::GuideManager& guide = guide::GuideManager::getInstance();
            kit::Cell* row = shown.get();
            auto* tick = row ? components::listRender::SelectRoleListRender::tickBoxOf(*row) : nullptr;
            if (!tick || row->row() != 0 || !guide.isNeedGuide(GUIDE_TICK_STEP)) return;
            // The hint is placed in global coordinates: the middle of a 40 by 40 box, (20, 20)
            // locally, is converted through the cell's and the list's positions.
            const engine::display::Point centre = tick->localToGlobal({tick->width() / 2, tick->height() / 2});
            guide.showGuide(
                GUIDE_TICK_STEP, GUIDE_TICK_TEXT, centre.x, centre.y,
                [self = engine::core::NodeRef<RoleSelectPage>(this)] {
                    // The hint may still be open when the page has gone; the reference then gives
                    // null and the tap does nothing.
                    RoleSelectPage* page = self.get();
                    if (!page) return;
                    page->toggle(0);
                    if (engine::display::Stage* s = UiStage::get())
                        s->juggler().delayCall(
                            *page, [page] { page->showGuideView(); }, GUIDE_DELAY_SECONDS);
                },
                1, guide::GameGuide::DOWN);
        },
        0);
}

// Called at the end of initUI and again after the tutorial's tick. It returns quietly while the OK
// step is not due, so extra calls cost nothing.
void RoleSelectPage::showGuideView() {
    guide::GuideManager& guide = guide::GuideManager::getInstance();
    components::KLButton* ok = _ok.get();
    if (!ok || !guide.isNeedGuide(GUIDE_OK_STEP)) return;
    const engine::display::Point centre = ok->localToGlobal({ok->width() / 2, ok->height() / 2});
    guide.showGuide(
        GUIDE_OK_STEP, GUIDE_OK_TEXT, centre.x, centre.y,
        [self = engine::core::NodeRef<RoleSelectPage>(this)] {
            RoleSelectPage* page = self.get();
            if (!page) return;
            // The tutorial's member goes to position 1, whatever position was recorded.
            if (const auto roleId = page->selectedRoleId())
                if (auto& crew = dataCentre().roleData) crew->requestChangeRole(GUIDE_POSITION, *roleId);
            // The page may be disposed by this swap, so the callback does not touch it from here
            // on; the next hint is asked for through a static call.
            if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::TEAM_PAGE);
            bottom::BottomView::showGuideViewSoon(GUIDE_NEXT_STEP);
        },
        1, guide::GameGuide::DOWN);
}

// Turns the ticked index into a role id. The upper bound is tested against the present rows, so an
// index past the end counts as no selection.
std::optional<int> RoleSelectPage::selectedRoleId() const {
    if (!_selected || *_selected >= static_cast<int>(rows().size())) return std::nullopt;
    return rows()[std::size_t(*_selected)].role_id;
}

void RoleSelectPage::setData(kit::From<ClientDataType::ROLE_BAG_DATA>, const BagRecord& bag) {
    _data = bag;
    if (_list.get() == nullptr) return;
    listBag();
}

// Rebuilds the rows from the stored record in the current sort order, for the bench or the line-up
// as _target says. Does nothing until both the record and the crew data exist.
void RoleSelectPage::listBag() {
    auto& crew = dataCentre().roleData;
    if (!_data || !crew) return;
    const bool bench = _target.bench;
    auto rows =
        crew->getRoleNotInTeamData(_data.get(), GameUI::atlas_icon3(), _pool.id(), true, _isOrder, 0, false, !bench);
    // A tick is only an index: kept over a sort, index 2 would point to whichever member now
    // stands third.
    _selected.reset();
    // The emptiness test has to precede setRows, which is handed the rows by move.
    if (auto* prompt = _prompt.get()) prompt->setVisible(rows.empty());
    if (auto* list = _list.get()) list->setRows(std::move(rows));
}

// Hands the list its own rows again so that the cells pass through fillRow and pick up the new
// _selected.
void RoleSelectPage::redraw() {
    if (auto* list = _list.get()) list->setRows(list->rows());
}

// One tick at most: with row 3 ticked, a tap on row 5 moves the tick there, and a second tap on
// row 5 removes it. Indexes outside the list are ignored.
void RoleSelectPage::toggle(int row) {
    if (row < 0 || row >= static_cast<int>(rows().size())) return;
    if (_selected && *_selected == row)
        _selected.reset();
    else
        _selected = row;
    redraw();
}

// Goes through listBag, so changing the order also drops the current tick.
void RoleSelectPage::onSort() {
    _isOrder = !_isOrder;
    listBag();
}

// Without a tick no request is made, but the page still returns to the team page, so OK also
// serves as a way back. A bench target goes to the team data, a line-up target to the crew data.
void RoleSelectPage::onOk() {
    auto& team = dataCentre().teamData;
    if (const auto roleId = selectedRoleId()) {
        if (_target.bench) {
            if (team) team->requestChangeFormation(_target.slot, *roleId);
        } else if (auto& crew = dataCentre().roleData) {
            crew->requestChangeRole(_target.slot, *roleId);
        }
    }
    if (team) team->isSubTeam = false;
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::TEAM_PAGE);
}

// Before the list exists a static empty vector is returned, so the reference stays valid and
// callers need no null test.
const std::vector<data::crew::PickerRow>& RoleSelectPage::rows() const {
    static const std::vector<data::crew::PickerRow> none;
    return _list ? _list->rows() : none;
}

bool RoleSelectPage::promptShown() const { return _prompt && _prompt->visible(); }

// Also covers exits that bypass onOk, such as the tutorial's. The guard keeps a repeated call from
// clearing a bench flag set for a later visit.
void RoleSelectPage::dispose() {
    if (disposed()) return;
    // Bench mode lasts one visit, however the page is left.
    if (auto& team = dataCentre().teamData) team->isSubTeam = false;
    _pool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::team
