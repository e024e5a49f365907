#include "client/net/data/arena/Attributes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::arena {

const FieldTable& Attributes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(Attributes, hp),  RECORD_FIELD(Attributes, mp),   RECORD_FIELD(Attributes, atk),
        RECORD_FIELD(Attributes, def), RECORD_FIELD(Attributes, left),
    };
    return TABLE;
}

Attributes::Bonus Attributes::split(const String& value) {
    if (!value) return {};
    const std::size_t colon = value->find(':');
    if (colon == std::string::npos) return {*value, std::string()};
    return {value->substr(0, colon), value->substr(colon + 1)};
}

}  // namespace client::net::data::arena
