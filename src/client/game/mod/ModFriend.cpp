/*
 * Forwards the friend-module replies to EnYuanDataManager, one row per callback and one manager
 * method of the same name for each. The rows neither push nor store anything, so what the screens
 * learn from these replies has to come through the manager. A new callback needs a declaration in
 * the class, a row here and a matching manager method.
 */
#include "client/game/mod/ModFriend.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/sns/FriendInfo.h"
#include "client/net/data/sns/FriendInfoRes.h"
#include "client/net/data/sns/FriendRemoveInfo.h"
#include "client/ui/data/EnYuanDataManager.h"

namespace client::game::mod {

using ui::data::EnYuanDataManager;

MOD_ROW(ModFriend, onQueryFriend, manager(&EnYuanDataManager::onQueryFriend));
MOD_ROW(ModFriend, onQueryEnemy, manager(&EnYuanDataManager::onQueryEnemy));
MOD_ROW(ModFriend, onQueryFollow, manager(&EnYuanDataManager::onQueryFollow));
MOD_ROW(ModFriend, onSearchFriend, manager(&EnYuanDataManager::onSearchFriend));
MOD_ROW(ModFriend, onAddFriendRequest, manager(&EnYuanDataManager::onAddFriendRequest));
MOD_ROW(ModFriend, onFollowPlayer, manager(&EnYuanDataManager::onFollowPlayer));
MOD_ROW(ModFriend, onAddFriendConfirm, manager(&EnYuanDataManager::onAddFriendConfirm));
MOD_ROW(ModFriend, onAddFriendReject, manager(&EnYuanDataManager::onAddFriendReject));
MOD_ROW(ModFriend, onQueryFriendRequest, manager(&EnYuanDataManager::onQueryFriendRequest));
// The three removals share one payload type, so choosing the right manager method here is what
// keeps friends, enemies and follows apart.
MOD_ROW(ModFriend, onRemoveFriend, manager(&EnYuanDataManager::onRemoveFriend));
MOD_ROW(ModFriend, onRemoveEnemy, manager(&EnYuanDataManager::onRemoveEnemy));
MOD_ROW(ModFriend, onRemoveFollow, manager(&EnYuanDataManager::onRemoveFollow));

}  // namespace client::game::mod
