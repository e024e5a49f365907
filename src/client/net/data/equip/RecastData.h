#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::equip {

// One reforging stage of a piece of equipment.
class RecastData : public ProtoObj {
public:
    RECORD(RecastData);
    // Bonus to the main attribute from this stage.
    FIELD(int, add, 0);
    // An extra attribute of this stage; null, empty or "null" when there is none.
    FIELD(String, attr);
    // The stage's base bonus.
    FIELD(int, addValue, 0);
    // Value of the extra attribute.
    FIELD(int, attrValue, 0);
    // 1 when the next stage is unlocked.
    FIELD(int, open, 0);

    bool hasExtraAttr() const { return attr && !attr->empty() && *attr != "null"; }
};

}  // namespace client::net::data::equip
