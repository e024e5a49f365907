/*
 * Fills the activity hub's cells from the hub model and passes incoming values to the cells they
 * concern. On opening, the page registers its pick hooks, sends the queries and builds cells from
 * the model as it stands. The typed setData overloads funnel into the string-keyed setData, where
 * route decides whether a value counts toward a rebuild and which cell receives it. cellKeyOf
 * names the cells and route names the targets, so both must produce the same strings.
 * sendOpeningRequests resets the reply count and the waiting flag that setData works with.
 */
#include "client/ui/displays/qiyu/QiYuPage.h"

#include <array>
#include <functional>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/CaiQuanDoResult.h"
#include "client/net/data/huodong/CaiQuanQueryReuslt.h"
#include "client/net/data/huodong/CanBaiQueryResult.h"
#include "client/net/data/huodong/ChiJiRes.h"
#include "client/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "client/net/data/huodong/ContinuousLoginQueryResult.h"
#include "client/net/data/huodong/DieOpenRes.h"
#include "client/net/data/huodong/FudiGainResult.h"
#include "client/net/data/huodong/FudiQueryResult.h"
#include "client/net/data/huodong/LevelPrizeGainRes.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/net/data/huodong/TeaQueryResult.h"
#include "client/net/data/huodong/XuyuanData.h"
#include "client/net/data/huodong/ZhaoCaiMessege.h"
#include "client/net/data/huodong/ZhaoCaiRes.h"
#include "client/net/data/huodong/ZhaoCaiResult.h"
#include "client/net/data/huodong/ZhidianQueryResult.h"
#include "client/net/data/huodong/cz/ConsumeHuodongGainRes.h"
#include "client/net/data/huodong/cz/ConsumeHuodongQueryRes.h"
#include "client/net/data/huodong/cz/InvPrizeQueryRes.h"
#include "client/net/data/huodong/cz/MonthCardHuodongGainRes.h"
#include "client/net/data/huodong/cz/MonthCardHuodongQueryRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/player/RoleBiguanRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/displays/qiyu/CanBaiCell.h"
#include "client/ui/displays/qiyu/ConsumeRebateCell.h"
#include "client/ui/displays/qiyu/ContinuousLandingCell.h"
#include "client/ui/displays/qiyu/InvPrizeCell.h"
#include "client/ui/displays/qiyu/LaMianCell.h"
#include "client/ui/displays/qiyu/LevelPrizeCell.h"
#include "client/ui/displays/qiyu/MonthCardCell.h"
#include "client/ui/displays/qiyu/ZhaoCaiCell.h"
#include "client/ui/displays/qiyu/ZhiDianCell.h"
#include "client/ui/displays/qiyu/tanbao/TanBaoCell.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanCell.h"
#include "client/ui/displays/qiyu/langhuanfudi/LangHunFuDiCell.h"
#include "client/ui/data/KaoRouDataManager.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouCell.h"
#include "client/ui/displays/qiyu/xiulian/XiuLianCell.h"
#include "client/ui/displays/qiyu/xuyuan/XuYuanCell.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/HubPages.h"

