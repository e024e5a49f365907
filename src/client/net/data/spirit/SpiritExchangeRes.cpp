/*
 * Provides the field table of a shell purchase, the essence left and the nested SpiritData, shared
 * by all instances.
 */
#include "client/net/data/spirit/SpiritExchangeRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::spirit {

const FieldTable& SpiritExchangeRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(SpiritExchangeRes, soul),
        RECORD_FIELD(SpiritExchangeRes, spirit),
    };
    return TABLE;
}

}  // namespace client::net::data::spirit
