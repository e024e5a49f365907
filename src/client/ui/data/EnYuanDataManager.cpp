/*
 * Turns the social windows' actions into network commands and the replies into pushed lists. A
 * request looks up the client module it needs at the moment of the call and is dropped when there
 * is no client. Query and search replies go whole to the UI under a key, while add and remove
 * replies first edit the list stored under that key and then push the same object. So a query
 * reply has to come before single changes can show, and changes that arrive earlier are dropped.
 */
#include "client/ui/data/EnYuanDataManager.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/ArenaProcessor.h"
#include "client/net/client/handlers/FriendProcessor.h"
#include "client/net/data/sns/FriendInfo.h"
#include "client/net/data/sns/FriendInfoRes.h"
#include "client/net/data/sns/FriendRemoveInfo.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/data/WarDataManager.h"

namespace client::ui::data {

namespace {

using game::dataCenter::ClientDataType;
using net::data::sns::FriendInfo;
using net::data::sns::FriendInfoRes;
using net::data::sns::FriendRemoveInfo;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }

// The text names the action for commandClient. The pointer leads into the client, so callers fetch
// it afresh and use it at once instead of keeping it; null means the command is not sent.
net::client::handlers::FriendProcessor* friends(const char* what) {
    net::client::KLClient* client = commandClient(what);
    return client ? &client->modFriend() : nullptr;
}

}  // namespace

// An index outside the enum falls to the friends' key, as it does in requestQueryTab. The two
// switches must agree, or a tab would ask for one list and read another.
const kit::UiKey<FriendInfoRes>& EnYuanDataManager::keyOfTab(int tab) {
    switch (tab) {
        case ENEMIES:
            return ClientDataType::ENRMY_DATA;
        case FOLLOWED:
            return ClientDataType::ATTENTION_DATA;
        default:
            return ClientDataType::FEIRND_DATA;
    }
}

void EnYuanDataManager::requestQueryFriend() {
    if (auto* p = friends("friend list")) p->requestQueryFriend();
}

void EnYuanDataManager::requestQueryEnemy() {
    if (auto* p = friends("enemy list")) p->requestQueryEnemy();
}

void EnYuanDataManager::requestQueryFollow() {
    if (auto* p = friends("followed list")) p->requestQueryFollow();
}

void EnYuanDataManager::requestQueryTab(int tab) {
    switch (tab) {
        case ENEMIES:
            return requestQueryEnemy();
        case FOLLOWED:
            return requestQueryFollow();
        default:
            return requestQueryFriend();
    }
}

void EnYuanDataManager::requestSearchFriend(const std::string& text) {
    if (auto* p = friends("player search")) p->requestSearchFriend(text);
}

void EnYuanDataManager::requestAddFriend(int serverId, int playerId) {
    if (auto* p = friends("friend invitation")) p->requestAddFriend(serverId, playerId);
}

void EnYuanDataManager::requestFollowPlayer(int serverId, int playerId) {
    if (auto* p = friends("follow")) p->requestFollowPlayer(serverId, playerId);
}

void EnYuanDataManager::requestRemoveFriend(int serverId, int playerId) {
    if (auto* p = friends("friend removal")) p->requestRemoveFriend(serverId, playerId);
}

void EnYuanDataManager::requestRemoveFollow(int serverId, int playerId) {
    if (auto* p = friends("unfollow")) p->requestRemoveFollow(serverId, playerId);
}

void EnYuanDataManager::requestShowTeam(int serverId, int playerId) {
    if (serverId == 0) return hub().addSystemNotice(NO_LINE_UP_NOTICE);
    hub().data().teamData->requestShowTeam(serverId, playerId);
}

// The server 0 check comes before the client is looked up, so such a player gets the notice even
// when there is no client.
void EnYuanDataManager::requestViewTeam(int serverId, int playerId) {
    if (serverId == 0) return hub().addSystemNotice(NO_LINE_UP_NOTICE);
    if (auto* client = commandClient("cross-server line-up")) client->modArena().requestViewTeam(serverId, playerId);
}

// The page to return to is recorded only once a client is there and before the challenge goes out,
// so a dropped request leaves the earlier value alone.
void EnYuanDataManager::requestFightBack(int serverId, int playerId, const std::string& fromPage) {
    net::client::KLClient* client = commandClient("fight back");
    if (!client) return;
    hub().data().warData->fightFromPage = fromPage;
    client->modArena().requestFight(serverId, playerId);
}

void EnYuanDataManager::onQueryFriend(const std::shared_ptr<FriendInfoRes>& res) {
    if (res) hub().sendDataToUI(ClientDataType::FEIRND_DATA, res);
}

void EnYuanDataManager::onQueryEnemy(const std::shared_ptr<FriendInfoRes>& res) {
    if (res) hub().sendDataToUI(ClientDataType::ENRMY_DATA, res);
}

void EnYuanDataManager::onQueryFollow(const std::shared_ptr<FriendInfoRes>& res) {
    if (res) hub().sendDataToUI(ClientDataType::ATTENTION_DATA, res);
}

// Search results go under a key of their own, so they do not replace the friends' list, and the
// add and remove replies here do not edit them.
void EnYuanDataManager::onSearchFriend(const std::shared_ptr<FriendInfoRes>& res) {
    if (res) hub().sendDataToUI(ClientDataType::ADD_FRIEND_DATA, res);
}

void EnYuanDataManager::onAddFriendRequest(const std::shared_ptr<FriendInfo>& info) {
    addInfo(ClientDataType::FEIRND_DATA, info);
}

void EnYuanDataManager::onFollowPlayer(const std::shared_ptr<FriendInfo>& info) {
    addInfo(ClientDataType::ATTENTION_DATA, info);
}

void EnYuanDataManager::onAddFriendConfirm(const std::shared_ptr<FriendInfo>& info) {
    addInfo(ClientDataType::FEIRND_DATA, info);
}

void EnYuanDataManager::onAddFriendReject(const std::shared_ptr<FriendInfo>&) {}

void EnYuanDataManager::onQueryFriendRequest(const std::shared_ptr<FriendInfoRes>&) {}

void EnYuanDataManager::onRemoveFriend(const std::shared_ptr<FriendRemoveInfo>& info) {
    removeInfo(ClientDataType::FEIRND_DATA, info);
}

void EnYuanDataManager::onRemoveEnemy(const std::shared_ptr<FriendRemoveInfo>& info) {
    removeInfo(ClientDataType::ENRMY_DATA, info);
}

void EnYuanDataManager::onRemoveFollow(const std::shared_ptr<FriendRemoveInfo>& info) {
    removeInfo(ClientDataType::ATTENTION_DATA, info);
}

void EnYuanDataManager::addInfo(const kit::UiKey<FriendInfoRes>& key, const std::shared_ptr<FriendInfo>& info) {
    if (!info) return;
    const auto stored = hub().data().get(key);
    // A list never asked for is queried whole when its tab is first shown.
    if (!stored) return;
    // putFriend works on the object the data centre handed out, and that same pointer is then
    // pushed. Pushing before the edit would send the list without the new entry.
    stored->putFriend(*info);
    hub().sendDataToUI(key, stored);
}

// Mirrors addInfo: a null record or a list not yet stored ends it early, so a removal does not
// create an empty list that would pass for a queried one.
void EnYuanDataManager::removeInfo(const kit::UiKey<FriendInfoRes>& key,
                                   const std::shared_ptr<FriendRemoveInfo>& info) {
    if (!info) return;
    const auto stored = hub().data().get(key);
    if (!stored) return;
    stored->remove(*info);
    hub().sendDataToUI(key, stored);
}

}  // namespace client::ui::data
