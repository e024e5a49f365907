/*
 * Supplies the field table of one aura attribute; the table belongs to the class, not to a single
 * aura.
 */
#include "client/net/data/jue/JueData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::jue {

const FieldTable& JueData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(JueData, attr),
        RECORD_FIELD(JueData, level),
        RECORD_FIELD(JueData, vigour),
    };
    return TABLE;
}

}  // namespace client::net::data::jue
