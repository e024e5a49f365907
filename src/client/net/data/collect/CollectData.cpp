/*
 * Describes a collection by its one field, whose entries stay Json values instead of typed
 * records.
 */
#include "client/net/data/collect/CollectData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::collect {

const FieldTable& CollectData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(CollectData, collects),
    };
    return TABLE;
}

}  // namespace client::net::data::collect
