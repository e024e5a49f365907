/*
 * Sends the requests for friends, enemies and followed players and routes each reply to its own
 * listener method. Players are addressed by the pair sid and pid throughout, and many requests
 * share that same body, so the action number carries the meaning. Answers to friend requests also
 * take a callback that is handed on to sendRequest.
 */
#include "client/net/client/handlers/FriendProcessor.h"

#include <utility>

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IFriendListener.h"
#include "client/net/data/sns/FriendInfo.h"
#include "client/net/data/sns/FriendInfoRes.h"
#include "client/net/data/sns/FriendRemoveInfo.h"

namespace client::net::client::handlers {

FriendProcessor::FriendProcessor() : AbstractProcessor(ModuleCodes::MOD_SNS) {}

void FriendProcessor::onInit() {
    // The three lists have separate actions and separate listener methods, so a reply never has to
    // say which list it holds.
    ROUTE(ACT_QUERY_FRIEND, listener, onQueryFriend);
    ROUTE(ACT_QUERY_ENEMY, listener, onQueryEnemy);
    ROUTE(ACT_QUERY_FOLLOW, listener, onQueryFollow);
    ROUTE(ACT_SEARCH_FRIEND, listener, onSearchFriend);
    ROUTE(ACT_ADD_FRIEND_REQUEST, listener, onAddFriendRequest);
    ROUTE(ACT_FOLLOW_PLAYER, listener, onFollowPlayer);
    ROUTE(ACT_ADD_FRIEND_CONFIRM, listener, onAddFriendConfirm);
    ROUTE(ACT_ADD_FRIEND_REJECT, listener, onAddFriendReject);
    ROUTE(ACT_QUERY_FRIEND_REQUEST, listener, onQueryFriendRequest);
    ROUTE(ACT_REMOVE_FRIEND, listener, onRemoveFriend);
    ROUTE(ACT_REMOVE_ENEMY, listener, onRemoveEnemy);
    ROUTE(ACT_REMOVE_FOLLOW, listener, onRemoveFollow);
}

void FriendProcessor::requestQueryFriend() { sendRequest(ACT_QUERY_FRIEND, Json::object()); }

void FriendProcessor::requestQueryEnemy() { sendRequest(ACT_QUERY_ENEMY, Json::object()); }

void FriendProcessor::requestQueryFollow() { sendRequest(ACT_QUERY_FOLLOW, Json::object()); }

void FriendProcessor::requestSearchFriend(const std::string& s) { sendRequest(ACT_SEARCH_FRIEND, {{"s", s}}); }

// Action 5 asks a player to become a friend, while requestQueryFriendRequest, action 9, asks for
// the requests themselves.
void FriendProcessor::requestAddFriend(int sid, int pid) {
    sendRequest(ACT_ADD_FRIEND_REQUEST, {{"sid", sid}, {"pid", pid}});
}

void FriendProcessor::requestFollowPlayer(int sid, int pid) {
    sendRequest(ACT_FOLLOW_PLAYER, {{"sid", sid}, {"pid", pid}});
}

void FriendProcessor::requestAddFriendConfirm(int sid, int pid, std::function<void()> onGaveUp) {
    // The callback was taken by value, so moving it hands it to sendRequest without a second copy;
    // it must not be used here afterwards.
    sendRequest(ACT_ADD_FRIEND_CONFIRM, {{"sid", sid}, {"pid", pid}}, std::move(onGaveUp));
}

// Sends the same body as the confirmation, so the action number, 8 rather than 7, is all that
// turns a yes into a no.
void FriendProcessor::requestAddFriendReject(int sid, int pid, std::function<void()> onGaveUp) {
    sendRequest(ACT_ADD_FRIEND_REJECT, {{"sid", sid}, {"pid", pid}}, std::move(onGaveUp));
}

void FriendProcessor::requestQueryFriendRequest() { sendRequest(ACT_QUERY_FRIEND_REQUEST, Json::object()); }

// The three removals build identical bodies, for example {"sid": 3, "pid": 1001}. Only the action,
// 10, 11 or 12, decides whether the friend, enemy or follow entry is meant.
void FriendProcessor::requestRemoveFriend(int sid, int pid) {
    sendRequest(ACT_REMOVE_FRIEND, {{"sid", sid}, {"pid", pid}});
}

void FriendProcessor::requestRemoveEnemy(int sid, int pid) {
    sendRequest(ACT_REMOVE_ENEMY, {{"sid", sid}, {"pid", pid}});
}

void FriendProcessor::requestRemoveFollow(int sid, int pid) {
    sendRequest(ACT_REMOVE_FOLLOW, {{"sid", sid}, {"pid", pid}});
}

}  // namespace client::net::client::handlers
