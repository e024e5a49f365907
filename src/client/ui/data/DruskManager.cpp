/*
 * Sends the world boss's requests, holds one pending prize and builds the ranking rows. The three
 * prize entry points wrap their record in a Pending and pass it to storePrize; an attack's prize
 * waits there, while the other two go straight on to showPrizeNow. That method takes the prize
 * out, stops the playback, changes the page and opens the window, in that order. The ranking
 * windows read their rows from the records kept here, which are therefore stored before a window
 * opens.
 */
#include "client/ui/data/DruskManager.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/WorldBossProcessor.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/net/data/worldboss/DamageRecord.h"
#include "client/net/data/worldboss/WorldBossActivePaiHang.h"
#include "client/net/data/worldboss/WorldBossAttackInfo.h"
#include "client/net/data/worldboss/WorldBossFightPrize.h"
#include "client/net/data/worldboss/WorldBossPaiHang.h"
#include "client/net/data/worldboss/WorldBossPaihangPrize.h"
#include "client/net/data/worldboss/WorldBossPlayerInfo.h"
#include "client/net/data/worldboss/WorldBossSummary.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/WarDataManager.h"

namespace client::ui::data {

using drusk::PaiHangData;
using net::data::item::SimpleItemData;
using net::data::worldboss::DamageRecord;

DruskManager& druskData() { return croe::GameHandle::getInstance().data().manager<DruskManager>(); }

// The prize waiting to be shown: one of the three records, by the kind stored with it.
struct DruskManager::Pending {
    // storePrize's callers fill one of the three; showPrizeNow picks the branch by which one is
    // set.
    std::shared_ptr<net::data::worldboss::WorldBossFightPrize> fight;
    std::shared_ptr<net::data::worldboss::WorldBossPaihangPrize> paihang;
    std::shared_ptr<net::data::worldboss::WorldBossSummary> summary;
};

namespace {

void swapPage(const char* id) {
    if (GameUI* ui = croe::GameHandle::getInstance().ui()) ui->swapPage(id);
}

void addItem(std::vector<SimpleItemData>& items, int itemid, int quantity) {
    // Skipping empty amounts lets showPrizeNow take an empty list to mean there is nothing to
    // show.
    if (quantity <= 0) return;
    SimpleItemData item;
    item.itemid = itemid;
    item.quantity = quantity;
    items.push_back(std::move(item));
}

PaiHangData playerRow(const DamageRecord& record, int index, const DruskManager::Atlas& atlas,
                      const DruskManager::Atlas& numAtlas) {
    return {.index = index,
            .playerName = record.name.value_or(""),
            .level = record.level,
            .hurt = record.damage,
            .atlas = atlas,
            .numAtlas = numAtlas,
            .type = PaiHangData::CONTENT,
            .playerid = record.playerid,
            .serverid = record.serverid};
}

PaiHangData headRow(const char* type, const DruskManager::Atlas& atlas) {
    PaiHangData row;
    row.type = type;
    row.atlas = atlas;
    return row;
}

// The fleets of a damage list, largest damage first, numbered from 1; the stored list keeps
// its order.
void appendRanking(std::vector<PaiHangData>& rows, std::vector<DamageRecord> ranking, const DruskManager::Atlas& atlas,
                   const DruskManager::Atlas& numAtlas) {
    // The list is a copy, so sorting it is free of side effects. Damages 50, 90 and 70 come out as
    // 90, 70 and 50 with the numbers 1, 2 and 3.
    DamageRecord::sortByDamage(ranking);
    int index = 0;
    for (const DamageRecord& record : ranking) rows.push_back(playerRow(record, ++index, atlas, numAtlas));
}

}  // namespace

// Defined here because tmpPlayerDamageInfo holds its records by value, and the header only
// declares their class.
DruskManager::DruskManager() = default;
DruskManager::~DruskManager() = default;

// As with the other requests, nothing is queued when there is no command client: the call is
// traced and dropped.
void DruskManager::requestOpen() {
    if (auto* client = commandClient("world boss state")) client->modWorldBoss().requestOpen();
}

void DruskManager::requestEnterFight() {
    if (auto* client = commandClient("world boss enter")) client->modWorldBoss().requestEnterFight();
}

void DruskManager::requestFight(const std::string& type) {
    if (auto* client = commandClient("world boss attack")) client->modWorldBoss().requestFight(type);
}

void DruskManager::requestShowPaihang() {
    if (auto* client = commandClient("world boss ranking")) client->modWorldBoss().requestShowPaihang();
}

void DruskManager::requestLeave() {
    if (auto* client = commandClient("world boss leave")) client->modWorldBoss().requestLeave();
}

void DruskManager::requestTuoguan(const std::string& type) {
    if (auto* client = commandClient("world boss auto-battle")) client->modWorldBoss().requestTuoguan(type);
}

void DruskManager::showFightPrize(std::shared_ptr<net::data::worldboss::WorldBossFightPrize> prize) {
    auto pending = std::make_shared<Pending>();
    pending->fight = std::move(prize);
    // Not shown yet, so the reward does not appear before the fight has played out.
    storePrize(PRIZE_FIGHT, std::move(pending), false);
}

void DruskManager::showPaihangPrize(std::shared_ptr<net::data::worldboss::WorldBossPaihangPrize> prize) {
    auto pending = std::make_shared<Pending>();
    pending->paihang = std::move(prize);
    storePrize(PRIZE_PAIHANG, std::move(pending), true);
}

void DruskManager::showSummary(std::shared_ptr<net::data::worldboss::WorldBossSummary> summary) {
    auto pending = std::make_shared<Pending>();
    pending->summary = std::move(summary);
    storePrize(PRIZE_SUMMARY, std::move(pending), true);
}

// There is a single slot: a prize still waiting is replaced by the new one and not shown.
void DruskManager::storePrize(int type, std::shared_ptr<Pending> prize, bool now) {
    _prizeType = type;
    _prizeItem = std::move(prize);
    if (now) showPrizeNow();
}

// Looks inside the holder as well, because a null record from a caller still gets wrapped in a
// Pending.
bool DruskManager::prizePending() const {
    return _prizeItem && (_prizeItem->fight || _prizeItem->paihang || _prizeItem->summary);
}

void DruskManager::showPrizeNow() {
    const bool pending = prizePending();
    // The kind alone is not enough: _prizeType outlasts the prize, so without the pending test a
    // later call would leave the battle a second time.
    const bool battleOver = pending && (_prizeType == PRIZE_PAIHANG || _prizeType == PRIZE_SUMMARY);
    // Taken before the page changes: the boss's cell on "09" shows a pending prize as it comes
    // up, which must find none.
    const std::shared_ptr<Pending> prize = pending ? std::move(_prizeItem) : nullptr;
    // A stopped playback goes back to the fight page, with or without a prize: only the end of
    // the battle leads elsewhere.
    const bool stopped = hooks.stopFightPlayback && hooks.stopFightPlayback();
    if (stopped && !battleOver) swapPage(KLUiType::DRUSK_FIGHT_PAGE);
    if (battleOver) {
        requestLeave();
        // Drops the attack lines still to be rolled, so a fight page built later does not replay
        // those of a finished battle.
        tmpPlayerDamageInfo.reset();
        swapPage(KLUiType::FIRE_PAGE);
        auto& data = croe::GameHandle::getInstance().data();
        if (data.warData) data.warData->jumpRound = WarDataManager::JUMP_ROUND_REST;
    }
    // With nothing pending the call has still stopped a playback and returned to the fight page.
    if (!prize) return;
    std::vector<SimpleItemData> items;
    if (prize->fight) {
        addItem(items, TRAINING_ITEM, prize->fight->quantity);
        addItem(items, SILVER, prize->fight->yinbi);
    } else if (prize->paihang) {
        addItem(items, TRAINING_ITEM, prize->paihang->quantity);
        addItem(items, SILVER, prize->paihang->yinbi);
        addItem(items, GOLD, prize->paihang->yuanbao);
        // The ranking prize can also bring an item of its own, whose id comes with the record.
        addItem(items, prize->paihang->hunPoId, prize->paihang->hunPoCount);
    } else if (prize->summary) {
        // Kept for each summary, since the window's rows are built from it, but opened by rank:
        // place 10 just stores it, place 11 opens the window.
        worldBossSummaryData = prize->summary;
        if (worldBossSummaryData->rank > PRIZE_PLACES) {
            components::Loading::showLoading();
            openWindow(PAIHANG_WINDOW, PaiHangMode::SUMMARY);
        }
        return;
    }
    // Happens when each amount was 0 or less; an empty window would otherwise open.
    if (items.empty()) return;
    components::Loading::showLoading();
    openWindow(BagDataManager::GAINED_ITEMS_WINDOW, items);
}

// A null reply keeps the earlier ranking and opens nothing. The record is stored first because
// getPaiHangListData reads it.
void DruskManager::onPaiHang(std::shared_ptr<net::data::worldboss::WorldBossPaiHang> record) {
    if (!record) return;
    _paiHangData = std::move(record);
    openWindow(PAIHANG_WINDOW, PaiHangMode::LAST_BATTLE);
}

std::vector<PaiHangData> DruskManager::getDamageRankListData(
    const net::data::worldboss::WorldBossActivePaiHang* record) {
    std::vector<PaiHangData> rows;
    // The live panel passes no atlases, so its rows carry null ones.
    if (record) appendRanking(rows, record->ranks.value(), nullptr, nullptr);
    return rows;
}

std::vector<PaiHangData> DruskManager::getPaiHangListData(const Atlas& atlas, const Atlas& numAtlas) const {
    std::vector<PaiHangData> rows;
    if (!_paiHangData) return rows;
    rows.push_back(headRow(PaiHangData::DESC, atlas));
    // A battle without fleets shows the head alone. With three fleets there are 1 + 1 + 3 = 5
    // rows.
    if (_paiHangData->paihang.empty()) return rows;
    // Index 0 sets the last hit apart from the fleets, whose numbers start at 1.
    rows.push_back(playerRow(_paiHangData->lastHit, 0, atlas, numAtlas));
    appendRanking(rows, _paiHangData->paihang.value(), atlas, numAtlas);
    return rows;
}

std::vector<PaiHangData> DruskManager::getWorldBossSummary(const Atlas& atlas, const Atlas& numAtlas) const {
    std::vector<PaiHangData> rows;
    if (!worldBossSummaryData) return rows;
    rows.push_back(headRow(PaiHangData::WORLD_BOSS_DESC, atlas));
    if (worldBossSummaryData->paihang.empty()) return rows;
    // A player id of 0 means no last hit is known. Three fleets then give 4 rows instead of 5, and
    // the ranking still starts at 1.
    if (worldBossSummaryData->lastHit.playerid != 0)
        rows.push_back(playerRow(worldBossSummaryData->lastHit, 0, atlas, numAtlas));
    appendRanking(rows, worldBossSummaryData->paihang.value(), atlas, numAtlas);
    return rows;
}

}  // namespace client::ui::data
