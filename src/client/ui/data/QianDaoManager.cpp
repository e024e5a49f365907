/*
 * Keeps the latest sign-in status list and turns it into the rows a window draws. A new list goes
 * into res first, then opens the window if it has a day to claim and none is open. A claim's reply
 * changes that same list before the open window is told. The rows are built from the prize table
 * at each call and take their status from res by position.
 */
#include "client/ui/data/QianDaoManager.h"

#include "client/common/dat/rows/LoginPrizeRow.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/player/DailyLoginRes.h"
#include "client/net/data/player/LoginGainRes.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/OpenWindow.h"

namespace client::ui::data {

namespace {

using net::data::EcmaConvert;

}  // namespace

QianDaoManager::QianDaoManager() = default;
QianDaoManager::~QianDaoManager() = default;

void QianDaoManager::onQianDaoResult(std::shared_ptr<net::data::player::DailyLoginRes> list) {
    if (!list) return;
    res = std::move(list);
    // An open window is neither replaced nor refreshed by a new list.
    if (!res->hasClaimable() || pop.get()) return;
    pop = openWindow(SIGN_IN_WINDOW);
}

void QianDaoManager::onLoginGainRes(std::shared_ptr<net::data::player::LoginGainRes> gain) {
    if (!gain) return;
    // The list must change before the window updates: rows built from res in between would still
    // show the day as unclaimed.
    if (res) res->apply(*gain);
    if (auto* window = pop.get()) window->updateListData();
}

void QianDaoManager::requestQianDao(int day) {
    if (auto* client = commandClient("sign-in prize")) client->modPlayer().requestGainLoginGift(day);
}

void QianDaoManager::adopt(engine::core::InterfaceRef<IQianDaoPop> window) {
    if (!pop.get()) pop = window;
}

std::vector<QianDayData> QianDaoManager::getQianDaoData(const Atlas& atlas, int poolId) const {
    std::vector<QianDayData> rows;
    int position = 0;
    for (const common::dat::LoginPrizeRow& day : common::dat::sheet(common::dat::LOGIN_PRIZE_SHEET).rows()) {
        QianDayData row;
        row.day = position;
        row.atlas = atlas;
        row.poolid = poolId;
        // Without a list, or at a position the list has no status for, isQianDao keeps its default
        // 0.
        if (res)
            if (const auto* status = res->loginStat.at(position)) row.isQianDao = EcmaConvert::toInt32(*status);
        for (const common::dat::LoginPrize& prize : day.prizes)
            row.items.push_back({prize.itemid, prize.quantity, poolId});
        rows.push_back(std::move(row));
        ++position;
    }
    return rows;
}

}  // namespace client::ui::data
