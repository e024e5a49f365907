#include "client/net/data/banghui/BangWarJoinStatus.h"

#include "client/net/data/RecordField.h"
#include "client/net/data/EcmaConvert.h"

namespace client::net::data::banghui {

const FieldTable& BangWarJoinStatus::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangWarJoinStatus, status),
        RECORD_FIELD(BangWarJoinStatus, time),
        RECORD_FIELD(BangWarJoinStatus, events),
        RECORD_FIELD(BangWarJoinStatus, attrs),
    };
    return TABLE;
}

int BangWarJoinStatus::attr(int index) const {
    const Json* value = attrs.at(index);
    return value == nullptr ? 0 : EcmaConvert::toInt32(*value);
}

}  // namespace client::net::data::banghui
