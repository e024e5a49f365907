/*
 * Passes each fishing request on to the tea module of the client that commandClient returns, with
 * its arguments as given. When no client is returned the request is dropped and the caller hears
 * nothing of it. No method here reads dianCanData, so the member's id must come from the caller.
 */
#include "client/ui/data/KaoRouDataManager.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/TeaProcessor.h"
#include "client/ui/data/CommandClient.h"

namespace client::ui::data {

KaoRouDataManager& kaorouData() { return croe::GameHandle::getInstance().data().manager<KaoRouDataManager>(); }

void KaoRouDataManager::requestQuery() {
    if (auto* client = commandClient("fishing state")) client->modTea().requestQuery();
}

void KaoRouDataManager::requestDianCanQuery(int isAverage) {
    if (auto* client = commandClient("bait choice")) client->modTea().requestDianCanQuery(isAverage);
}

void KaoRouDataManager::requestKaiChiQuery(int roleId) {
    if (auto* client = commandClient("fishing trip")) client->modTea().requestKaiChiQuery(roleId);
}

void KaoRouDataManager::requestDuiHuanQuery(int type) {
    if (auto* client = commandClient("coupon exchange")) client->modTea().requestDuiHuanQuery(type);
}

}  // namespace client::ui::data
