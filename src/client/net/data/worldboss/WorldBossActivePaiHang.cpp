/*
 * Provides the field table of the live ranking, whose single entry, ranks, is an array of
 * DamageRecord.
 */
#include "client/net/data/worldboss/WorldBossActivePaiHang.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::worldboss {

const FieldTable& WorldBossActivePaiHang::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(WorldBossActivePaiHang, ranks),
    };
    return TABLE;
}

}  // namespace client::net::data::worldboss
