/*
 * Lists the three fields of a war's outcome in a table built on the first call and shared by all
 * instances.
 */
#include "client/ui/displays/family/familyFight/FFFightResult.h"

#include "client/net/data/RecordField.h"

namespace client::ui::displays::family::familyFight {

const FieldTable& FFFightResult::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FFFightResult, winner),
        RECORD_FIELD(FFFightResult, round),
        RECORD_FIELD(FFFightResult, members),
    };
    return TABLE;
}

}  // namespace client::ui::displays::family::familyFight
