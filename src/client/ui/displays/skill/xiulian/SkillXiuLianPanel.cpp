/*
 * Fills the fusion tab and keeps its head strip and recipe pages in step. initUI builds the board,
 * then initData fills both halves from one sorted row list, so the same index is used for a head
 * and its page. Head taps and outside calls go through selectTargetRongHeRole, while paging
 * reports straight to list_scrollHandler; both paths end with the index in _recordIndex, which
 * refresh uses to rebuild that page alone. Heads and pages carry the id of the picture pool taken
 * in the constructor, so their icons share it.
 */
#include "client/ui/displays/skill/xiulian/SkillXiuLianPanel.h"

#include <algorithm>

#include "client/common/dat/rows/TuoBenRow.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/FusionBoard.h"
#include "client/ui/components/KLHelpWindow.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/components/TaBenIcon.h"
#include "client/ui/data/PageClass.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/crew/FuseRecipes.h"
#include "engine/display/Image.h"
#include "client/ui/displays/skill/SkillPage.h"
#include "client/ui/displays/skill/xiulian/SkillXiuLianCellRender.h"
#include "client/ui/kit/Builder.h"

namespace client::ui::displays::skill::xiulian {

namespace {

using common::enum_::ItemType;
using game::dataCenter::ClientDataType;
using kit::Builder;
using net::data::EcmaConvert;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

}  // namespace

// The bag is shared, but the two managers are plain pointers that the panel does not own; they
// must outlive its use of them, which ends in dispose.
SkillXiuLianPanel::SkillXiuLianPanel(std::shared_ptr<net::data::role::RoleBagData> bag,
                                     const data::SkillDataManager* skills, const data::EquipDataManager* equips,
                                     kit::Size size)
    : _bag(std::move(bag)), _skills(skills), _equips(equips), _size(size) {
    // Once the pictures are in, each page draws from one batch; the strip's cells flatten
    // themselves as they fill.
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] {
        // pages() is empty until the board is built, so a callback that comes before then has
        // nothing to flatten.
        for (auto* page : pages()) page->flatten();
    });
}

SkillXiuLianPanel::~SkillXiuLianPanel() = default;

std::vector<data::crew::FuseRecipe> SkillXiuLianPanel::getHeadListData(
    const common::dat::Sheet<common::dat::FuseRow>& fuseSheet, int poolId) {
    std::vector<data::crew::FuseRecipe> rows;
    for (const auto& [key, row] : fuseSheet.entries()) {
        const auto kind = ItemType::getItemTypeByItemid(row.targetId);
        // Rows whose product has no known type are dropped along with those making other things,
        // which is why the kind is tested before it is compared.
        if (!kind || (*kind != ItemType::Skill() && *kind != ItemType::Taben())) continue;
        rows.push_back({row, EcmaConvert::toInt32(EcmaConvert::toNumber(engine::codec::Json(key))), poolId});
    }
    // Ranks are compared as numbers, so 9 comes before 10, which a text order would reverse. The
    // stable sort leaves rows of equal rank in the sheet's order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
    return rows;
}

std::string SkillXiuLianPanel::helpText() {
    static constexpr const char* RULES[] = {
        "合成时如果消耗多个技能，只能选择其中一个技能继承技能经验。",
        "系统默认选择背包里最低级别的物品作为合成材料。",
        "材料齐全时合成按钮才会高亮，点击后消耗材料，获得全新的技能或技能刻印。",
        "每个合成技能都是全队增益，按百分比提升上阵所有船员的一项属性。",
        "每个合成出的技能刻印品质都更高。",
        "特殊技能材料来自寻宝航行和宝藏掠夺玩法。",
    };
    // The text opens with a line break, and a blank line parts the rules. Numbers come from the
    // position, i = 0 giving "1、", so a rule added to the array is numbered by itself.
    std::string help = "\n";
    for (std::size_t i = 0; i < std::size(RULES); ++i) {
        if (i > 0) help += "\n\n";
        help += std::to_string(i + 1) + "、\t" + RULES[i];
    }
    return help;
}

void SkillXiuLianPanel::initialize() {
    addAtlas(ATLAS);
    loadAtlas();
}

void SkillXiuLianPanel::initUI() {
    const Builder panel(*this, getAtlas(ATLAS), _subscriptions, {0, 0, _size.width, _size.height});
    const auto board = components::FusionBoard::build(
        panel,
        {.tipTitle = TIP_TITLE,
         .tip = TIP,
         .head = [this](kit::Cell& cell, const data::crew::FuseRecipe& recipe) { SkillHeadRender(cell, recipe); },
         .onHelp = [this] { showHelpWindow(); },
         .onPage = [this](int index) { list_scrollHandler(index); }});
    _heads = board.heads;
    _pages = board.pages;
    // The page size has to be stored before initData runs, because each page cell is constructed
    // with it.
    _pageWidth = board.pageWidth;
    _pageHeight = board.pageHeight;
    initData(0);
}

