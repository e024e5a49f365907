/*
 * Describes the three fields of a hit in a static table that all hits share.
 */
#include "client/ui/displays/family/familyFight/FFFightReportDamage.h"

#include "client/net/data/RecordField.h"

namespace client::ui::displays::family::familyFight {

const FieldTable& FFFightReportDamage::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FFFightReportDamage, pos),
        RECORD_FIELD(FFFightReportDamage, damage),
        RECORD_FIELD(FFFightReportDamage, effect),
    };
    // Built once, on the first call, then only returned.
    return TABLE;
}

}  // namespace client::ui::displays::family::familyFight
