/*
 * Supplies the field table of one handbook change, the record that HistoryRes::apply() takes.
 */
#include "client/net/data/player/HistoryItem.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::player {

const FieldTable& HistoryItem::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(HistoryItem, itemid),
        RECORD_FIELD(HistoryItem, from),
    };
    return TABLE;
}

}  // namespace client::net::data::player
