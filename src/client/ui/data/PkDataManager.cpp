/*
 * Sends the arena commands, turns arena panels, scores and reports into list rows, and handles the
 * arena replies. A request reaches the arena module through one helper and does nothing when there
 * is no client. Replies come back through the on... methods, which patch the panel or score held
 * by the data centre, pass the data on to the screens and open windows. The row builders are
 * static and work from the data passed in and the data sheets, so they can be called at any time
 * without changing the stored state.
 */
#include "client/ui/data/PkDataManager.h"

#include <algorithm>
#include <utility>

#include "client/common/dat/rows/ArenaRows.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/ArenaProcessor.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/arena/ArenaChallenge.h"
#include "client/net/data/arena/ArenaFightResult.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/net/data/arena/ArenaPrize.h"
#include "client/net/data/arena/ArenaScore.h"
#include "client/net/data/arena/Attributes.h"
#include "client/net/data/arena/BuyYiZhiRes.h"
#include "client/net/data/arena/ReportList.h"
#include "client/net/data/arena/WorldPrizeRes.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/OpenWindow.h"
#include "engine/core/Trace.h"

namespace client::ui::data {

namespace {

using components::KLPopUpManager;
using components::Loading;
using engine::codec::Json;
using game::dataCenter::ClientDataType;
using net::data::EcmaConvert;
using namespace net::data::arena;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }
game::dataCenter::DataCenter& dataCenter() { return hub().data(); }

// Gives the arena module of the command client, or null when there is none; callers must test the
// result. The text names the request for commandClient.
net::client::handlers::ArenaProcessor* arena(const char* what) {
    net::client::KLClient* client = commandClient(what);
    return client ? &client->modArena() : nullptr;
}

std::vector<int> facesOf(const ArenaRecord& record) {
    std::vector<int> faces;
    for (const Json& face : record.faces) faces.push_back(EcmaConvert::toInt32(face));
    return faces;
}

std::vector<double> numbersOf(const net::data::ArrayObj<Json>& list) {
    std::vector<double> numbers;
    for (const Json& value : list) numbers.push_back(EcmaConvert::toNumber(value));
    return numbers;
}

// The rows of a panel in list order, each with its kind: an enemy is a strike-back row
// whichever list holds it. `own` goes between the challengeable and the lower players.
template <class MakeRow>
std::vector<ArenaListRow> listRows(const ArenaPanel& panel, ArenaListRow own, const MakeRow& make) {
    std::vector<ArenaListRow> rows;
    // The last argument doesn't affect the type; it is handed to the row maker, which decides what
    // a challengeable row gets.
    const auto add = [&](const net::data::ArrayObj<ArenaRecord>& list, const char* type, bool challengeable) {
        for (const ArenaRecord& record : list)
            rows.push_back(make(record, record.enemy ? "beatback" : type, challengeable));
    };
    add(panel.showPlayers, "show", false);
    add(panel.enemyPlayers, "beatback", false);
    add(panel.challengePlayers, "attack", true);
    rows.push_back(std::move(own));
    add(panel.weakPlayers, "lower", false);
    return rows;
}

// Fills the part of a row that both ladders share. The open flag and canTiaoZhan keep their
// defaults here; the cross-server list sets them afterwards.
ArenaListRow otherRow(const ArenaRecord& record, const char* type, int poolId, const char* table) {
    ArenaListRow row;
    row.type = type;
    row.name = record.name.value_or("");
    row.rank = record.rank;
    row.level = record.level;
    row.faces = facesOf(record);
    row.attrs = numbersOf(record.attrs);
    row.serverid = record.serverid;
    row.playerid = record.playerid;
    row.poolid = poolId;
    row.exp = PkDataManager::rankPoints(table, record.rank);
    return row;
}

ArenaPrizeRow prizeRow(const common::dat::ArenaPrizeSheetRow& columns, int id, const char* type,
                       const ArenaScore& score) {
    ArenaPrizeRow row;
    row.face = columns.face;
    row.name = columns.name.value_or("");
    row.desc = columns.desc.value_or("");
    row.needScore = columns.needScore;
    row.reqRank = columns.reqRank;
    row.repeat = columns.repeat;
    row.id = id;
    row.type = type;
    row.score = score.score;
    row.kuafuScore = score.kuafuScore;
    return row;
}

}  // namespace

