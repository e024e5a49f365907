#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::equip {

// One reforging stage of a piece of equipment.
class RecastData : public ProtoObj {
public:
    // Bonus to the main attribute from this stage.
    int add = 0;
    // An extra attribute of this stage; null, empty or "null" when there is none.
    String attr;
    // The stage's base bonus.
    int addValue = 0;
    // Value of the extra attribute.
    int attrValue = 0;
    // 1 when the next stage is unlocked.
    int open = 0;

    bool hasExtraAttr() const { return attr && !attr->empty() && *attr != "null"; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::equip
