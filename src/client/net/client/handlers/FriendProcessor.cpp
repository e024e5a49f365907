#include "client/net/client/handlers/FriendProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IFriendListener.h"
#include "client/net/data/sns/FriendInfo.h"
#include "client/net/data/sns/FriendInfoRes.h"
#include "client/net/data/sns/FriendRemoveInfo.h"

namespace client::net::client::handlers {

FriendProcessor::FriendProcessor() : AbstractProcessor(ModuleCodes::MOD_SNS) {}

void FriendProcessor::onInit() {
    registerAction(ACT_QUERY_FRIEND, [this](int a, const Json& d) { handleQueryFriend(a, d); });
    registerAction(ACT_QUERY_ENEMY, [this](int a, const Json& d) { handleQueryEnemy(a, d); });
    registerAction(ACT_QUERY_FOLLOW, [this](int a, const Json& d) { handleQueryFollow(a, d); });
    registerAction(ACT_SEARCH_FRIEND, [this](int a, const Json& d) { handleSearchFriend(a, d); });
    registerAction(ACT_ADD_FRIEND_REQUEST, [this](int a, const Json& d) { handleAddFriendRequest(a, d); });
    registerAction(ACT_FOLLOW_PLAYER, [this](int a, const Json& d) { handleFollowPlayer(a, d); });
    registerAction(ACT_ADD_FRIEND_CONFIRM, [this](int a, const Json& d) { handleAddFriendConfirm(a, d); });
    registerAction(ACT_ADD_FRIEND_REJECT, [this](int a, const Json& d) { handleAddFriendReject(a, d); });
    registerAction(ACT_QUERY_FRIEND_REQUEST, [this](int a, const Json& d) { handleQueryFriendRequest(a, d); });
    registerAction(ACT_REMOVE_FRIEND, [this](int a, const Json& d) { handleRemoveFriend(a, d); });
    registerAction(ACT_REMOVE_ENEMY, [this](int a, const Json& d) { handleRemoveEnemy(a, d); });
    registerAction(ACT_REMOVE_FOLLOW, [this](int a, const Json& d) { handleRemoveFollow(a, d); });
}

void FriendProcessor::requestQueryFriend() { sendRequest(ACT_QUERY_FRIEND, Json::object()); }

void FriendProcessor::requestQueryEnemy() { sendRequest(ACT_QUERY_ENEMY, Json::object()); }

void FriendProcessor::requestQueryFollow() { sendRequest(ACT_QUERY_FOLLOW, Json::object()); }

void FriendProcessor::requestSearchFriend(const std::string& s) {
    Json payload = Json::object();
    payload["s"] = s;
    sendRequest(ACT_SEARCH_FRIEND, payload);
}

void FriendProcessor::requestAddFriend(int sid, int pid) {
    Json payload = Json::object();
    payload["sid"] = sid;
    payload["pid"] = pid;
    sendRequest(ACT_ADD_FRIEND_REQUEST, payload);
}

void FriendProcessor::requestFollowPlayer(int sid, int pid) {
    Json payload = Json::object();
    payload["sid"] = sid;
    payload["pid"] = pid;
    sendRequest(ACT_FOLLOW_PLAYER, payload);
}

void FriendProcessor::requestAddFriendConfirm(int sid, int pid) {
    Json payload = Json::object();
    payload["sid"] = sid;
    payload["pid"] = pid;
    sendRequest(ACT_ADD_FRIEND_CONFIRM, payload);
}

void FriendProcessor::requestAddFriendReject(int sid, int pid) {
    Json payload = Json::object();
    payload["sid"] = sid;
    payload["pid"] = pid;
    sendRequest(ACT_ADD_FRIEND_REJECT, payload);
}

void FriendProcessor::requestQueryFriendRequest() { sendRequest(ACT_QUERY_FRIEND_REQUEST, Json::object()); }

void FriendProcessor::requestRemoveFriend(int sid, int pid) {
    Json payload = Json::object();
    payload["sid"] = sid;
    payload["pid"] = pid;
    sendRequest(ACT_REMOVE_FRIEND, payload);
}

void FriendProcessor::requestRemoveEnemy(int sid, int pid) {
    Json payload = Json::object();
    payload["sid"] = sid;
    payload["pid"] = pid;
    sendRequest(ACT_REMOVE_ENEMY, payload);
}

void FriendProcessor::requestRemoveFollow(int sid, int pid) {
    Json payload = Json::object();
    payload["sid"] = sid;
    payload["pid"] = pid;
    sendRequest(ACT_REMOVE_FOLLOW, payload);
}

void FriendProcessor::handleQueryFriend(int, const Json& data) {
    auto record = decode<data::sns::FriendInfoRes>(data);
    if (listenerSet(listener, "onQueryFriend")) listener->onQueryFriend(std::move(record));
}

void FriendProcessor::handleQueryEnemy(int, const Json& data) {
    auto record = decode<data::sns::FriendInfoRes>(data);
    if (listenerSet(listener, "onQueryEnemy")) listener->onQueryEnemy(std::move(record));
}

void FriendProcessor::handleQueryFollow(int, const Json& data) {
    auto record = decode<data::sns::FriendInfoRes>(data);
    if (listenerSet(listener, "onQueryFollow")) listener->onQueryFollow(std::move(record));
}

void FriendProcessor::handleSearchFriend(int, const Json& data) {
    auto record = decode<data::sns::FriendInfoRes>(data);
    if (listenerSet(listener, "onSearchFriend")) listener->onSearchFriend(std::move(record));
}

void FriendProcessor::handleAddFriendRequest(int, const Json& data) {
    auto record = decode<data::sns::FriendInfo>(data);
    if (listenerSet(listener, "onAddFriendRequest")) listener->onAddFriendRequest(std::move(record));
}

void FriendProcessor::handleFollowPlayer(int, const Json& data) {
    auto record = decode<data::sns::FriendInfo>(data);
    if (listenerSet(listener, "onFollowPlayer")) listener->onFollowPlayer(std::move(record));
}

void FriendProcessor::handleAddFriendConfirm(int, const Json& data) {
    auto record = decode<data::sns::FriendInfo>(data);
    if (listenerSet(listener, "onAddFriendConfirm")) listener->onAddFriendConfirm(std::move(record));
}

void FriendProcessor::handleAddFriendReject(int, const Json& data) {
    auto record = decode<data::sns::FriendInfo>(data);
    if (listenerSet(listener, "onAddFriendReject")) listener->onAddFriendReject(std::move(record));
}

void FriendProcessor::handleQueryFriendRequest(int, const Json& data) {
    auto record = decode<data::sns::FriendInfoRes>(data);
    if (listenerSet(listener, "onQueryFriendRequest")) listener->onQueryFriendRequest(std::move(record));
}

void FriendProcessor::handleRemoveFriend(int, const Json& data) {
    auto record = decode<data::sns::FriendRemoveInfo>(data);
    if (listenerSet(listener, "onRemoveFriend")) listener->onRemoveFriend(std::move(record));
}

void FriendProcessor::handleRemoveEnemy(int, const Json& data) {
    auto record = decode<data::sns::FriendRemoveInfo>(data);
    if (listenerSet(listener, "onRemoveEnemy")) listener->onRemoveEnemy(std::move(record));
}

void FriendProcessor::handleRemoveFollow(int, const Json& data) {
    auto record = decode<data::sns::FriendRemoveInfo>(data);
    if (listenerSet(listener, "onRemoveFollow")) listener->onRemoveFollow(std::move(record));
}

}  // namespace client::net::client::handlers
