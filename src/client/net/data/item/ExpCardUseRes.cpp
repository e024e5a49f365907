/*
 * Names the four fields of an experience card result in a const table that is made once and not
 * tied to one record.
 */
#include "client/net/data/item/ExpCardUseRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::item {

const FieldTable& ExpCardUseRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ExpCardUseRes, roleId),
        RECORD_FIELD(ExpCardUseRes, expAdd),
        RECORD_FIELD(ExpCardUseRes, oldLevel),
        RECORD_FIELD(ExpCardUseRes, curLevel),
    };
    return TABLE;
}

}  // namespace client::net::data::item
