/*
 * Derives display values from an arena player's raw sid and faces.
 */
#include "client/net/data/sns/PlayerSimpleInfo.h"

#include "client/net/data/EcmaConvert.h"
#include "engine/codec/Json.h"

namespace client::net::data::sns {

std::string PlayerSimpleInfo::serverTag() const {
    // A sid of 3012 gives "[12区]", while 2000 gives an empty text.
    const int zone = sid % 1000;
    return zone == 0 ? std::string() : "[" + std::to_string(zone) + "区]";
}

int PlayerSimpleInfo::firstFace() const {
    if (!faces) return 0;
    // Without a comma, find returns npos and substr keeps the whole text.
    const std::string first = faces->substr(0, faces->find(','));
    return EcmaConvert::toInt32(Json(first));
}

}  // namespace client::net::data::sns
