/*
 * Lists the three gains in a table built on the first call, so later calls return the same object
 * by reference.
 */
#include "client/ui/displays/family/familyFight/FFFightReward.h"

#include "client/net/data/RecordField.h"

namespace client::ui::displays::family::familyFight {

const FieldTable& FFFightReward::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FFFightReward, weiwang),
        RECORD_FIELD(FFFightReward, exp),
        RECORD_FIELD(FFFightReward, meso),
    };
    return TABLE;
}

}  // namespace client::ui::displays::family::familyFight
