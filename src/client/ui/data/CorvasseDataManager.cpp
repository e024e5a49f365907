/*
 * Sends the secret shop's commands and takes in its offers. A request returns nothing to its
 * caller: the offer arrives later in onOpenMystery, which stores it, brings up the page and passes
 * it on to the UI.
 */
#include "client/ui/data/CorvasseDataManager.h"

#include "client/croe/GameHandle.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/CashshopProcessor.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/mystery/MysteryData.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/CommandClient.h"

namespace client::ui::data {

CorvasseDataManager::CorvasseDataManager() = default;
CorvasseDataManager::~CorvasseDataManager() = default;

void CorvasseDataManager::requestOpenMystery() {
    if (auto* client = commandClient("secret shop")) client->modCashShop().requestOpenMystery();
}

void CorvasseDataManager::requestRefreshMystery() {
    if (auto* client = commandClient("secret shop refresh")) client->modCashShop().requestRefreshMystery();
}

void CorvasseDataManager::requestGainMystery(int id) {
    if (auto* client = commandClient("secret shop exchange")) client->modCashShop().requestGainMystery(id);
}

// A null reply leaves the last offer and its arrival time as they were. Both are stored before the
// page swap, so a page built by it can already read them; the send follows the swap, when the page
// is there to receive the offer.
void CorvasseDataManager::onOpenMystery(std::shared_ptr<net::data::mystery::MysteryData> res) {
    if (!res) return;
    data = std::move(res);
    arenTime = net::data::ArrivalClock::nowMs();
    // Nothing happens when the shop is shown already (after a refresh or an exchange on it).
    if (GameUI* ui = croe::GameHandle::getInstance().ui()) ui->swapPage(CORVASSE_PAGE);
    croe::GameHandle::getInstance().sendDataToUI(MYSTERY_DATA, data);
}

std::vector<net::data::mystery::MysteryGoodItem> CorvasseDataManager::getShenMiShangDaiListData(
    const net::data::mystery::MysteryData& offer) {
    return {offer.goods.begin(), offer.goods.end()};
}

}  // namespace client::ui::data
