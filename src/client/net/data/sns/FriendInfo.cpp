/*
 * Lists a player's five fields in a shared static table; server_id and player_id together identify
 * the player when FriendInfoRes searches its list.
 */
#include "client/net/data/sns/FriendInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::sns {

const FieldTable& FriendInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FriendInfo, server_id), RECORD_FIELD(FriendInfo, player_id), RECORD_FIELD(FriendInfo, name),
        RECORD_FIELD(FriendInfo, level),     RECORD_FIELD(FriendInfo, type),
    };
    return TABLE;
}

}  // namespace client::net::data::sns
