/*
 * Gives the field table of a fusion result; skillInfo and role are whole nested records, each
 * listed here as one row.
 */
#include "client/net/data/player/FuseRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::player {

const FieldTable& FuseRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FuseRes, targetId),
        RECORD_FIELD(FuseRes, soulCount),
        RECORD_FIELD(FuseRes, skillInfo),
        RECORD_FIELD(FuseRes, role),
    };
    return TABLE;
}

}  // namespace client::net::data::player