// Appends pages without removing earlier ones, so it is meant to run once, from initUI; later
// changes go through refresh.
void SkillXiuLianPanel::initData(int index) {
    auto* pages = _pages.get();
    auto* heads = _heads.get();
    if (!pages || !heads) return;
    const auto rows = getHeadListData(common::dat::sheet(common::dat::FUSE_SHEET), _pool.id());
    heads->setRows(rows);
    // The heads are already set at this point, so without role data the strip shows but no pages
    // are added.
    if (!dataCentre().roleData) return;
    auto records = dataCentre().roleData->getRongHeLayerData(rows, _bag.get(), _skills, _equips);
    for (auto& record : records) {
        auto cell = std::make_unique<SkillXiuLianCellRender>(getAtlas(ATLAS), _pageHeight, _pageWidth);
        // The reference is taken before the pointer is moved into the pager; the cell itself stays
        // where it is, so the reference remains good for setData.
        SkillXiuLianCellRender& page = *cell;
        pages->addCell(std::move(cell));
        // The bag and pool id go in before setData, which builds the icons from the record at
        // once.
        record.roleBagData = _bag;
        record.poolId = _pool.id();
        page.setData(0, std::move(record));
    }
    selectTargetRongHeRole(index);
}

void SkillXiuLianPanel::SkillHeadRender(kit::Cell& cell, const data::crew::FuseRecipe& recipe) {
    const int target = recipe.row.targetId;
    const int poolId = recipe.poolId;
    // Anything that is not a skill is drawn as an engraving; getHeadListData has already limited
    // the rows to these two kinds.
    const auto kind = ItemType::getItemTypeByItemid(target);
    if (kind && *kind == ItemType::Skill()) {
        cell.add(std::make_unique<components::SkillIcon>(target, poolId), kit::centre());
    } else {
        using common::dat::TuoBenRow;
        const TuoBenRow* taben = common::dat::row(common::dat::TUOBEN_SHEET, target);
        cell.add(std::make_unique<components::TaBenIcon>(taben ? taben->skillId : 0, poolId,
                                                         common::dat::text(taben, &TuoBenRow::aptitude),
                                                         common::dat::text(taben, &TuoBenRow::type)),
                 kit::centre());
    }
    // Only the row number is captured. The skill page is looked up at the time of the tap, and the
    // tap does nothing if there is no current UI or the page is not found.
    cell.onTap([index = cell.row()] {
        GameUI* ui = GameUI::current();
        auto* page =
            ui ? dynamic_cast<SkillPage*>(ui->getUiFromStage(data::PageClass::of<SkillPage>("SkillPage"))) : nullptr;
        if (page) page->selectTargetRongHeRole(index);
    });
}

void SkillXiuLianPanel::selectTargetRongHeRole(int index) {
    auto* pages = _pages.get();
    if (!pages) return;
    components::FusionBoard::show(*pages, index);
    // The remembered index never falls below zero on this path: -1 is stored as 0, although show
    // is given the raw value.
    list_scrollHandler(std::max(0, index));
}

// Also called by the board when the page changes, so a swipe and a head tap leave the same state
// behind.
void SkillXiuLianPanel::list_scrollHandler(int index) {
    _recordIndex = index;
    components::FusionBoard::bringHead(_heads.get(), index);
}

// Only the current page is replaced; the head strip and the other pages keep what they show.
void SkillXiuLianPanel::refresh() {
    const auto shown = pages();
    if (_recordIndex < 0 || std::size_t(_recordIndex) >= shown.size()) return;
    const auto rows = getHeadListData(common::dat::sheet(common::dat::FUSE_SHEET), _pool.id());
    // The bag from the data centre replaces the one held, so the page reflects its present
    // content; if there is none, the old bag stays in use.
    if (const auto crewBag = dataCentre().get(ClientDataType::ROLE_BAG_DATA)) _bag = crewBag;
    if (!dataCentre().roleData) return;
    // Records are made for the whole row list, though one is used, so that _recordIndex picks the
    // same recipe as in initData.
    auto records = dataCentre().roleData->getRongHeLayerData(rows, _bag.get(), _skills, _equips);
    // The new list is checked separately from the pages, since its length need not match theirs.
    if (std::size_t(_recordIndex) >= records.size()) return;
    auto record = std::move(records[std::size_t(_recordIndex)]);
    record.roleBagData = _bag;
    record.poolId = _pool.id();
    shown[std::size_t(_recordIndex)]->setData(0, std::move(record));
}

void SkillXiuLianPanel::showHelpWindow() {
    components::KLPopUpManager::addPopUp(
        std::make_unique<components::KLHelpWindow>(components::KLHelpWindow::Data{HELP_TITLE, helpText()}, true));
}

// Gathers the cells afresh on each call, skipping those of another type; the list is empty when
// there is no pager.
std::vector<SkillXiuLianCellRender*> SkillXiuLianPanel::pages() const {
    std::vector<SkillXiuLianCellRender*> out;
    if (auto* pages = _pages.get())
        for (auto* cell : pages->cells())
            if (auto* page = dynamic_cast<SkillXiuLianCellRender*>(cell)) out.push_back(page);
    return out;
}

// Lets go of the pool and the bag and forgets the borrowed managers before the base class is
// disposed; a second call returns at once.
void SkillXiuLianPanel::dispose() {
    if (disposed()) return;
    _pool.reset();
    _bag.reset();
    _skills = nullptr;
    _equips = nullptr;
    VJBaseControl::dispose();
}

}  // namespace client::ui::displays::skill::xiulian
