/*
 * Describes the cultivation record by its two fields, in a table built on first use and returned
 * by reference afterwards.
 */
#include "client/net/data/player/RoleBiguanRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::player {

const FieldTable& RoleBiguanRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(RoleBiguanRes, roleId),
        RECORD_FIELD(RoleBiguanRes, delay),
    };
    return TABLE;
}

}  // namespace client::net::data::player
