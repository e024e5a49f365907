/*
 * Shows one cell for each fire activity it has a cell type for, and passes arriving data to the
 * cells concerned. The cell table decides which entries appear and how their cells are made or
 * renewed. Typed setData overloads pass their value on under its key's name, and the keyed setData
 * asks route whether to rebuild, feed the fragment cells or deliver to a single cell. For that
 * delivery to arrive, route and cellKeyOf must give the same key for the same cell.
 */
#include "client/ui/displays/fire/FirePage.h"

#include <array>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/canjuan/CanjuanBag.h"
#include "client/net/data/canjuan/CanjuanSkill.h"
#include "client/net/data/battle/BattleGateInfo.h"
#include "client/net/data/battle/BattleNodeBuff.h"
#include "client/net/data/battle/BattleNodePrize.h"
#include "client/net/data/battle/BattleOpenInfo.h"
#include "client/net/data/battle/BattleYestodayBuff.h"
#include "client/net/data/worldboss/WorldBossOpenInfo.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/CanJuanDataManager.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/qiyu/CanJuanCell2.h"
#include "client/ui/displays/qiyu/XueZhanCell.h"
#include "client/ui/displays/qiyu/drusk/DruskCell.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/HubPages.h"

namespace client::ui::displays::fire {

namespace {

using data::qiyu::ActivityEntry;
using game::dataCenter::ClientDataType;
using Kind = data::qiyu::ActivityPage;

data::QiYuDataManager& model() { return data::qiyuData(); }
game::dataCenter::DataCenter& store() { return croe::GameHandle::getInstance().data(); }

// The cell table: one row per kind of cell the page shows, with what a build does to a cell it
// keeps for a new entry of its kind (none: nothing). A kind without a row is left out of the
// page until its cell is built.
struct CellRow {
    Kind kind;
    std::unique_ptr<kit::HubCell> (*make)(const ActivityEntry& entry);
    void (*reuse)(kit::HubCell& cell, const ActivityEntry& entry);
};

// For cells that need nothing from their entry; the unused parameter gives it the signature the
// table expects.
template <class Cell>
std::unique_ptr<kit::HubCell> made(const ActivityEntry&) {
    return std::make_unique<Cell>();
}

std::unique_ptr<kit::HubCell> fragmentCell(const ActivityEntry& entry) {
    return std::make_unique<qiyu::CanJuanCell2>(entry);
}

// A fragment cell is built from its entry, so one that is kept must be given the new entry or it
// would go on with the old. A cell of another type is left alone.
void newFragments(kit::HubCell& cell, const ActivityEntry& entry) {
    if (auto* fragments = dynamic_cast<qiyu::CanJuanCell2*>(&cell)) fragments->updateData(entry);
}

constexpr std::array<CellRow, 3> CELLS{{
    {Kind::DRUSK, &made<qiyu::drusk::DruskCell>, nullptr},
    {Kind::XUE_ZHAN, &made<qiyu::XueZhanCell>, nullptr},
    {Kind::CAN_JUAN, &fragmentCell, &newFragments},
}};

// Returns null for a kind without a row; entries uses that to filter, and the callbacks in initUI
// check for it.
const CellRow* cellRow(Kind kind) {
    for (const CellRow& row : CELLS)
        if (row.kind == kind) return &row;
    return nullptr;
}

bool has(std::string_view key, std::string_view part) { return key.find(part) != std::string_view::npos; }

}  // namespace

// Exact names are tested first, then the partial match, and any other key is taken as a cell's own
// key.
FirePage::Route FirePage::route(std::string_view key) {
    if (key == ClientDataType::CAN_JUAN_BAG_DATA.name()) return {Route::To::REBUILD, {}};
    if (key == ClientDataType::CAN_JUAN_SINGLE_DATA.name()) return {Route::To::FRAGMENT_CELLS, {}};
    if (key == ClientDataType::DRUSKLAIXI_OPEN.name()) return {Route::To::CELL, ClientDataType::DRUSKLAIXI_OPEN.text};
    // Any key containing this text goes to the one cell registered under XUE_ZHAN_INDEX, so
    // several kinds of data can share a cell.
    if (has(key, "xueZhan")) return {Route::To::CELL, ClientDataType::XUE_ZHAN_INDEX.text};
    return {Route::To::CELL, std::string(key)};
}

// The page id tells fragment cells apart: page id 3 gives CANJUAN_KEY followed by 3. Other cells
// are known by their entry's type alone, so two entries of the same type would get the same key.
std::string FirePage::cellKeyOf(const ActivityEntry& entry) {
    if (entry.page == Kind::CAN_JUAN) return CANJUAN_KEY + std::to_string(entry.pageid);
    return entry.type;
}

// Keeps the order of the activity list and drops the kinds that have no row in the cell table.
std::vector<ActivityEntry> FirePage::entries() {
    std::vector<ActivityEntry> shown;
    for (ActivityEntry& entry : model().getFireAcitivities())
        if (cellRow(entry.page)) shown.push_back(std::move(entry));
    return shown;
}

FirePage::FirePage() = default;

FirePage::~FirePage() = default;

// The pages must exist before createCells, which does nothing without them.
void FirePage::initUI() {
    UIWindow::initUI();
    const kit::Builder page(*this, nullptr, _subscriptions);
    makePages(page, kit::HubPages::Spec{.make = [](const ActivityEntry& entry) -> std::unique_ptr<kit::HubCell> {
                                            const CellRow* row = cellRow(entry.page);
                                            return row ? row->make(entry) : nullptr;
                                        },
                                        .cellKey = &cellKeyOf,
                                        .reuse =
                                            [](kit::HubCell& cell, const ActivityEntry& entry) {
                                                // Two of the table's rows have no reuse function, so
                                                // the pointer is tested as well as the row.
                                                if (const CellRow* row = cellRow(entry.page); row && row->reuse)
                                                    row->reuse(cell, entry);
                                            },
                                        .remembered = &model().showFirePage,
                                        .pageShown = {}});
    // The cells are built straight away from the entries already held; when the bag data arrives,
    // route answers REBUILD and they are built again.
    requestData();
    createCells();
}

void FirePage::requestData() {
    components::Loading::showLoading();
    if (store().canjuanData) store().canjuanData->requestCanjuanList();
}

void FirePage::createCells() {
    if (_pages) _pages->build(entries());
}

// The loading sign is taken down before the stage check, so an answer that comes while the page is
// off the stage still clears it. The value itself is then dropped.
void FirePage::setData(std::string_view key, const croe::UiData& value) {
    components::Loading::hideLoading();
    if (!inStage() || !_pages) return;
    const Route where = route(key);
    switch (where.to) {
        case Route::To::REBUILD:
            createCells();
            return;
        case Route::To::FRAGMENT_CELLS:
            // The route for this data names no page id, so every fragment cell receives the value.
            for (kit::HubCell* cell : _pages->cells())
                if (cell->kind() == Kind::CAN_JUAN) cell->setData("", value);
            return;
        case Route::To::CELL:
            // The original key goes along with the cell's key, so a cell that serves several keys
            // can tell which data it was given.
            _pages->deliver(where.cellKey, key, value);
            return;
    }
}

// The tag type ties each overload to one data key, and the value is passed on under that key's
// name, which is what route compares.
void FirePage::setData(kit::From<ClientDataType::DRUSKLAIXI_OPEN>,
                       const std::shared_ptr<net::data::worldboss::WorldBossOpenInfo>& value) {
    take(ClientDataType::DRUSKLAIXI_OPEN.name(), value);
}
void FirePage::setData(kit::From<ClientDataType::CAN_JUAN_BAG_DATA>,
                       const std::shared_ptr<net::data::canjuan::CanjuanBag>& value) {
    take(ClientDataType::CAN_JUAN_BAG_DATA.name(), value);
}
void FirePage::setData(kit::From<ClientDataType::CAN_JUAN_SINGLE_DATA>,
                       const std::shared_ptr<net::data::canjuan::CanjuanSkill>& value) {
    take(ClientDataType::CAN_JUAN_SINGLE_DATA.name(), value);
}

// This and the four overloads after it keep their own key names instead of a common one; choosing
// the cell is left to route.
void FirePage::setData(kit::From<ClientDataType::XUE_ZHAN_INDEX>,
                       const std::shared_ptr<net::data::battle::BattleOpenInfo>& value) {
    take(ClientDataType::XUE_ZHAN_INDEX.name(), value);
}
void FirePage::setData(kit::From<ClientDataType::XUE_ZHAN_GATE_INFO>,
                       const std::shared_ptr<net::data::battle::BattleGateInfo>& value) {
    take(ClientDataType::XUE_ZHAN_GATE_INFO.name(), value);
}
void FirePage::setData(kit::From<ClientDataType::XUE_ZHAN_YESTERDAY_BUFFER>,
                       const std::shared_ptr<net::data::battle::BattleYestodayBuff>& value) {
    take(ClientDataType::XUE_ZHAN_YESTERDAY_BUFFER.name(), value);
}
void FirePage::setData(kit::From<ClientDataType::XUE_ZHAN_NODE_BUFFER>,
                       const std::shared_ptr<net::data::battle::BattleNodeBuff>& value) {
    take(ClientDataType::XUE_ZHAN_NODE_BUFFER.name(), value);
}
void FirePage::setData(kit::From<ClientDataType::XUE_ZHAN_NODE_PRIZE>,
                       const std::shared_ptr<net::data::battle::BattleNodePrize>& value) {
    take(ClientDataType::XUE_ZHAN_NODE_PRIZE.name(), value);
}

}  // namespace client::ui::displays::fire
