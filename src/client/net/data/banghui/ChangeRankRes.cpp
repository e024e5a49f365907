/*
 * Describes a post-change record through three int fields: server_id and player_id say whose post
 * it is, rank what it became.
 */
#include "client/net/data/banghui/ChangeRankRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& ChangeRankRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ChangeRankRes, server_id),
        RECORD_FIELD(ChangeRankRes, player_id),
        RECORD_FIELD(ChangeRankRes, rank),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
