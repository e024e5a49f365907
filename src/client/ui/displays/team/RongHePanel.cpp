/*
 * Shows the offered fusion recipes twice: as heads in a strip and as pages in a pager. targetRows
 * picks and orders the recipes, initUI fills the strip with them and has the crew manager turn the
 * same rows into page records. A head's row number serves as the page index, so strip and pages
 * have to keep the same order. Control runs both ways: a tapped head selects its page, and a page
 * change brings its head into view.
 */
#include "client/ui/displays/team/RongHePanel.h"

#include <algorithm>

#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/FusionBoard.h"
#include "client/ui/components/KLLayerPageList.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/crew/FuseRecipes.h"
#include "client/ui/displays/team/DisciplePage.h"
#include "client/ui/displays/team/RongHeCellRender.h"
#include "client/ui/displays/team/RongHeHelpWindow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::team {

namespace {

using game::dataCenter::ClientDataType;
using kit::Builder;
using net::data::EcmaConvert;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

}  // namespace

// The skill and equipment managers are not owned; they must still be valid when initUI hands them
// on. The bag is shared with the pages.
RongHePanel::RongHePanel(std::shared_ptr<net::data::role::RoleBagData> bag, const data::SkillDataManager* skills,
                         const data::EquipDataManager* equips, kit::Size size)
    : _bag(std::move(bag)), _skills(skills), _equips(equips), _size(size) {
    // Once the pictures are in, each page draws from one batch; the strip's cells flatten
    // themselves as they fill.
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] {
        // Pages are looked up when the pictures arrive, so a panel without a pager yet simply has
        // none to flatten.
        for (auto* page : pages()) page->flatten();
    });
}

RongHePanel::~RongHePanel() = default;

// Offered ids that are no array give no rows. The loop runs over the sheet, so an id offered twice
// adds no second row, and an id unknown to the sheet adds none.
std::vector<data::crew::FuseRecipe> RongHePanel::targetRows(const common::dat::Sheet<common::dat::FuseRow>& fuseSheet,
                                                            const engine::codec::Json& fuseMemebers) {
    std::vector<data::crew::FuseRecipe> rows;
    if (!fuseMemebers.is_array()) return rows;
    std::vector<double> offered;
    // Ids are compared as numbers, so an id sent as text still matches the sheet's numeric target.
    for (const auto& id : fuseMemebers) offered.push_back(EcmaConvert::toNumber(id));
    for (const auto& [key, row] : fuseSheet.entries()) {
        if (std::find(offered.begin(), offered.end(), double(row.targetId)) == offered.end()) continue;
        rows.push_back({row, EcmaConvert::toInt32(EcmaConvert::toNumber(engine::codec::Json(key)))});
    }
    // Ranks compare as numbers, which puts 2 before 10; as text, "10" would come first. Rows of
    // equal rank keep the sheet's order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
    return rows;
}

void RongHePanel::initialize() {
    addAtlas(ATLAS);
    loadAtlas();
}

void RongHePanel::initUI() {
    const Builder panel(*this, getAtlas(ATLAS), _subscriptions, {0, 0, _size.width, _size.height});
    const auto board = components::FusionBoard::build(
        panel,
        {.tipTitle = TIP_TITLE,
         .tip = TIP,
         .head = [this](kit::Cell& cell, const data::crew::FuseRecipe& recipe) { RongHeHeadListRender(cell, recipe); },
         .onHelp = [] { components::KLPopUpManager::addPopUp(std::make_unique<RongHeHelpWindow>(true, true)); },
         .onPage = [this](int index) { onPageChanged(index); }});
    _heads = board.heads;
    _pages = board.pages;

    const auto& setting = GlobalVars::setting();
    auto rows = targetRows(common::dat::sheet(common::dat::FUSE_SHEET),
                           setting ? setting->fuseMemebers : engine::codec::Json::array());
    // The pool id has to be in the rows before they reach the strip, because each head reads it
    // from its recipe.
    for (auto& row : rows) row.poolId = _pool.id();
    _heads->setRows(rows);
    // Without a crew manager the strip is filled but there are no pages, and no page is selected.
    if (!dataCentre().roleData) return;
    auto records = dataCentre().roleData->getRongHeLayerData(rows, _bag.get(), _skills, _equips);
    auto& pages = *board.pages;
    for (auto& record : records) {
        auto cell = std::make_unique<RongHeCellRender>(getAtlas(ATLAS), board.pageHeight, board.pageWidth);
        // The reference is taken before the pointer moves into the pager, which owns the page from
        // then on.
        RongHeCellRender& page = *cell;
        pages.addCell(std::move(cell));
        record.roleBagData = _bag;
        record.poolId = _pool.id();
        // Comes last because setData builds the page at once and reads the bag and the pool id
        // from the record.
        page.setData(0, std::move(record));
    }
    selectTargetRongHeRole(0);
}

// The tap goes through the roster page found on the stage, not straight to this panel. Without a
// current GameUI or a DisciplePage on its stage it does nothing. The row number is copied into the
// handler, which does not keep the cell.
void RongHePanel::RongHeHeadListRender(kit::Cell& cell, const data::crew::FuseRecipe& recipe) {
    cell.add(std::make_unique<components::RoleHeadCell>(recipe.row.targetId, recipe.poolId), kit::centre());
    cell.onTap([index = cell.row()] {
        GameUI* ui = GameUI::current();
        auto* roster =
            ui ? dynamic_cast<DisciplePage*>(ui->getUiFromStage(data::PageClass::of<DisciplePage>("DisciplePage")))
               : nullptr;
        if (roster) roster->selectTargetRongHeRole(index);
    });
}

// Moves the strip itself as well, without waiting for the pager to report a change. A negative
// index brings head 0 into view.
void RongHePanel::selectTargetRongHeRole(int index) {
    auto* pages = _pages.get();
    if (!pages) return;
    components::FusionBoard::show(*pages, index);
    onPageChanged(std::max(0, index));
}

void RongHePanel::onPageChanged(int index) { components::FusionBoard::bringHead(_heads.get(), index); }

// Collected anew from the pager on each call; empty while there is no pager.
std::vector<RongHeCellRender*> RongHePanel::pages() const {
    std::vector<RongHeCellRender*> out;
    if (auto* pages = _pages.get())
        for (auto* cell : pages->cells())
            if (auto* page = dynamic_cast<RongHeCellRender*>(cell)) out.push_back(page);
    return out;
}

// Gives -1 when there is no pager.
int RongHePanel::pageIndex() const {
    const auto* pages = _pages.get();
    return pages ? pages->horizontalPageIndex() : -1;
}

// Gives up the picture pool and the shared bag and forgets the borrowed managers before the base
// class is disposed. A second call does nothing.
void RongHePanel::dispose() {
    if (disposed()) return;
    _pool.reset();
    _bag.reset();
    _skills = nullptr;
    _equips = nullptr;
    VJBaseControl::dispose();
}

}  // namespace client::ui::displays::team