PkDataManager::PkDataManager() = default;

// Defined here, where EffectSet is a complete type: the header only declares it, and the unique
// pointer needs the full class to delete it.
PkDataManager::~PkDataManager() = default;

// Like the requests below, this is dropped when arena() gives null; nothing is queued for a later
// connection.
void PkDataManager::requestOpen() {
    if (auto* p = arena("arena panel")) p->requestOpen();
}

void PkDataManager::requestOpenPrize() {
    if (auto* p = arena("arena prizes")) p->requestOpenPrize();
}

void PkDataManager::requestGainPrize(int prizeId) {
    if (auto* p = arena("arena prize")) p->requestGainPrize(prizeId);
}

void PkDataManager::requestKuaFuPkOpen() {
    if (auto* p = arena("cross-server ladder")) p->requestQueryWorldPlayers();
}

void PkDataManager::requestKuaFuZhanBaoOpen() {
    if (auto* p = arena("cross-server reports")) p->requestQueryWorldReports();
}

void PkDataManager::requestWorldGainPrize(int prizeId) {
    if (auto* p = arena("cross-server prize")) p->requestWorldGainPrize(prizeId);
}

void PkDataManager::requestUpdateScore() {
    if (auto* p = arena("arena score")) p->requestUpdateScore();
}

void PkDataManager::requestFight(int serverId, int playerId) {
    if (auto* p = arena("arena challenge")) p->requestFight(serverId, playerId);
}

void PkDataManager::requestUseItem(int itemId) {
    if (auto* p = arena("challenge token")) p->requestUseItem(itemId);
}

void PkDataManager::requestBuyYiZhi() {
    if (auto* p = arena("energy meal")) p->requestBuyYiZhi();
}

void PkDataManager::requestQueryBuyYiZhi() {
    if (auto* p = arena("energy refill state")) p->requestQueryBuyYiZhi();
}

void PkDataManager::requestQueryWorldStatus() {
    if (auto* p = arena("encouragement status")) p->requestQueryWorldStatus();
}

void PkDataManager::requestQueryWorldReport(int reportId) {
    if (auto* p = arena("cross-server report")) p->requestQueryWorldReport(reportId);
}

void PkDataManager::requestWorldFight(int rank) {
    if (auto* p = arena("cross-server challenge")) p->requestWorldFight(rank);
}

void PkDataManager::requestViewTeam(int serverId, int playerId) {
    if (auto* p = arena("cross-server line-up")) p->requestViewTeam(serverId, playerId);
}

void PkDataManager::requestEncourage(int attr, int type) {
    if (auto* p = arena("encouragement")) p->requestEncourage(attr, type);
}

