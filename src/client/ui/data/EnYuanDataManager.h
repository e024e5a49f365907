#pragma once

#include <memory>
#include <string>

#include "client/ui/kit/OpenKey.h"
#include "client/ui/kit/UiKey.h"

namespace client::net::data::sns {
class FriendInfo;
class FriendInfoRes;
class FriendRemoveInfo;
}  // namespace client::net::data::sns

namespace client::ui::data {

// The player's social lists from login to logout: friends, enemies, followed players and the
// last search's players. It keeps no list of its own: each list is the value stored under its
// UI key (the first query's reply), edited in place by the later replies and pushed again, so
// the friends page and the pop-ups always read the one copy. Logout clears the store, and with
// it every list. Registers with the mail in src/client/compose/MailAndFriends.cpp.
class EnYuanDataManager {
public:
    // Another player as the social windows address him: his server and id, and his name.
    struct PlayerRef {
        int serverId = 0;
        int playerId = 0;
        std::string name;
    };
    // A player of server 0 has no line-up to look at.
    static constexpr const char* NO_LINE_UP_NOTICE = "该队伍无法查看阵容";

    // The friends page's tabs, by their index, and the key of each tab's list.
    enum Tab { FRIENDS = 0, ENEMIES = 1, FOLLOWED = 2 };
    static const kit::UiKey<net::data::sns::FriendInfoRes>& keyOfTab(int tab);

    EnYuanDataManager() = default;
    ~EnYuanDataManager() = default;
    EnYuanDataManager(const EnYuanDataManager&) = delete;
    EnYuanDataManager& operator=(const EnYuanDataManager&) = delete;

    // The friend module's commands (module 21); each reply comes back to its callback below.
    void requestQueryFriend();
    void requestQueryEnemy();
    void requestQueryFollow();
    // The tab's query (friends, enemies or followed players).
    void requestQueryTab(int tab);
    void requestSearchFriend(const std::string& text);
    void requestAddFriend(int serverId, int playerId);
    void requestFollowPlayer(int serverId, int playerId);
    void requestRemoveFriend(int serverId, int playerId);
    void requestRemoveFollow(int serverId, int playerId);
    // Another player's line-up (the team module's look; its reply opens the line-up window),
    // and the cross-server arena's look, which has no reply of its own in the client; for a
    // player of server 0 a notice instead.
    void requestShowTeam(int serverId, int playerId);
    void requestViewTeam(int serverId, int playerId);
    // The arena's challenge of that player, whose fight result returns to `fromPage`.
    void requestFightBack(int serverId, int playerId, const std::string& fromPage);

    // The replies, one per action of the friend module, each taking its record as decoded (null
    // when the reply had none: then nothing happens).
    // The queries' records replace the stored list of their key whole and are pushed.
    void onQueryFriend(const std::shared_ptr<net::data::sns::FriendInfoRes>& res);
    void onQueryEnemy(const std::shared_ptr<net::data::sns::FriendInfoRes>& res);
    void onQueryFollow(const std::shared_ptr<net::data::sns::FriendInfoRes>& res);
    void onSearchFriend(const std::shared_ptr<net::data::sns::FriendInfoRes>& res);
    // An invited friend and a followed player join the end of their stored list (an earlier
    // entry of the same player leaves it first); a list never asked for stays unasked.
    void onAddFriendRequest(const std::shared_ptr<net::data::sns::FriendInfo>& info);
    void onFollowPlayer(const std::shared_ptr<net::data::sns::FriendInfo>& info);
    // A friend request accepted from the mail: the new friend joins a stored friend list as an
    // invited one does, so he shows before the next login.
    void onAddFriendConfirm(const std::shared_ptr<net::data::sns::FriendInfo>& info);
    void onAddFriendReject(const std::shared_ptr<net::data::sns::FriendInfo>& info);
    void onQueryFriendRequest(const std::shared_ptr<net::data::sns::FriendInfoRes>& res);
    // The removed player's first entry leaves the stored list, which is pushed again even when
    // he was not in it.
    void onRemoveFriend(const std::shared_ptr<net::data::sns::FriendRemoveInfo>& info);
    void onRemoveEnemy(const std::shared_ptr<net::data::sns::FriendRemoveInfo>& info);
    void onRemoveFollow(const std::shared_ptr<net::data::sns::FriendRemoveInfo>& info);

private:
    static void addInfo(const kit::UiKey<net::data::sns::FriendInfoRes>& key,
                        const std::shared_ptr<net::data::sns::FriendInfo>& info);
    static void removeInfo(const kit::UiKey<net::data::sns::FriendInfoRes>& key,
                           const std::shared_ptr<net::data::sns::FriendRemoveInfo>& info);
};

}  // namespace client::ui::data
