#pragma once

#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::net::data::huodong::lt {

// An item of a limited-time activity prize or cost.
class LTHuodongItem : public ProtoObj {
public:
    RECORD(LTHuodongItem);
    FIELD(int, itemId, 0);
    // Count; shown when 0 or more.
    FIELD(int, num, 0);
    // Item information; with a name the item shows as a described gift box.
    FIELD(Json, extra);
};

}  // namespace client::net::data::huodong::lt
