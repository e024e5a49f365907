/*
 * Supplies the table for the single field remainCount, built on the first call and then reused.
 */
#include "client/net/data/arena/ArenaChallenge.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::arena {

const FieldTable& ArenaChallenge::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ArenaChallenge, remainCount),
    };
    return TABLE;
}

}  // namespace client::net::data::arena
