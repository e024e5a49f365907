/*
 * Provides the field table of a single trader purchase, three plain integers and the nested shell,
 * built once on the first call.
 */
#include "client/net/data/spirit/SpiritLearnRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::spirit {

const FieldTable& SpiritLearnRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(SpiritLearnRes, pos),
        RECORD_FIELD(SpiritLearnRes, freeUsed),
        RECORD_FIELD(SpiritLearnRes, gainSoul),
        RECORD_FIELD(SpiritLearnRes, spirit),
    };
    return TABLE;
}

}  // namespace client::net::data::spirit
