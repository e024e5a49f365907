/*
 * Builds the line-up page: a head strip with step arrows above a scroller holding the member
 * pages, then the titles page, then the bench page when the formation is open. New records lead to
 * drawTeam or the single-member setData; both take the titles and bench pages out, update or
 * append member pages, and let drawTail put the tail back behind them. _shownPage links the
 * controls: taps, arrows and finished scrolls write it, while showPage and syncStrip bring
 * scroller and strip to it. The tail pages are reused, owned by the scroller while shown and by
 * _titlesOut and _benchOut in between.
 */
#include "client/ui/displays/team/TeamPage.h"

#include <algorithm>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/quest/QuestData.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/team/TeamMember.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLLayerPageList.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/PageClass.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/BgPage.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/team/ChengHaoCellRender.h"
#include "client/ui/displays/team/LineUpWindows.h"
#include "client/ui/displays/team/SubTeamCellRender.h"
#include "client/ui/displays/team/TeamHeaderListRender.h"
#include "client/ui/displays/team/TeamRoleCellRender.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/List.h"

namespace client::ui::displays::team {

namespace {

using game::dataCenter::ClientDataType;
using kit::Builder;

constexpr float STRIP_HEIGHT = 124;
// The arrows' tap targets (30 × 60 pictures at half as large again).
constexpr float ARROW_WIDTH = 45;
constexpr float ORDER_BUTTON_WIDTH = 110;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

}  // namespace

TeamPage::TeamPage() : UIWindow(BgPage::DEFAULT_BG) {}

TeamPage::~TeamPage() = default;

// Null when there is no GameUI, or when the page it finds on stage is not a TeamPage.
TeamPage* TeamPage::onStage() {
    GameUI* ui = GameUI::current();
    return ui ? dynamic_cast<TeamPage*>(ui->getUiFromStage(data::PageClass::of<TeamPage>("TeamPage"))) : nullptr;
}

// Swaps to the page when it is not on stage and then looks it up again. If it is still not there
// the index is dropped here; TeamHeaderListRender::onTap has already stored it in selectRolePos,
// which a full drawTeam reads.
void TeamPage::show(int page) {
    TeamPage* team = onStage();
    if (team == nullptr) {
        if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::TEAM_PAGE);
        team = onStage();
    }
    if (team) team->selectRole(page);
}

void TeamPage::initialize() {
    UIWindow::initialize();
    // What the member pages read besides the line-up: asked for once per page object.
    if (!dataCentre().getDataByType(ClientDataType::OPEN_RENDAO_PAGE.text).isStored())
        data::rendaoData().requestOpenPanel();
    if (!dataCentre().get(ClientDataType::ROLE_BAG_DATA) && dataCentre().roleData)
        dataCentre().roleData->requestOpenBag();
    if (!dataCentre().get(ClientDataType::CHAPTER_DATA) && dataCentre().warData) dataCentre().warData->requestOpen();
    // Taken before any drawing, because the strip rows and the member pages are given its id. The
    // callback captures this, and dispose() gives the pool up.
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] { imgListFlatten(); });
    addAtlas(ATLAS);
    addAtlas(TITLE_ATLAS);
    addAtlas(BENCH_ATLAS);
    loadAtlas();
}

void TeamPage::initUI() {
    UIWindow::initUI();
    // Below the marquee's band, which the top board lays over the page.
    const float top = kit::untitledPageTop();
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, kit::board(top));
    const Builder strip = page.within({0, 0, page.width(), STRIP_HEIGHT});
    strip.skin(kit::picture("menuBg", GameUI::atlas_icon2()), strip.fill());
    kit::Look order = kit::looks::skinned("fm_ui_btn_buzhen", "fm_ui_btn_buzhen1");
    order.skins = getAtlas(ATLAS);
    _orderButton = &strip.button(order, kit::centreRight(), [] { openBuZhenPage(); });
    // The arrows step to the page before or after the one shown; the strip follows.
    const Builder arrows(*this, GameUI::atlas_icon2(), _subscriptions,
                         {0, top, page.width() - ORDER_BUTTON_WIDTH, STRIP_HEIGHT});
    _leftArrow = &arrows.button(kit::looks::stripArrow(true, GameUI::atlas_icon2()), kit::centreLeft(),
                                [this] { stepPage(-1); });
    _rightArrow = &arrows.button(kit::looks::stripArrow(false, GameUI::atlas_icon2()), kit::centreRight(),
                                 [this] { stepPage(1); });

    // What the strip's width leaves between the arrows and the order button: on a page 640 wide,
    // 640 - 110 - 2 * 45 = 440, starting at x 45.
    const kit::Box rows{ARROW_WIDTH, 0, page.width() - ORDER_BUTTON_WIDTH - 2 * ARROW_WIDTH, STRIP_HEIGHT};
    _strip = &page.list<data::crew::HeadRow>(
        rows, {.rowHeight = STRIP_HEIGHT, .gap = 10, .rowWidth = TeamHeaderListRender::WIDTH, .horizontal = true},
        [](kit::Cell& cell, const data::crew::HeadRow& row) { TeamHeaderListRender::fill(cell, row); });
    // The strip marks the row of the page shown.
    _strip->setSelectable(true);

    const kit::Box below = page.fill({.top = STRIP_HEIGHT});
    auto& pages = page.fit(std::make_unique<components::KLLayerPageList>(), below);
    pages.setOnScrollComplete([this](int index) { onPageChanged(index); });
    _pages = &pages;
    // Comes last because drawTeam fills both the strip and the scroller made above.
    drawTeam(false);
}

