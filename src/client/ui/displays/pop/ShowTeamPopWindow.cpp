/*
 * Shows the team it is given as a strip of heads above a row of pages: the members, a page of
 * titles and totals and, if the formation is open, a page for it. Heads and pages share one index.
 * A tapped head goes through showPage and a finished scroll through the page list's callback; both
 * update _shownPage, the selected head and the member view. One flag, _curTeamView, sets the view
 * of all member pages. From configUI to dispose the window also holds isOtherTeamPop set on the
 * shared TeamDataManager.
 */
#include "client/ui/displays/pop/ShowTeamPopWindow.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/team/ChengHaoCellRender.h"
#include "client/ui/displays/team/SubTeamCellRender.h"
#include "client/ui/displays/team/TeamHeaderListRender.h"
#include "client/ui/displays/team/TeamRoleCellRender.h"
#include "client/ui/kit/Builder.h"

namespace client::ui::displays::pop {

namespace {

using kit::Builder;

constexpr float STRIP_HEIGHT = 124;
constexpr float ARROW_WIDTH = 30;

data::TeamDataManager* lineUp() { return croe::GameHandle::getInstance().data().teamData.get(); }

}  // namespace

ShowTeamPopWindow::ShowTeamPopWindow(net::data::team::TeamData team)
    : components::KLPopupWindow(true),
      _data(std::move(team)),
      _pool(common::image::ResTexturePool::getInstance().addOnePool([this] {
          if (auto* heads = _headList.get()) heads->flatten();
          if (auto* pages = _listLayer.get()) pages->childrenFlatten();
      })) {
    addAtlas(TEAM_ATLAS);
    addAtlas(TITLE_ATLAS);
    addAtlas(BENCH_ATLAS);
    setDesignHeightOfStage(100);
}

ShowTeamPopWindow::~ShowTeamPopWindow() = default;

ShowTeamPopWindow* ShowTeamPopWindow::open() {
    return components::KLPopUpManager::getPopUpByClassName<ShowTeamPopWindow>();
}

void ShowTeamPopWindow::configUI() {
    // The member pages made below read the flag: they start in the member view and hand their
    // view switch to this window.
    if (auto* team = lineUp()) team->isOtherTeamPop = true;
    setTitle(TITLE);
    const Builder panel(*this, getAtlas(TEAM_ATLAS), _subscriptions, contentBox());
    // The strip takes 80 to 204 from the panel's top, and the pages below start where it ends.
    kit::Box stripBox = panel.fill({.top = 80});
    stripBox.height = STRIP_HEIGHT;
    const Builder strip = panel.within(stripBox);
    const Builder arrows(*this, GameUI::atlas_icon2(), _subscriptions, strip.box());
    // The arrows are pictures only; they stand in the 30 left free at each end of the head list.
    if (auto* left = arrows.image("leftArrow_up", kit::centreLeft())) left->setTouchable(false);
    if (auto* right = arrows.image("rightArrow_up", kit::centreRight())) right->setTouchable(false);
    _headList = &strip.list<data::crew::HeadRow>(
        strip.fill({.right = ARROW_WIDTH, .left = ARROW_WIDTH}),
        {.rowHeight = STRIP_HEIGHT, .gap = 10, .rowWidth = team::TeamHeaderListRender::WIDTH, .horizontal = true},
        [this](kit::Cell& cell, const data::crew::HeadRow& row) {
            team::TeamHeaderListRender::picture(cell, row);
            // The row number is copied into the handler, so the tap does not depend on the cell
            // reference, which ends with this call.
            cell.onTap([this, i = cell.row()] { showPage(i); });
        });
    _headList->setSelectable(true);
    // Heads and member pages are made with the same pool id, that of the pool this window resets
    // in dispose.
    _headList->setRows(data::TeamDataManager::getRoleHeadListData(_data, _pool.id(), _data.formation.isOpen()));

    const kit::Box below = panel.fill({.top = 80 + STRIP_HEIGHT, .bottom = 30});
    auto& pages = panel.fit(std::make_unique<components::KLLayerPageList>(), below);
    // A swipe reaches a new page without showPage, so the strip is brought along and the view
    // applied here too.
    pages.setOnScrollComplete([this](int index) {
        _shownPage = index;
        if (auto* heads = _headList.get()) {
            heads->scrollToDisplayIndex(index);
            heads->setSelectedIndex(index);
        }
        applyView();
    });
    _listLayer = &pages;
    auto* team = lineUp();
    // Without the team data manager the member and title pages are left out; the formation page
    // does not need it.
    if (team) {
        for (const auto& entry : team->getTileListData(_data.members.value(), false))
            pages.addCell(std::make_unique<team::TeamRoleCellRender>(entry, getAtlas(TEAM_ATLAS), _pool.id(), false));
        // Summed in 64 bits: two members worth 1,500,000,000 each make 3,000,000,000, more than a
        // 32-bit int holds.
        long long worth = 0;
        for (const auto& member : _data.members) worth += member.total_shenjia;
        auto titles = team->getChengHaoInfo(_data.chengJiu.value());
        const int momentum = team->getZongQiShi(_data.chengJiu.value());
        pages.addCell(std::make_unique<team::ChengHaoCellRender>(std::move(titles), getAtlas(TITLE_ATLAS),
                                                                 std::to_string(worth), std::to_string(momentum),
                                                                 getAtlas(TEAM_ATLAS)));
    }
    // The same condition is passed to getRoleHeadListData above; change both together, or heads
    // and pages no longer match.
    if (_data.formation.isOpen())
        pages.addCell(std::make_unique<team::SubTeamCellRender>(getAtlas(TEAM_ATLAS), getAtlas(BENCH_ATLAS),
                                                                _data.formation, false));
    // Comes after the last addCell, so that the first page exists when it is prepared and scrolled
    // to.
    pages.setQiYuCellInitState(0);
    pages.scrollToPageIndex(0);
}

void ShowTeamPopWindow::showPage(int index) {
    auto* pages = _listLayer.get();
    // An index without a page is ignored: with seven pages, 0 to 6 are accepted. So is a call
    // before configUI has made the list.
    if (pages == nullptr || index < 0 || index >= pages->numCells()) return;
    _shownPage = index;
    if (auto* heads = _headList.get()) heads->setSelectedIndex(index);
    pages->setQiYuCellInitState(index);
    pages->scrollToPageIndex(index);
    applyView();
}

// Flips the view for every member page, not just the one shown, so swiping on keeps the same view.
void ShowTeamPopWindow::updateTeamCell() {
    _curTeamView = !_curTeamView;
    applyView();
}

void ShowTeamPopWindow::applyView() {
    for (auto* page : memberPages()) page->switchViewNow(_curTeamView);
}

std::vector<team::TeamRoleCellRender*> ShowTeamPopWindow::memberPages() const {
    std::vector<team::TeamRoleCellRender*> members;
    // Gathered afresh from the page list on each call; the cast leaves out the title and formation
    // pages.
    if (auto* pages = _listLayer.get())
        for (auto* cell : pages->cells())
            if (auto* member = dynamic_cast<team::TeamRoleCellRender*>(cell)) members.push_back(member);
    return members;
}

const std::vector<data::crew::HeadRow>& ShowTeamPopWindow::headRows() const {
    // Gives the returned reference something lasting to point to when there is no head list.
    static const std::vector<data::crew::HeadRow> none;
    return _headList ? _headList->rows() : none;
}

void ShowTeamPopWindow::dispose() {
    // Stops a second call from clearing a flag that another window of this kind may have set
    // since.
    if (disposed()) return;
    if (auto* team = lineUp()) team->isOtherTeamPop = false;
    _pool.reset();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::pop
