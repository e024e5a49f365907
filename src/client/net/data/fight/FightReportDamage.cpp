/*
 * Lists the three fields of a hit in a shared table; the EFFECT_ constants are values of effect,
 * so they have no entry.
 */
#include "client/net/data/fight/FightReportDamage.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::fight {

const FieldTable& FightReportDamage::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FightReportDamage, pos),
        RECORD_FIELD(FightReportDamage, damage),
        RECORD_FIELD(FightReportDamage, effect),
    };
    return TABLE;
}

}  // namespace client::net::data::fight