void TeamPage::setData(kit::From<ClientDataType::TEAM_RES>, const TeamRecord& team) {
    _team = team;
    if (ready()) drawTeam(false);
    // After the draw, since drawTeam(false) sets _shownPage from selectRolePos and would undo the
    // guide's choice of page 1.
    if (guide::GuideManager::getInstance().isNeedGuide(GUIDE_STEP)) selectRole(1);
}

void TeamPage::setData(kit::From<ClientDataType::TEAM_MEMBER_DATA>, const MemberRecord& member) {
    // Before the page is built the stored line-up already holds the member, and is drawn then.
    if (!ready()) return;
    const auto stored = dataCentre().get(ClientDataType::TEAM_RES);
    if (!stored) return;
    _team = stored;
    // With the tail out, a member page added below lands right behind the last member instead of
    // after the titles or the bench.
    takeOutTailPages();
    if (auto* strip = _strip.get())
        strip->setRows(
            dataCentre().roleData->getRoleHeadListData(stored.get(), _pool.id(), data::crew::HeadRow::STRIP_TEAM));
    data::crew::TileEntry entry;
    entry.role_id = member->role.role_id;
    entry.content = member;
    entry.exp = member->role.exp;
    const auto pages = memberPages();
    // teamMember is a position among the member pages: with four pages, 2 refreshes the third,
    // while 4 or a negative value appends a new page.
    if (member->teamMember >= 0 && member->teamMember < static_cast<int>(pages.size())) {
        pages[std::size_t(member->teamMember)]->setData(entry);
    } else {
        _pages->addCell(std::make_unique<TeamRoleCellRender>(entry, getAtlas(ATLAS), _pool.id()));
    }
    drawTail(*stored);
}

// From the cache the member pages get updateData and _shownPage stays as it was. Otherwise they
// get setData and the page shown is taken from selectRolePos, where a negative value means page 0.
void TeamPage::drawTeam(bool fromCache) {
    if (!ready()) return;
    _team = dataCentre().get(ClientDataType::TEAM_RES);
    if (!_team) return;
    takeOutTailPages();
    if (auto* strip = _strip.get())
        strip->setRows(
            dataCentre().roleData->getRoleHeadListData(_team.get(), _pool.id(), data::crew::HeadRow::STRIP_TEAM));
    const auto entries = dataCentre().teamData->getTileListData(_team->team.members.value(), true);
    // Collected once before the loop, so pages added inside it do not shift the test of i against
    // the old count: three pages and five entries give three refreshes and two new pages.
    const auto pages = memberPages();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i < pages.size()) {
            if (fromCache)
                pages[i]->updateData(entries[i], true);
            else
                pages[i]->setData(entries[i]);
        } else {
            _pages->addCell(std::make_unique<TeamRoleCellRender>(entries[i], getAtlas(ATLAS), _pool.id()));
        }
    }
    if (!fromCache) {
        const int selected = dataCentre().roleData ? dataCentre().roleData->selectRolePos : -1;
        _shownPage = selected < 0 ? 0 : selected;
    }
    drawTail(*_team);
}

// Expects takeOutTailPages to have run, so that the tail pages are held here or do not exist yet.
// They are made on first use and refreshed afterwards.
void TeamPage::drawTail(const net::data::team::TeamRes& team) {
    // Summed as long long, so that the members' worths added together do not overflow an int.
    long long worth = 0;
    for (const auto& member : team.team.members) worth += member.total_shenjia;
    auto& lineUp = *dataCentre().teamData;
    auto titles = lineUp.getChengHaoInfo(team.chengJiu.value());
    const std::string momentum = std::to_string(lineUp.getZongQiShi(team.chengJiu.value()));
    if (!_titlesOut) {
        _titlesOut = std::make_unique<ChengHaoCellRender>(std::move(titles), getAtlas(TITLE_ATLAS),
                                                          std::to_string(worth), momentum, getAtlas(ATLAS));
    } else {
        // updateView takes momentum before worth, the constructor above takes worth first. Both
        // are passed as strings, so a mix-up would compile unnoticed.
        static_cast<ChengHaoCellRender&>(*_titlesOut).updateView(std::move(titles), momentum, std::to_string(worth));
    }
    // The plain pointer is taken before the move, which leaves _titlesOut empty; _titles then
    // follows the page while the scroller owns it. The bench is handled in the same way.
    auto* titlesPage = static_cast<ChengHaoCellRender*>(_titlesOut.get());
    _pages->addCell(std::move(_titlesOut));
    _titles = titlesPage;
    // While the formation is not open, a bench page made earlier just stays in _benchOut.
    if (team.formation.isOpen()) {
        if (!_benchOut) {
            _benchOut = std::make_unique<SubTeamCellRender>(getAtlas(ATLAS), getAtlas(BENCH_ATLAS), team.formation);
        } else {
            static_cast<SubTeamCellRender&>(*_benchOut).updateView(team.formation);
        }
        auto* bench = static_cast<SubTeamCellRender*>(_benchOut.get());
        _pages->addCell(std::move(_benchOut));
        _bench = bench;
    }
    // Only now are all the pages back in the scroller, so an index that points at the titles or
    // the bench can be reached again.
    showPage(_shownPage);
}

