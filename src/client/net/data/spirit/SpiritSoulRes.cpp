/*
 * Provides a field table with the single entry soul, built once and returned by reference.
 */
#include "client/net/data/spirit/SpiritSoulRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::spirit {

const FieldTable& SpiritSoulRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(SpiritSoulRes, soul),
    };
    return TABLE;
}

}  // namespace client::net::data::spirit
