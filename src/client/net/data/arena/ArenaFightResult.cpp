/*
 * Supplies the table for win, challenge and rank, built once on first use and shared by the
 * records of this type.
 */
#include "client/net/data/arena/ArenaFightResult.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::arena {

const FieldTable& ArenaFightResult::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ArenaFightResult, win),
        RECORD_FIELD(ArenaFightResult, challenge),
        RECORD_FIELD(ArenaFightResult, rank),
    };
    return TABLE;
}

}  // namespace client::net::data::arena
