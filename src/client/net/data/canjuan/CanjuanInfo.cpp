/*
 * Lists a fragment's id and count. fragmentNumber() undoes the id formula: 12300045 / 100000 is
 * 123, less 120 gives fragment 3.
 */
#include "client/net/data/canjuan/CanjuanInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::canjuan {

const FieldTable& CanjuanInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(CanjuanInfo, id),
        RECORD_FIELD(CanjuanInfo, count),
    };
    return TABLE;
}

}  // namespace client::net::data::canjuan
