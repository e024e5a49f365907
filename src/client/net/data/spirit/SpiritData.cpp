/*
 * Extends the item field table with a shell's level and exp.
 */
#include "client/net/data/spirit/SpiritData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::spirit {

const FieldTable& SpiritData::fields() const {
    // The qualified call avoids virtual dispatch, which would re-enter this function while TABLE
    // is still being built.
    static const FieldTable TABLE{item::ItemData::fields(),
                                  {
                                      RECORD_FIELD(SpiritData, level),
                                      RECORD_FIELD(SpiritData, exp),
                                  }};
    return TABLE;
}

}  // namespace client::net::data::spirit
