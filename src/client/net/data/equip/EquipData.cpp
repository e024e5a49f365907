#include "client/net/data/equip/EquipData.h"

#include "client/net/data/RecordField.h"
#include "client/net/data/EcmaConvert.h"

namespace client::net::data::equip {

const FieldTable& EquipData::fields() const {
    static const FieldTable TABLE{item::ItemData::fields(),
                                  {
                                      RECORD_FIELD(EquipData, strength),
                                      RECORD_FIELD(EquipData, jingLianLevel),
                                      RECORD_FIELD(EquipData, currJingLianValue),
                                      RECORD_FIELD(EquipData, stones),
                                      RECORD_FIELD(EquipData, recasts),
                                  }};
    return TABLE;
}

int EquipData::stoneAt(int socket) const {
    const Json* entry = stones.at(socket);
    if (entry == nullptr) return 0;
    const int id = EcmaConvert::toInt32(*entry);
    return id > 100 ? id : 0;
}

}  // namespace client::net::data::equip
