/*
 * Holds the signed-up members as one array, whose element order is the fighting order.
 */
#include "client/net/data/banghui/BangWarMemberList.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangWarMemberList::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangWarMemberList, members),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
