/*
 * Builds the field table of a claimed sign-in day once, on the first call, and shares it between
 * all instances.
 */
#include "client/net/data/player/LoginGainRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::player {

const FieldTable& LoginGainRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(LoginGainRes, day),
        RECORD_FIELD(LoginGainRes, status),
    };
    return TABLE;
}

}  // namespace client::net::data::player
