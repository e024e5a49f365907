/*
 * Gives the field table of the gold grant, a single row built on the first call.
 */
#include "client/net/data/player/FirstChargeYuanbaoRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::player {

const FieldTable& FirstChargeYuanbaoRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FirstChargeYuanbaoRes, charge),
    };
    return TABLE;
}

}  // namespace client::net::data::player
