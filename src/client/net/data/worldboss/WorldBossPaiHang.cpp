/*
 * Provides the field table of the damage ranking, keeping lastHit as a record of its own, apart
 * from the paihang array.
 */
#include "client/net/data/worldboss/WorldBossPaiHang.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::worldboss {

const FieldTable& WorldBossPaiHang::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(WorldBossPaiHang, lastHit),
        RECORD_FIELD(WorldBossPaiHang, paihang),
    };
    return TABLE;
}

}  // namespace client::net::data::worldboss
