/*
 * Reads gems out of the socket list, whose entries are kept as Json.
 */
#include "client/net/data/equip/EquipData.h"

#include "client/net/data/EcmaConvert.h"

namespace client::net::data::equip {

int EquipData::stoneAt(int socket) const {
    const Json* entry = stones.at(socket);
    if (entry == nullptr) return 0;
    const int id = EcmaConvert::toInt32(*entry);
    // Values up to 100 are not gem ids: 100 gives 0, 101 gives 101.
    return id > 100 ? id : 0;
}

}  // namespace client::net::data::equip