// removeCell hands ownership back, so the pages survive with their state. The references are
// cleared afterwards, which makes a second call in a row leave the held pages where they are.
void TeamPage::takeOutTailPages() {
    if (auto* titles = _titles.get()) _titlesOut = _pages->removeCell(*titles);
    if (auto* bench = _bench.get()) _benchOut = _pages->removeCell(*bench);
    _titles.reset();
    _bench.reset();
}

void TeamPage::selectRole(int index) {
    // Stored even when showPage returns early because the page is not ready or not on stage;
    // updateTeamCell later shows _shownPage.
    _shownPage = index;
    showPage(index);
}

void TeamPage::showPage(int index) {
    if (!ready() || !inStage()) return;
    _pages->setQiYuCellInitState(index);
    _pages->scrollToPageIndex(index);
    // The scroller reports no change when it already stands on the page (back from a picker):
    // the strip is brought to the page's row all the same.
    syncStrip(index);
}

// The page index serves as the row index unchanged, which matches pageIndex returning i for the
// rows of this strip that are not locked.
void TeamPage::syncStrip(int index) {
    if (auto* strip = _strip.get()) {
        strip->scrollToDisplayIndex(index);
        strip->setSelectedIndex(index);
    }
}

void TeamPage::stepPage(int step) {
    const int pages = _pages ? _pages->numCells() : 0;
    // On the last of six pages, 5 + 1 is clamped back to 5 and nothing happens. The inner max
    // keeps the upper bound at 0 when there are no pages, as std::clamp needs a range that is not
    // inverted.
    const int next = std::clamp(_shownPage + step, 0, std::max(0, pages - 1));
    if (next != _shownPage) selectRole(next);
}

// The scroller already stands on the page, so only the strip is moved; calling showPage here would
// start another scroll.
void TeamPage::onPageChanged(int index) {
    _shownPage = index;
    syncStrip(index);
}

// The line-up is read again even off stage, but the pages are switched to the current view only
// while shown. Without a team manager the view counts as true.
void TeamPage::updateTeamCell() {
    _team = dataCentre().get(ClientDataType::TEAM_RES);
    if (!ready() || !inStage()) return;
    const bool memberView = dataCentre().teamData ? dataCentre().teamData->curTeamView : true;
    for (TeamRoleCellRender* page : memberPages()) page->switchViewNow(memberView);
    showPage(_shownPage);
}

// Called by the texture pool, possibly before initUI has made the strip and the scroller, hence
// the checks on both.
void TeamPage::imgListFlatten() {
    if (auto* strip = _strip.get()) strip->flatten();
    if (auto* pages = _pages.get()) pages->childrenFlatten();
}

void TeamPage::createFromCache() {
    UIWindow::createFromCache();
    drawTeam(true);
}

void TeamPage::dispose() {
    if (disposed()) return;
    // Tail pages held out of the scroller belong to this object alone, so they are released here,
    // before the pool whose id their pictures may use.
    _titlesOut.reset();
    _benchOut.reset();
    _pool.reset();
    UIWindow::dispose();
}

const std::vector<data::crew::HeadRow>& TeamPage::stripRows() const {
    // Static, so the returned reference stays valid when there is no strip.
    static const std::vector<data::crew::HeadRow> none;
    return _strip ? _strip->rows() : none;
}

// The cast leaves out the titles and bench pages. The pointers are in scroller order, which both
// draw paths use as the member's position, and they stay owned by the scroller, so they should not
// be kept.
std::vector<TeamRoleCellRender*> TeamPage::memberPages() const {
    std::vector<TeamRoleCellRender*> members;
    if (auto* pages = _pages.get())
        for (auto* cell : pages->cells())
            if (auto* member = dynamic_cast<TeamRoleCellRender*>(cell)) members.push_back(member);
    return members;
}

}  // namespace client::ui::displays::team
