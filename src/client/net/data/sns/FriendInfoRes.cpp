#include "client/net/data/sns/FriendInfoRes.h"

#include <algorithm>
#include <vector>

namespace client::net::data::sns {

// Only the first entry of a player goes: a list the server sent with a player twice keeps the
// second, as the server's list would after the same change.
void FriendInfoRes::putFriend(const FriendInfo& player) {
    auto& list = result.value();
    const auto held = std::find_if(list.begin(), list.end(), [&](const FriendInfo& entry) {
        return entry.server_id == player.server_id && entry.player_id == player.player_id;
    });
    if (held != list.end()) list.erase(held);
    list.push_back(player);
}

void FriendInfoRes::remove(const FriendRemoveInfo& removed) {
    auto& list = result.value();
    const auto held = std::find_if(list.begin(), list.end(), [&](const FriendInfo& entry) {
        return entry.server_id == removed.sid && entry.player_id == removed.pid;
    });
    if (held != list.end()) list.erase(held);
}

}  // namespace client::net::data::sns
