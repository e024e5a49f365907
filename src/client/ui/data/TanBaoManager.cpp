/*
 * Turns the dice prize table into board items and the tally of wins into rows for the gains list,
 * and sends the dice requests. typed() gives a table entry its code and level, and
 * getTanBaoItems() places the results by key. getGainsData() reads gains and tanbaoItems side by
 * side, so the same index must mean the same prize in both. Requests pass through send(), which
 * does nothing without a client.
 */
#include "client/ui/data/TanBaoManager.h"

#include <algorithm>
#include <cstdint>

#include "client/common/TimerManager.h"
#include "client/common/dat/rows/DiePrizeRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/DieProcessor.h"
#include "client/net/data/EcmaConvert.h"
#include "client/ui/data/CommandClient.h"

namespace client::ui::data {

TanBaoManager& tanbaoData() { return croe::GameHandle::getInstance().data().manager<TanBaoManager>(); }

namespace {

// The level of a prize whose level goes by its key: the first key of the run gives 1.
int levelByKey(int key, int first, int last) { return key >= first && key <= last ? key - first + 1 : 0; }

}  // namespace

// An unknown kind keeps the default item id and level, with only its index and count set.
TanBaoItemInfo TanBaoManager::typed(int key, std::string_view kind, int quantity) {
    TanBaoItemInfo info{.index = key, .count = quantity};
    if (kind == "yuanbao") {
        info.itemid = TYPE_YUANBAO;
        // A quantity of 30 gives level 2 and 31 gives level 3.
        info.level = quantity <= 30 ? 2 : 3;
    } else if (kind == "yinbi") {
        info.itemid = TYPE_YINBI;
        info.level = quantity <= 22500 ? 1 : 2;
    } else if (kind == "skill") {
        info.itemid = TYPE_SKILL;
        // Keys 9, 10 and 11 give levels 1, 2 and 3; a key outside that run gives 0.
        info.level = levelByKey(key, 9, 11);
    } else if (kind == "jinlian") {
        info.itemid = TYPE_CAILIAO;
        // Keys 12 to 17 give levels 1 to 6, so moving these prizes in the table changes their
        // levels.
        info.level = levelByKey(key, 12, 17);
    } else if (kind == "prize") {
        info.itemid = TYPE_SANBEI;
        info.level = 5;
    } else if (kind == "die") {
        info.itemid = TYPE_SHAIZI;
        // 0 and 1 are used as the level directly, and larger quantities share level 2.
        info.level = quantity <= 1 ? quantity : 2;
    } else if (kind == "xuyuan") {
        info.itemid = XUYUAN_ITEM;
        info.level = 2;
    } else if (kind == "biguan") {
        info.itemid = BIGUAN_ITEM;
        info.level = 2;
    }
    // Type repeats the item code, which getGainsData later switches on.
    info.type = info.itemid;
    return info;
}

std::vector<TanBaoItemInfo> TanBaoManager::getTanBaoItems() {
    std::vector<TanBaoItemInfo> items;
    const common::dat::DiePrizesRow* table = common::dat::row(common::dat::DIE_SHEET, common::dat::DIE_PRIZES);
    if (!table) return items;
    int size = 0;
    // The size follows the largest key, not the number of entries: keys 0, 2 and 5 give six items.
    for (const auto& [key, prize] : table->prizes) size = std::max(size, key + 1);
    items.resize(static_cast<std::size_t>(size));
    // Gaps in the table still get an item that knows its index, so position and key stay equal.
    for (int key = 0; key < size; ++key) items[static_cast<std::size_t>(key)].index = key;
    for (const auto& [key, prize] : table->prizes)
        items[static_cast<std::size_t>(key)] = typed(key, prize.type.value_or(""), prize.quantity);
    return items;
}

std::vector<TanBaoGainRow> TanBaoManager::getGainsData(const std::string& atlas, int poolId) const {
    std::vector<TanBaoGainRow> rows;
    if (!gains) return rows;
    // A named empty list, because the reference below must refer to something that lives as long
    // as it does.
    const std::vector<TanBaoItemInfo> none;
    const std::vector<TanBaoItemInfo>& prizes = tanbaoItems ? *tanbaoItems : none;
    const auto add = [&](int code, int level) {
        rows.push_back({.type = code, .itemid = code, .level = level, .poolid = poolId, .atlas = atlas});
    };
    // The order of these calls is the order of the rows. The four fixed codes get a row even when
    // nothing was won.
    add(TYPE_YUANBAO, 1);
    add(TYPE_YINBI, 1);
    for (const TanBaoItemInfo& prize : prizes)
        if (prize.type == TYPE_SKILL || prize.type == TYPE_CAILIAO) add(prize.type, prize.level);
    add(XUYUAN_ITEM, 2);
    add(BIGUAN_ITEM, 2);

    // Callers use the result without testing it, so pass only codes that were added above.
    const auto rowOf = [&rows](int code) {
        return std::find_if(rows.begin(), rows.end(), [code](const TanBaoGainRow& row) { return row.type == code; });
    };
    // Stops at the shorter list when tally and board differ in length.
    const std::size_t counted = std::min(gains->size(), prizes.size());
    for (std::size_t key = 0; key < counted; ++key) {
        const int won = (*gains)[key];
        const TanBaoItemInfo& prize = prizes[key];
        switch (prize.type) {
            case TYPE_YUANBAO:
            case TYPE_YINBI: {
                // Held to the ints' range however many a tally gives of a large prize.
                int& count = rowOf(prize.type)->count;
                // The product is formed in 64 bits before it is held to range: 3 wins of 22500 add
                // 67500.
                count = net::data::EcmaConvert::held(count + std::int64_t{won} * prize.count);
                break;
            }
            case TYPE_SKILL:
            case TYPE_CAILIAO:
                // These count wins, not quantities, and go to the row of the same level.
                for (TanBaoGainRow& row : rows)
                    if (row.type == prize.type && row.level == prize.level) row.count += won;
                break;
            case XUYUAN_ITEM:
            case BIGUAN_ITEM:
                rowOf(prize.type)->count += won;
                break;
            // Other prizes, such as extra dice, have no row here and are skipped.
            default:
                break;
        }
    }
    return rows;
}

namespace {

template <class Send>
void send(const char* what, Send request) {
    if (auto* client = commandClient(what)) request(client->ModDie());
}

}  // namespace

void TanBaoManager::requestOpen() {
    send("dice board open", [](auto& die) { die.requestOpen(); });
}

void TanBaoManager::requestQuery() {
    // Drops a delayed query that is still waiting, so it does not follow this one.
    _query.disconnect();
    send("dice board query", [](auto& die) { die.requestQuery(); });
}

void TanBaoManager::requestQueryLater() {
    // Only the address matters: being static, it stays the same and identifies this timer
    // callback.
    static const char QUERY_TAG = 0;
    // The timer counts in ticks, so the delay is converted from milliseconds.
    _query =
        common::TimerManager::getInstance().add(common::TimerCallback(this, &QUERY_TAG, [this] { requestQuery(); }),
                                                true, QUERY_DELAY_MS / common::TimerManager::TICK_MS);
}

void TanBaoManager::requestDie() {
    send("dice roll", [](auto& die) { die.requestDie(1); });
}

void TanBaoManager::requestQueryGain() {
    send("dice gains", [](auto& die) { die.requestQueryGain(); });
}

}  // namespace client::ui::data
