#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/sns/FriendInfo.h"
#include "client/net/data/sns/FriendRemoveInfo.h"

namespace client::net::data::sns {

// A list of players (module 21, actions 1 to 4 and 9).
class FriendInfoRes : public ProtoObj {
public:
    RECORD(FriendInfoRes);
    FIELD(ArrayObj<FriendInfo>, result);

    // After a request or a follow: the first entry for the same player (the same server and
    // player ids) leaves, the new one goes last.
    void putFriend(const FriendInfo& player);
    // Takes out the first entry of the removed player (both ids match).
    void remove(const FriendRemoveInfo& removed);
};

}  // namespace client::net::data::sns
