/*
 * Lists the five fields of a reforging stage in a table that all RecastData objects share;
 * hasExtraAttr() is computed and has no entry.
 */
#include "client/net/data/equip/RecastData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::equip {

const FieldTable& RecastData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(RecastData, add),       RECORD_FIELD(RecastData, attr), RECORD_FIELD(RecastData, addValue),
        RECORD_FIELD(RecastData, attrValue), RECORD_FIELD(RecastData, open),
    };
    return TABLE;
}

}  // namespace client::net::data::equip
