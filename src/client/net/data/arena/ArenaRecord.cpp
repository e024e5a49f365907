/*
 * Derives the server tag and the head role id of an arena row from its decoded numbers.
 */
#include "client/net/data/arena/ArenaRecord.h"

#include "client/net/data/EcmaConvert.h"

namespace client::net::data::arena {

std::string ArenaRecord::serverTag() const {
    // Server 2003 gives "[3区]", while 3000 leaves 0 and so gives an empty tag.
    const int zone = serverid % 1000;
    return zone == 0 ? std::string() : "[" + std::to_string(zone) + "区]";
}

int ArenaRecord::headRoleId(int index) const {
    const Json* face = faces.at(index);
    // Face 12345678 keeps 345678 and becomes role 10345678.
    return face == nullptr ? 0 : 10000000 + EcmaConvert::toInt32(*face) % 1000000;
}

}  // namespace client::net::data::arena
