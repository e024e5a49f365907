#include "client/net/data/sns/FriendInfoRes.h"

#include <vector>

namespace client::net::data::sns {

void FriendInfoRes::putFriend(const FriendInfo& player) {
    auto& list = result.value();
    std::erase_if(list, [&](const FriendInfo& held) {
        return held.server_id == player.server_id && held.player_id == player.player_id;
    });
    list.push_back(player);
}

void FriendInfoRes::remove(const FriendRemoveInfo& removed) {
    std::erase_if(result.value(), [&](const FriendInfo& held) {
        return held.server_id == removed.sid && held.player_id == removed.pid;
    });
}

}  // namespace client::net::data::sns