int PkDataManager::rankPoints(const char* table, double rank) {
    const auto sheet = common::dat::sheet(common::dat::rankPointSheet(table));
    // Also guarantees that bands.back() below has an element to return.
    if (sheet.empty()) return 0;
    std::vector<std::pair<double, int>> bands;
    for (const auto& [key, row] : sheet.entries()) bands.emplace_back(EcmaConvert::textToNumber(key), row.points);
    // The sheet's keys are text, so they are compared as numbers: as text, "100" would come before
    // "20" and the search below would stop at the wrong band.
    std::stable_sort(bands.begin(), bands.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // With bands ending at 10, 50 and 100, rank 11 skips the first and takes the points of the
    // band ending at 50. Rank 150 passes them all and gets those of the band ending at 100.
    for (const auto& [last, points] : bands)
        if (last >= rank) return points;
    return bands.back().second;
}

std::vector<ArenaListRow> PkDataManager::getArenaListData(const ArenaPanel& panel, int poolId) {
    ArenaListRow own;
    own.type = "me";
    own.rank = panel.rank;
    own.level = panel.level;
    own.score = panel.score;
    own.exp = rankPoints("Arena", panel.rank);
    // The challengeable flag is ignored here, so canTiaoZhan stays at its default in this list.
    return listRows(panel, std::move(own), [poolId](const ArenaRecord& record, const char* type, bool) {
        return otherRow(record, type, poolId, "Arena");
    });
}

std::vector<ArenaListRow> PkDataManager::getArenaKuaFuListData(const ArenaPanel& panel, int poolId) {
    ArenaListRow own;
    own.type = "me";
    own.rank = panel.rank;
    own.level = panel.level;
    own.score = panel.score;
    own.attrs = numbersOf(panel.attrs);
    // Rank 0 means unranked and earns nothing. It needs its own case because rankPoints would take
    // 0 as lying within the first band and return the best rank's points.
    own.exp = EcmaConvert::toInt32(panel.rank) == 0 ? 0 : rankPoints("WorldArena", panel.rank);
    // The player's own rank is the exclusive upper end of the ranks open to challenge.
    const int limit = panel.rank > 0 ? EcmaConvert::toInt32(panel.rank) : UNRANKED_LIMIT;
    return listRows(panel, std::move(own), [&](const ArenaRecord& record, const char* type, bool challengeable) {
        ArenaListRow row = otherRow(record, type, poolId, "WorldArena");
        row.open = panel.open;
        if (challengeable) {
            const int rank = EcmaConvert::toInt32(record.rank);
            // At own rank 20 the limit is 20, so ranks 15 to 19 give "1" and 14 or 20 give "0". An
            // unranked player has limit 101 and may challenge 96 to 100. Rows from the other lists
            // never reach this and keep the default.
            row.canTiaoZhan = limit - CHALLENGE_SPAN <= rank && rank < limit ? "1" : "0";
        }
        return row;
    });
}

std::vector<ArenaPrizeRow> PkDataManager::getPrizeListData(const ArenaScore& score) {
    std::vector<ArenaPrizeRow> rows;
    const auto arenaSheet = common::dat::sheet(common::dat::ARENA_PRIZE_SHEET);
    // Arena prize ids are expected to run without gaps: the first id missing from the sheet ends
    // the loop, while an id already gained is just left out.
    for (int id = 1; id <= LAST_ARENA_PRIZE; ++id) {
        const auto* columns = arenaSheet.find(id);
        if (!columns) break;
        if (!score.hasGainedPrize(id)) rows.push_back(prizeRow(*columns, id, "jingji", score));
    }
    // The cross-server prizes are added only while that arena is offered; otherwise the list ends
    // with the arena prizes.
    if (!canOpenKuaFuPk()) return rows;
    const auto kuafuSheet = common::dat::sheet(common::dat::KUAFU_PRIZE_SHEET);
    for (int id = 1; id <= LAST_KUAFU_PRIZE; ++id) {
        const auto* columns = kuafuSheet.find(id);
        // Unlike the arena loop, a missing id is skipped here, so gaps in this sheet don't hide
        // the prizes after them.
        if (!columns || score.hasGainedPrize(id)) continue;
        // Each prize goes in at the same place, pushing the earlier ones down. Arena prizes 1, 2,
        // 3 and cross-server prizes 1, 2 end up as arena 1, arena 2, cross-server 2, cross-server
        // 1, arena 3. The minimum keeps the position inside a list of fewer than two rows, and the
        // iterator is taken anew each time because an insert can invalidate it.
        const auto at = rows.begin() + std::ptrdiff_t(std::min<std::size_t>(2, rows.size()));
        rows.insert(at, prizeRow(*columns, id, "kuafu", score));
    }
    return rows;
}

std::vector<ArenaReportRow> PkDataManager::getZhanBaoListData(const ReportList& list, int poolId) {
    std::vector<ArenaReportRow> rows;
    for (const ReportRecord& record : list.reports) {
        rows.push_back({.poolid = poolId,
                        .challenger = record.challenger,
                        .defender = record.defender,
                        .rank1 = record.rank1,
                        .rank2 = record.rank2,
                        .reportId = record.reportId});
    }
    return rows;
}

// The common path of both score replies: brings the stored panel up to date, then sends the score
// to the screens with a delay. The loading display is hidden right away, not when the delayed
// score arrives.
void PkDataManager::takeScore(const std::shared_ptr<ArenaScore>& score) {
    if (!score) return;
    auto& data = dataCenter();
    // Only these three values change; the panel's player lists stay as the last panel reply left
    // them. With no panel stored yet there is nothing to patch, and the score is still sent.
    if (const auto panel = data.get(ClientDataType::ARENA_PANEL_DATA)) {
        panel->rank = score->rank;
        panel->score = score->score;
        panel->challenge = score->challenge;
        data.save(ClientDataType::ARENA_PANEL_DATA, panel);
    }
    hub().sendDataToUI(ClientDataType::ARENA_SCORE, score, DELIVERY_DELAY_MS);
    Loading::hideLoading();
}

void PkDataManager::onArenaScore(std::shared_ptr<ArenaScore> score) { takeScore(score); }

void PkDataManager::onArenaPrizePanel(std::shared_ptr<ArenaScore> score) { takeScore(score); }

void PkDataManager::onArenaFightResult(std::shared_ptr<ArenaFightResult> result) {
    // The result is only written to the trace; a null one is logged as "null".
    engine::core::Trace::write("onArenaFightResult " + (result ? result->toJson().dump() : std::string("null")));
}

// The result window is queued first and shown by popDelay once the exchange effect has stopped, so
// the effect plays before the window appears. A null prize queues no window, but the effect still
// runs.
void PkDataManager::onArenaGainPrizeResult(std::shared_ptr<ArenaPrize> prize) {
    if (prize) openWindow(PRIZE_RESULT_WINDOW, *prize, Show::QUEUED);
    Loading::hideLoading();
    // One exchange effect at a time: a newer exchange drops the one still playing, and its
    // window shows with the newer one's.
    _exchangeEffect.reset();
    GameUI* ui = GameUI::current();
    // Without a game UI there is nothing to play the effect on, so the queued window is shown at
    // once; otherwise it would stay in the queue.
    if (!ui) return KLPopUpManager::popDelay();
    _exchangeEffect = std::make_unique<skills::effects::EffectSet>(
        std::vector<skills::effects::EffectSet::Entry>{{EXCHANGE_EFFECT_KEY}}, ui);
    _exchangeEffect->setFuncOneEffectStop([this](int) {
        _exchangeEffect->clear();
        _exchangeEffect.reset();
        KLPopUpManager::popDelay();
    });
    // Playback starts only when the resources have loaded. Index 0 is the single entry given
    // above.
    _exchangeEffect->loadRes([this] { _exchangeEffect->startByIndex(0); });
}

void PkDataManager::onArenaGainTzfResult(std::shared_ptr<ArenaChallenge> challenge) {
    if (!challenge) return;
    auto& data = dataCenter();
    if (const auto panel = data.get(ClientDataType::ARENA_PANEL_DATA)) {
        panel->challenge = challenge->remainCount;
        data.save(ClientDataType::ARENA_PANEL_DATA, panel);
    }
    // Sent without the delay that the scores get.
    hub().sendDataToUI(ClientDataType::ARENA_JINJI_COUNT, challenge);
    Loading::hideLoading();
}

void PkDataManager::onArenaQueryBuyYiZhiResult(std::shared_ptr<BuyYiZhiRes> state) {
    if (state) openWindow(REFILL_WINDOW, *state);
    Loading::hideLoading();
}

void PkDataManager::showJiLiPopWindow(std::shared_ptr<Attributes> attrs) {
    if (!attrs) return;
    // A window that is still open takes the new attributes, so repeated replies don't stack
    // windows.
    if (IJiLiPop* open = jiLiPop.get()) return open->updateView(std::move(attrs));
    // If no window could be opened, the reference stays empty and the next reply tries again.
    jiLiPop = openWindow(JILI_WINDOW, attrs);
}

// Stats that arrive while the encouragement window is closed are ignored here.
void PkDataManager::updatePlayerData(const Json* stats) {
    if (IJiLiPop* open = jiLiPop.get()) open->updatePlayerData(stats);
}

// Shows the prize as a one-item list in the bag's gained-items window, then puts the new
// cross-server score into the stored ArenaScore, if there is one, and sends it to the screens
// after the usual delay.
void PkDataManager::onKuaFuPrizeResult(std::shared_ptr<WorldPrizeRes> prize) {
    if (!prize) return;
    net::data::item::SimpleItemData item;
    item.itemid = prize->itemid;
    item.quantity = prize->count;
    openWindow(BagDataManager::GAINED_ITEMS_WINDOW, {item});
    if (const auto score = dataCenter().get(ClientDataType::ARENA_SCORE)) {
        score->kuafuScore = prize->kuafuScore;
        hub().sendDataToUI(ClientDataType::ARENA_SCORE, score, DELIVERY_DELAY_MS);
    }
}

}  // namespace client::ui::data