namespace client::ui::displays::qiyu {

namespace {

using data::qiyu::ActivityEntry;
using data::qiyu::ActivityPage;
using game::dataCenter::ClientDataType;
using Kind = ActivityPage;

data::QiYuDataManager& model() { return data::qiyuData(); }

// The cell table: one row per kind of cell the page shows. A kind without a row is left out
// of the page until its cell is built.
struct CellRow {
    Kind kind;
    // A plain function pointer, unlike std::function, lets the whole table be constexpr. The entry
    // is passed in for the kinds whose constructor needs it.
    std::unique_ptr<kit::HubCell> (*make)(const ActivityEntry& entry);
};

// Maker for cells that are default-constructed. It ignores the entry, so such a cell has to get
// its contents by delivery or from the model.
template <class Cell>
std::unique_ptr<kit::HubCell> made(const ActivityEntry&) {
    return std::make_unique<Cell>();
}

// A guidance cell belongs to one particular entry, so it needs that entry's data and index at
// construction. The index later identifies the cell in finishedOneZhiDian.
std::unique_ptr<kit::HubCell> guidance(const ActivityEntry& entry) {
    return std::make_unique<ZhiDianCell>(entry.zhiDian, entry.index);
}

// Row order has no effect on the page, because cells follow the model's order and rows are looked
// up by kind. Keep the array size equal to the number of rows: too small does not compile, and too
// large leaves value-initialised rows whose make is null.
constexpr std::array<CellRow, 15> CELLS{{
    {Kind::LA_MIAN, &made<LaMianCell>},
    {Kind::CONTINUOUS_LANDING, &made<ContinuousLandingCell>},
    {Kind::CONSUME_REBATE, &made<ConsumeRebateCell>},
    {Kind::INV_PRIZE, &made<InvPrizeCell>},
    {Kind::MONTH_CARD, &made<MonthCardCell>},
    {Kind::LEVEL_PRIZE, &made<LevelPrizeCell>},
    {Kind::CAN_BAI, &made<CanBaiCell>},
    {Kind::ZHI_DIAN, &guidance},
    {Kind::CAI_QUAN, &made<caiquan::CaiQuanCell>},
    {Kind::LANG_HUN_FU_DI, &made<langhuanfudi::LangHunFuDiCell>},
    {Kind::ZHAO_CAI, &made<ZhaoCaiCell>},
    {Kind::TAN_BAO, &made<tanbao::TanBaoCell>},
    {Kind::XIU_LIAN, &made<xiulian::XiuLianCell>},
    {Kind::XU_YUAN, &made<xuyuan::XuYuanCell>},
    {Kind::KAO_ROU, &made<kaorou::KaoRouCell>},
}};

// The result points into the static table, so it stays valid for the whole run. Null means the
// kind has no cell; entries() uses that to filter and the make callback to return no cell.
const CellRow* cellRow(Kind kind) {
    for (const CellRow& row : CELLS)
        if (row.kind == kind) return &row;
    return nullptr;
}

// Login-streak and guidance activities can have several cells at once, so their keys carry the
// entry index: the third entry, index 2, gets the key text followed by "_2". forwardPerCell and
// finishedOneZhiDian build the same strings by hand, so a change of format must be made in all
// three places. Other kinds use entry.type, which has to match the cell key that route returns for
// them.
std::string cellKeyOf(const ActivityEntry& entry) {
    if (entry.page == Kind::CONTINUOUS_LANDING)
        return std::string(ClientDataType::CONTINUOUS_LANDING_RESULT.text) + "_" + std::to_string(entry.index);
    if (entry.page == Kind::ZHI_DIAN)
        return std::string(ClientDataType::ZHIDIAN_DATA.text) + "_" + std::to_string(entry.index);
    return entry.type;
}

// Matches anywhere in the key, not just at its start. A new key that contains one of the parts
// tested in route therefore joins that activity's cell without a line of its own.
bool has(std::string_view key, std::string_view part) { return key.find(part) != std::string_view::npos; }

}  // namespace

// The first matching line wins, so a key that fits two tests follows the earlier one. Several keys
// of one activity map to a single cell key, which is how a gain result reaches the cell that is
// registered under the query's key.
QiYuPage::Route QiYuPage::route(std::string_view key) {
    using K = ClientDataType;
    if (key == K::PLAYER_DATA.name()) return {};
    // Counted but with no cell key: the value itself is not delivered. Guidance cells get their
    // data from the model's entries when the counted reply causes a rebuild.
    if (key == K::ZHIDIAN_DATA.name()) return Route{true, std::nullopt, false};
    if (key == K::LEVEL_PRIZE_DATA.name() || key == K::LEVEL_GAIN_RES.name())
        return Route{true, std::string(K::LEVEL_PRIZE_DATA.text), false};
    // Every key of this group goes to the one cell, but only the query reply counts. A result or
    // message therefore updates the cell without rebuilding the list.
    if (has(key, "zhaocai")) return Route{key == K::ZHAOCAI_QUERY.name(), std::string(K::ZHAOCAI_QUERY.text), false};
    if (has(key, "langhuanfudi"))
        return Route{key == K::LANGHUANFUDI_QUERY.name(), std::string(K::LANGHUANFUDI_QUERY.text), false};
    // Both login lists name the landing cells, since the prize results belong to those same cells.
    // The last flag stops setData from delivering the whole list to one cell; forwardPerCell
    // splits it instead.
    if (key == K::CONTINUOUS_LANDING_RESULT.name() || key == K::CONTINUOUS_PRIZE_RESULT.name())
        return Route{true, std::string(K::CONTINUOUS_LANDING_RESULT.text), true};
    if (key == K::CONSUME_REBATE_QUERY.name() || key == K::CONSUME_REBATE_GAIN.name())
        return Route{key == K::CONSUME_REBATE_QUERY.name(), std::string(K::CONSUME_REBATE_QUERY.text), false};
    if (key == K::TANBAO_OPEN.name()) return Route{false, std::string(K::TANBAO_OPEN.text), false};
    if (key == K::CAI_QUAN_DATA.name() || key == K::CAI_QUAN_RESULT.name())
        return Route{false, std::string(K::CAI_QUAN_DATA.text), false};
    if (has(key, "kaorou")) return Route{false, std::string(K::KAOROU_FIRST_PAGE.text), false};
    if (has(key, "xiulian")) return Route{false, std::string(K::XIULIAN_OPEN.text), false};
    // Unlike the other substring groups, each matching key counts here, not just the query.
    if (has(key, "monthCard")) return Route{true, std::string(K::MONTH_CARD_QUERY.text), false};
    if (key == K::INVITATION_CODE_QUERY.name() || key == K::INVITATION_CODE_GAIN.name())
        return Route{key == K::INVITATION_CODE_QUERY.name(), std::string(K::INVITATION_CODE_QUERY.text), false};
    // Any other key is its own cell key and does not count. LA_MIAN_DATA, for example, goes to the
    // cell whose key is that same text, and a key without such a cell causes no rebuild.
    return Route{false, std::string(key), false};
}

QiYuPage::QiYuPage() = default;

QiYuPage::~QiYuPage() = default;

QiYuPage* QiYuPage::current() {
    GameUI* ui = GameUI::current();
    if (!ui) return nullptr;
    auto& board = ui->stageView();
    // Searches from the last child down, so if several pages are on the board the one added on top
    // is found first. Disposed pages and pages off the stage are passed over.
    for (int i = board.numChildren() - 1; i >= 0; --i)
        if (auto* page = dynamic_cast<QiYuPage*>(board.getChildAt(i)); page && !page->disposed() && page->inStage())
            return page;
    return nullptr;
}

std::vector<ActivityEntry> QiYuPage::entries() {
    std::vector<ActivityEntry> shown;
    // Moving the entries out relies on getQiYuAcitivities returning a list of its own. If it
    // returned a reference to the model's list, each call would leave moved-from entries behind in
    // the model.
    for (ActivityEntry& entry : model().getQiYuAcitivities())
        if (cellRow(entry.page)) shown.push_back(std::move(entry));
    return shown;
}

void QiYuPage::initUI() {
    UIWindow::initUI();
    // Gives the model its way back to this page, through which it can call hideHuoDongPage and
    // finishedOneZhiDian.
    model().hubPage = this;
    const kit::Builder page(*this, nullptr, _subscriptions);
    // The callbacks capture nothing and work only from the entry or cell they are given. The
    // remembered page lives in the model, not in this window, so it outlasts the page object.
    makePages(page, kit::HubPages::Spec{.make = [](const ActivityEntry& entry) -> std::unique_ptr<kit::HubCell> {
                                            const CellRow* row = cellRow(entry.page);
                                            // entries() has already dropped the kinds without a
                                            // row, so the null branch is a guard for an entry that
                                            // comes from elsewhere.
                                            return row ? row->make(entry) : nullptr;
                                        },
                                        .cellKey = &cellKeyOf,
                                        .reuse =
                                            [](kit::HubCell& cell, const ActivityEntry& entry) {
                                                // A kept guidance cell must take the entry and index
                                                // again, because its place in the model's list may
                                                // have changed. For other kinds the cast gives null
                                                // and the cell stays as it is.
                                                if (auto* master = dynamic_cast<ZhiDianCell*>(&cell))
                                                    master->setEntry(entry.zhiDian, entry.index);
                                            },
                                        .remembered = &model().showPage,
                                        .pageShown = {}});
    holdPicks();
    sendOpeningRequests();
    // Shows what the model already holds before the replies arrive. This build touches neither the
    // count nor the waiting flag, so the rebuild at the fourth reply still takes place.
    createCells();
}

// Runs from initUI and again through requestOnReturn, so it must work both for a new page and for
// one that already has cells and a count.
void QiYuPage::sendOpeningRequests() {
    // The indicator is taken down by the first value to reach setData, not by the last reply.
    components::Loading::showLoading();
    data::QiYuDataManager& hub = model();
    hub.requestZhidianQuery();
    hub.requestLevelPrizeQuery();
    hub.requestZhaoCaiQuery();
    auto& store = croe::GameHandle::getInstance().data();
    // A stored login list is replayed instead of being asked for again. take hands it over whole,
    // so it can count and cause a rebuild, but it is not split among the cells as forwardPerCell
    // would do.
    if (auto logins = store.get(ClientDataType::CONTINUOUS_LANDING_RESULT))
        take(ClientDataType::CONTINUOUS_LANDING_RESULT.name(), logins);
    else
        hub.requestContinuousLoginQuery();
    // Prize results are only replayed when present; no query for them is sent here.
    if (auto prizes = store.get(ClientDataType::CONTINUOUS_PRIZE_RESULT))
        take(ClientDataType::CONTINUOUS_PRIZE_RESULT.name(), prizes);
    hub.requestFudiQuery();
    // Without a player the level is taken as 0 for the two level checks below.
    const int level = store.player ? store.player->level : 0;
    if (level >= data::QiYuDataManager::KAOROU_LEVEL) hub.requestKaoRouQuery();
    if (level >= data::QiYuDataManager::XIULIAN_LEVEL) hub.requestXiuLianQuery();
    hub.requestConsumeRebateQuery();
    hub.requestMonthCardQuery();
    hub.requestInvitationQuery();
    // Reset only after the stored lists were taken, so they do not use up places in the count.
    // With both lists stored, taking them on stage adds two, and this line discards both; four
    // further counted values are then needed.
    _dataState = 0;
    _pageRequested = true;
}

// Each handler returns false when the page is off stage or has no cells, which tells the caller
// that the pick was not taken. Both capture this, so their registrations are kept in
// _subscriptions, which belongs to the page.
void QiYuPage::holdPicks() {
    auto& hooks = croe::GameHandle::getInstance().data().hooks;
    _subscriptions += hooks.xiulianSelectRole.set([this](std::shared_ptr<net::data::player::RoleBiguanRes> pick) {
        if (!inStage() || !_pages || !pick) return false;
        return _pages->deliver(ClientDataType::XIULIAN_OPEN.text, ClientDataType::XIULIAN_SELECT_ROLE.name(),
                               croe::UiData(std::move(pick)));
    });
    _subscriptions += hooks.kaorouDianCan.set([this](const data::crew::FishingPick& pick) {
        if (!inStage() || !_pages) return false;
        // Stored before delivery, so the model already has the pick when the cell is told of it.
        // It stays there even if deliver returns false.
        data::kaorouData().dianCanData = pick;
        return _pages->deliver(ClientDataType::KAOROU_FIRST_PAGE.text, ClientDataType::KAOROU_DIANCAN.name(),
                               croe::UiData(std::make_shared<data::crew::FishingPick>(pick)));
    });
}

// Reads the model's entries afresh on each call, so the list follows activities that have started
// or ended since the last build.
void QiYuPage::createCells() {
    if (_pages) _pages->build(entries());
}

void QiYuPage::setData(std::string_view key, const croe::UiData& value) {
    // Comes before the stage check, so a reply that arrives after the page has left still takes
    // the indicator down.
    components::Loading::hideLoading();
    // A value that arrives off stage is neither counted nor delivered. The queries sent on return
    // make up for it.
    if (!inStage() || !_pages) return;
    if (key == ClientDataType::PLAYER_DATA.name()) {
        // Player data never counts and goes to no cell by key. Only the ZHAO_CAI cell is told, and
        // only while it is the shown one; curentPageView may give null.
        if (auto* cell = curentPageView(); cell && cell->kind() == Kind::ZHAO_CAI) cell->onPlayerDataChanged();
        return;
    }
    const Route where = route(key);
    // After an opening, counted values 1 to 3 only raise the count. The fourth clears the flag and
    // rebuilds, and from the fifth on the cleared flag alone causes a rebuild each time, whatever
    // the count.
    if (where.counted) {
        ++_dataState;
        if (!_pageRequested || _dataState == OPENING_REPLIES) {
            _pageRequested = false;
            createCells();
        }
    }
    // Delivery follows the rebuild, so a cell that this value has just brought into being receives
    // it too. While the page waits for the fourth reply, values still go to the cells built
    // earlier.
    if (where.cellKey && !where.perLoginCell) _pages->deliver(*where.cellKey, key, value);
}

// Meant only for keys that route marks perLoginCell, since the cell key is used without a check. A
// list of three records goes to the landing text with "_0", "_1" and "_2"; an empty list delivers
// nothing.
template <class List>
void QiYuPage::forwardPerCell(std::string_view key, const std::shared_ptr<List>& list) {
    const Route where = route(key);
    // Must run before the loop, because this call may rebuild the page and create the very cells
    // the records go to.
    setData(key, croe::UiData(list));
    // setData returns without a sign when the page is off stage, so the same test is needed again
    // here.
    if (!inStage() || !_pages) return;
    // Every login-streak cell takes the record of its place in the list.
    for (std::size_t n = 0; n < list->size(); ++n) {
        using Element = typename List::value_type;
        // An aliasing pointer: it points at one element but shares ownership of the whole list.
        // Nothing is copied, and the list lives as long as any cell holds its record.
        const std::shared_ptr<Element> element(list, &(*list)[n]);
        _pages->deliver(*where.cellKey + "_" + std::to_string(n), key, croe::UiData(element));
    }
}

// The overloads from here on turn a typed key into its name and wrap the record for the
// string-keyed setData. The From tag selects the overload, which is needed because several keys
// share one record type.
void QiYuPage::setData(kit::From<ClientDataType::PLAYER_DATA>,
                       const std::shared_ptr<net::data::player::PlayerData>& value) {
    take(ClientDataType::PLAYER_DATA.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::LA_MIAN_DATA>,
                       const std::shared_ptr<net::data::huodong::ChiJiRes>& value) {
    take(ClientDataType::LA_MIAN_DATA.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::ZHIDIAN_DATA>,
                       const std::shared_ptr<net::data::huodong::ZhidianQueryResult>& value) {
    take(ClientDataType::ZHIDIAN_DATA.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::LEVEL_PRIZE_DATA>,
                       const std::shared_ptr<net::data::huodong::LevelPrizeQueryRes>& value) {
    take(ClientDataType::LEVEL_PRIZE_DATA.name(), value);
}
// A claimed level prize counts like its query, so once the opening wait is over each claim also
// rebuilds the list.
void QiYuPage::setData(kit::From<ClientDataType::LEVEL_GAIN_RES>,
                       const std::shared_ptr<net::data::huodong::LevelPrizeGainRes>& value) {
    take(ClientDataType::LEVEL_GAIN_RES.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::CANBAI_QUERY_RESULT>,
                       const std::shared_ptr<net::data::huodong::CanBaiQueryResult>& value) {
    take(ClientDataType::CANBAI_QUERY_RESULT.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::LANGHUANFUDI_QUERY>,
                       const std::shared_ptr<net::data::huodong::FudiQueryResult>& value) {
    take(ClientDataType::LANGHUANFUDI_QUERY.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::LANGHUANFUDI_RESULT>,
                       const std::shared_ptr<net::data::huodong::FudiGainResult>& value) {
    take(ClientDataType::LANGHUANFUDI_RESULT.name(), value);
}
// The login lists go through forwardPerCell instead of take, so that each record reaches its own
// cell.
void QiYuPage::setData(kit::From<ClientDataType::CONTINUOUS_LANDING_RESULT>,
                       const std::shared_ptr<std::vector<net::data::huodong::ContinuousLoginQueryResult>>& value) {
    forwardPerCell(ClientDataType::CONTINUOUS_LANDING_RESULT.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::CONTINUOUS_PRIZE_RESULT>,
                       const std::shared_ptr<std::vector<net::data::huodong::ContinuousLoginPrizeResult>>& value) {
    forwardPerCell(ClientDataType::CONTINUOUS_PRIZE_RESULT.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::CONSUME_REBATE_QUERY>,
                       const std::shared_ptr<net::data::huodong::cz::ConsumeHuodongQueryRes>& value) {
    take(ClientDataType::CONSUME_REBATE_QUERY.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::CONSUME_REBATE_GAIN>,
                       const std::shared_ptr<net::data::huodong::cz::ConsumeHuodongGainRes>& value) {
    take(ClientDataType::CONSUME_REBATE_GAIN.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::MONTH_CARD_QUERY>,
                       const std::shared_ptr<net::data::huodong::cz::MonthCardHuodongQueryRes>& value) {
    take(ClientDataType::MONTH_CARD_QUERY.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::MONTH_CARD_GAIN>,
                       const std::shared_ptr<net::data::huodong::cz::MonthCardHuodongGainRes>& value) {
    take(ClientDataType::MONTH_CARD_GAIN.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::INVITATION_CODE_QUERY>,
                       const std::shared_ptr<net::data::huodong::cz::InvPrizeQueryRes>& value) {
    take(ClientDataType::INVITATION_CODE_QUERY.name(), value);
}
// Carries the same record type as CONSUME_REBATE_GAIN, yet the key sends it to the invitation
// cell.
void QiYuPage::setData(kit::From<ClientDataType::INVITATION_CODE_GAIN>,
                       const std::shared_ptr<net::data::huodong::cz::ConsumeHuodongGainRes>& value) {
    take(ClientDataType::INVITATION_CODE_GAIN.name(), value);
}

void QiYuPage::setData(kit::From<ClientDataType::XIULIAN_OPEN>,
                       const std::shared_ptr<net::data::player::RoleBiguanRes>& value) {
    take(ClientDataType::XIULIAN_OPEN.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::XIULIAN_RESULT>,
                       const std::shared_ptr<net::data::player::RoleBiguanRes>& value) {
    take(ClientDataType::XIULIAN_RESULT.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::XU_YUAN_DATA>,
                       const std::shared_ptr<net::data::huodong::XuyuanData>& value) {
    take(ClientDataType::XU_YUAN_DATA.name(), value);
}
// The three KAOROU replies share one record type, so the key delivered with the value is what
// tells a cell which reply it holds.
void QiYuPage::setData(kit::From<ClientDataType::KAOROU_DIANCAN_RES>,
                       const std::shared_ptr<net::data::huodong::TeaQueryResult>& value) {
    take(ClientDataType::KAOROU_DIANCAN_RES.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::KAOROU_KAICHI_RES>,
                       const std::shared_ptr<net::data::huodong::TeaQueryResult>& value) {
    take(ClientDataType::KAOROU_KAICHI_RES.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::KAOROU_DUIHUAN_RES>,
                       const std::shared_ptr<net::data::huodong::TeaQueryResult>& value) {
    take(ClientDataType::KAOROU_DUIHUAN_RES.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::ZHAOCAI_QUERY>,
                       const std::shared_ptr<net::data::huodong::ZhaoCaiRes>& value) {
    take(ClientDataType::ZHAOCAI_QUERY.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::ZHAOCAI_RESULT>,
                       const std::shared_ptr<net::data::huodong::ZhaoCaiResult>& value) {
    take(ClientDataType::ZHAOCAI_RESULT.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::ZHAOCAI_MSG>,
                       const std::shared_ptr<net::data::huodong::ZhaoCaiMessege>& value) {
    take(ClientDataType::ZHAOCAI_MSG.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::TANBAO_OPEN>,
                       const std::shared_ptr<net::data::huodong::DieOpenRes>& value) {
    take(ClientDataType::TANBAO_OPEN.name(), value);
}

void QiYuPage::setData(kit::From<ClientDataType::CAI_QUAN_DATA>,
                       const std::shared_ptr<net::data::huodong::CaiQuanQueryReuslt>& value) {
    take(ClientDataType::CAI_QUAN_DATA.name(), value);
}
void QiYuPage::setData(kit::From<ClientDataType::CAI_QUAN_RESULT>,
                       const std::shared_ptr<net::data::huodong::CaiQuanDoResult>& value) {
    take(ClientDataType::CAI_QUAN_RESULT.name(), value);
}

void QiYuPage::hideHuoDongPage() {
    if (!_pages) return;
    _pages->removeCell([](kit::HubCell& cell) { return cell.kind() == Kind::LEVEL_PRIZE; },
                       ClientDataType::LEVEL_PRIZE_DATA.text, entries());
}

// With guidance cells 0 to 3 and index 1, cell 1 is removed and cells 2 and 3 become 1 and 2.
// Removal has to come first: renumbering earlier would give cell 2 the index 1, and two cells
// would then match.
void QiYuPage::finishedOneZhiDian(int index) {
    if (!_pages) return;
    _pages->removeCell(
        [index](kit::HubCell& cell) {
            // The cast filters out cells of other kinds, which have no guidance index to compare.
            auto* master = dynamic_cast<ZhiDianCell*>(&cell);
            return master && master->zhiDianIndex() == index;
        },
        std::string(ClientDataType::ZHIDIAN_DATA.text) + "_" + std::to_string(index), entries());
    // The model dropped the thanked entry from its list, so the later entries stand one place
    // lower there, as the server numbers them: their cells send those places from now on.
    for (kit::HubCell* cell : _pages->cells())
        if (auto* master = dynamic_cast<ZhiDianCell*>(cell); master && master->zhiDianIndex() > index)
            master->setEntry(master->entry(), master->zhiDianIndex() - 1);
}

void QiYuPage::onItemDataChanged() {
    if (auto* cell = curentPageView(); cell && cell->kind() == Kind::XU_YUAN) cell->updateItemCount();
}

}  // namespace client::ui::displays::qiyu
