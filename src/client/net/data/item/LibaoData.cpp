/*
 * Pairs the opened pack's id with its list of contents in one static field table.
 */
#include "client/net/data/item/LibaoData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::item {

const FieldTable& LibaoData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(LibaoData, itemid),
        RECORD_FIELD(LibaoData, items),
    };
    return TABLE;
}

}  // namespace client::net::data::item
