/*
 * Lists the four recovery times in one shared table, built on the first call; YizhiFullSec keeps
 * its capital Y because the member is spelled so.
 */
#include "client/net/data/player/TiliRecoverRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::player {

const FieldTable& TiliRecoverRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(TiliRecoverRes, nextTiliInc),
        RECORD_FIELD(TiliRecoverRes, tiliFullSec),
        RECORD_FIELD(TiliRecoverRes, nextYizhiInc),
        RECORD_FIELD(TiliRecoverRes, YizhiFullSec),
    };
    return TABLE;
}

}  // namespace client::net::data::player
