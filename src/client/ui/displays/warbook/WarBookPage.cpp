/*
 * Shows one of three entry grids under a tab panel, building each from the collections held by the
 * war data. _grids refers to every built grid wherever it is, while ownership moves: the chosen
 * grid is a child of the page and the others wait in _offPage. A tab change builds a missing grid
 * and then lets showOnly swap them; an arriving collection rebuilds its grid in the same place.
 * Code that moves a grid must keep it in exactly one of the two homes.
 */
#include "client/ui/displays/warbook/WarBookPage.h"

#include <cmath>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/ui/common/layerScrollController/LayerScrollContainer.h"
#include "client/ui/components/KLTitlePanel.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/data/WarBookEntry.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/warbook/WarBookItemRender.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/TitledBoard.h"

namespace client::ui::displays::warbook {

namespace {

using common::layerScrollController::LayerScrollContainer;

data::WarDataManager& war() { return *croe::GameHandle::getInstance().data().warData; }

// The grid's top under the tab buttons, and what it leaves of the panel's content.
constexpr float GRID_TOP = 80;
constexpr float GRID_INSET = 40;

}  // namespace

// The callback captures the bare page pointer, so it relies on the pool handle being a member that
// goes with the page.
WarBookPage::WarBookPage()
    : UIWindow(1),
      _pool(::client::common::image::ResTexturePool::getInstance().addOnePool([this] { flattenGrids(); })) {}

WarBookPage::~WarBookPage() = default;

void WarBookPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

// Tab and type numbers differ: tab 1 is equipment, type 3, while tab 2 is skills, type 2. Any
// other tab number falls back to crew.
int WarBookPage::entryType(int tab) {
    return tab == TAB_EQUIP   ? WarBookItemRender::TYPE_EQUIP
           : tab == TAB_SKILL ? WarBookItemRender::TYPE_SKILL
                              : WarBookItemRender::TYPE_ROLE;
}

engine::display::Point WarBookPage::place(int index, float gridWidth, float entryWidth) {
    // An entry without a measured width would divide by zero below, so it goes to the origin.
    if (entryWidth <= 0) return {0, 0};
    // At least one column is kept, even when an entry is wider than the grid; the gap is then
    // negative and the entry overhangs both sides equally.
    const int columns = std::max(1, int(std::floor(gridWidth / entryWidth)));
    const float gap = (gridWidth - float(columns) * entryWidth) / float(columns + 1);
    const int column = index % columns;
    const int line = index / columns;
    return {float(column + 1) * gap + float(column) * entryWidth, float(line) * (gap + entryWidth)};
}

void WarBookPage::initUI() {
    UIWindow::initUI();
    auto panel = std::make_unique<components::KLTitlePanel>();
    // The captions must keep the order of the TAB constants, because selectIndex is used directly
    // as a tab number.
    panel->setDataProvider({{"txt_role"}, {"txt_equip"}, {"txt_skill"}});
    panel->setOnChangeFun([this] { onTabChange(); });
    // Under the shared top bar, as every page's panel.
    panel->setY(kit::titledPageTop());
    _tabPanel = &addChild(std::move(panel));
    buildGrid(TAB_ROLE);
}

void WarBookPage::buildGrid(int tab) {
    components::KLTitlePanel* panel = _tabPanel.get();
    if (!panel) return;
    // The old grid is dropped from whichever home holds it, the page or _offPage, before its
    // replacement is made.
    if (showsGrid(tab)) removeChild(*grid(tab), true);
    _offPage[std::size_t(tab)].reset();

    auto grid = std::make_unique<LayerScrollContainer>();
    // Across the stage as the panel's content is, less the inset, centred; from under the tabs.
    const kit::Builder page(*this, nullptr, _subscriptions);
    page.fitTo(*grid, kit::area()
                          .across(GRID_INSET / 2)
                          .top(kit::titledPageTopDesign() + GRID_TOP)
                          .height(kit::contentHeightOf(*panel) - GRID_INSET));
    // Read after fitTo, because the number of columns depends on the fitted width.
    const float width = grid->actualWidth();
    grid->setHorizontalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    grid->setVerticalScrollPolicy(engine::ui::ScrollPolicy::ON);

    const auto rows = war().getWarBookData(tab);
    const int type = entryType(tab);
    int index = 0;
    // Without data the grid is still built, only empty, so the tab counts as built until a
    // collection arrives and replaces it.
    for (const data::WarBookEntry& row : rows.value_or(std::vector<data::WarBookEntry>())) {
        auto entry = components::KLLayerElementRender::make<WarBookItemRender>(type, row.id, _pool.id(), row.show);
        const engine::display::Point at = place(index++, width, entry->renderWidth());
        entry->setPosition(at.x, at.y);
        entry->onTap = [this](const WarBookItemRender& tapped) { openInfo(tapped); };
        grid->addElement(std::move(entry));
    }
    // With the other layers closed to touches, a tap on an icon or frame reaches the background,
    // which carries the handler.
    grid->unTouchableAllLayerExcept({WarBookItemRender::LAYER_BG});
    // The reference is taken before the grid is moved away below, when the local pointer becomes
    // null.
    _grids[std::size_t(tab)] = grid.get();
    if (panel->selectIndex() == tab)
        addChild(std::move(grid));
    else
        _offPage[std::size_t(tab)] = std::move(grid);
}

LayerScrollContainer* WarBookPage::grid(int tab) const {
    if (tab < 0 || tab >= TAB_COUNT) return nullptr;
    return _grids[std::size_t(tab)].get();
}

bool WarBookPage::showsGrid(int tab) const {
    LayerScrollContainer* g = grid(tab);
    return g && g->parent() == this;
}

void WarBookPage::showOnly(int tab) {
    for (int other = 0; other < TAB_COUNT; ++other) {
        LayerScrollContainer* g = grid(other);
        if (!g) continue;
        if (other != tab && showsGrid(other)) {
            // The cast holds because the removed child is the very grid that was looked up;
            // release passes its ownership on to _offPage.
            _offPage[std::size_t(other)].reset(static_cast<LayerScrollContainer*>(removeChild(*g).release()));
        } else if (other == tab && !showsGrid(other)) {
            addChild(std::move(_offPage[std::size_t(other)]));
        }
    }
}

void WarBookPage::onTabChange() {
    components::KLTitlePanel* panel = _tabPanel.get();
    if (!panel) return;
    const int tab = panel->selectIndex();
    // buildGrid already puts the new grid on the page when its tab is chosen, so showOnly then has
    // only the previous one to take off.
    if (!grid(tab)) buildGrid(tab);
    showOnly(tab);
}

void WarBookPage::setData(kit::From<ClientDataType::HISTORY_RES_ROLE>,
                          const std::shared_ptr<net::data::player::HistoryRes>&) {
    // The record itself is not read: buildGrid asks the war data again. Before the page is on the
    // stage nothing is done, since initUI builds this grid anyway.
    if (inStage()) buildGrid(TAB_ROLE);
}

void WarBookPage::setData(kit::From<ClientDataType::HISTORY_RES_EQUIP>,
                          const std::shared_ptr<net::data::player::HistoryRes>&) {
    // This also builds the grid when its tab was never chosen; it then waits in _offPage.
    if (inStage()) buildGrid(TAB_EQUIP);
}

void WarBookPage::setData(kit::From<ClientDataType::HISTORY_RES_SKILL>,
                          const std::shared_ptr<net::data::player::HistoryRes>&) {
    if (inStage()) buildGrid(TAB_SKILL);
}

void WarBookPage::openInfo(const WarBookItemRender& entry) {
    const int id = int(entry.id());
    if (entry.type() == WarBookItemRender::TYPE_ROLE) {
        data::openWindow(data::RoleDataManger::VIEW_ROLE_WINDOW,
                         croe::GameHandle::getInstance().data().roleData->baseRole(id));
    } else if (entry.type() == WarBookItemRender::TYPE_SKILL) {
        data::openWindow(data::SkillDataManager::VIEW_SKILL_WINDOW, data::SkillDataManager::baseSkill(id));
    } else if (entry.type() == WarBookItemRender::TYPE_EQUIP) {
        data::openWindow(data::EquipDataManager::VIEW_EQUIP_WINDOW, data::EquipDataManager::basePiece(id));
    }
}

void WarBookPage::flattenGrids() {
    // Tabs not built yet have empty references and are skipped.
    for (const auto& ref : _grids)
        if (LayerScrollContainer* g = ref.get()) g->flattenAllLayers();
}

void WarBookPage::dispose() {
    if (disposed()) return;
    // Grids off the page are not its children, so they are released here before the base class
    // takes the page down.
    for (auto& held : _offPage) held.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::warbook
