#include "client/game/mod/ModFriend.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/sns/FriendInfo.h"
#include "client/net/data/sns/FriendInfoRes.h"
#include "client/net/data/sns/FriendRemoveInfo.h"

namespace client::game::mod {

namespace {

using Friends = net::client::listeners::IFriendListener;

// The friends manager's operation of the same name takes the record.
template <auto Operation>
struct ToFriends {
    template <class Arg>
    void operator()(const char* callback, const Arg& record) const {
        const auto& friends = support::data().hooks.enYuanData;
        Friends* manager = friends ? friends() : nullptr;
        if (!manager) return support::skipped(callback, "friends manager");
        (manager->*Operation)(record);
    }
};

}  // namespace

MOD_ROW(ModFriend, onQueryFriend, ToFriends<&Friends::onQueryFriend>{});
MOD_ROW(ModFriend, onQueryEnemy, ToFriends<&Friends::onQueryEnemy>{});
MOD_ROW(ModFriend, onQueryFollow, ToFriends<&Friends::onQueryFollow>{});
MOD_ROW(ModFriend, onSearchFriend, ToFriends<&Friends::onSearchFriend>{});
MOD_ROW(ModFriend, onAddFriendRequest, ToFriends<&Friends::onAddFriendRequest>{});
MOD_ROW(ModFriend, onFollowPlayer, ToFriends<&Friends::onFollowPlayer>{});
MOD_ROW(ModFriend, onAddFriendConfirm, ToFriends<&Friends::onAddFriendConfirm>{});
MOD_ROW(ModFriend, onAddFriendReject, ToFriends<&Friends::onAddFriendReject>{});
MOD_ROW(ModFriend, onQueryFriendRequest, ToFriends<&Friends::onQueryFriendRequest>{});
MOD_ROW(ModFriend, onRemoveFriend, ToFriends<&Friends::onRemoveFriend>{});
MOD_ROW(ModFriend, onRemoveEnemy, ToFriends<&Friends::onRemoveEnemy>{});
MOD_ROW(ModFriend, onRemoveFollow, ToFriends<&Friends::onRemoveFollow>{});

}  // namespace client::game::mod
