/*
 * Lists the two fields of a robbery's outcome. tookFragment() needs both, since a won fight can
 * still leave canjuan_id at 0.
 */
#include "client/net/data/canjuan/CanjuanRobRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::canjuan {

const FieldTable& CanjuanRobRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(CanjuanRobRes, win),
        RECORD_FIELD(CanjuanRobRes, canjuan_id),
    };
    return TABLE;
}

}  // namespace client::net::data::canjuan
