#pragma once

#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

namespace client::net::data::huodong::lt {

// An item of a limited-time activity prize or cost.
class LTHuodongItem : public ProtoObj {
public:
    int itemId = 0;
    // Count; shown when 0 or more.
    int num = 0;
    // Item information; with a name the item shows as a described gift box.
    Json extra;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong::lt
