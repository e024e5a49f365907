#include "client/net/data/sns/PlayerSimpleInfo.h"

#include "client/net/data/RecordField.h"
#include "client/net/data/EcmaConvert.h"
#include "engine/codec/Json.h"

namespace client::net::data::sns {

const FieldTable& PlayerSimpleInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(PlayerSimpleInfo, sid),   RECORD_FIELD(PlayerSimpleInfo, pid),
        RECORD_FIELD(PlayerSimpleInfo, name),  RECORD_FIELD(PlayerSimpleInfo, level),
        RECORD_FIELD(PlayerSimpleInfo, faces),
    };
    return TABLE;
}

std::string PlayerSimpleInfo::serverTag() const {
    const int zone = sid % 1000;
    return zone == 0 ? std::string() : "[" + std::to_string(zone) + "区]";
}

int PlayerSimpleInfo::firstFace() const {
    if (!faces) return 0;
    const std::string first = faces->substr(0, faces->find(','));
    return EcmaConvert::toInt32(Json(first));
}

}  // namespace client::net::data::sns
