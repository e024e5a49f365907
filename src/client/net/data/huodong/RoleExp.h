#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

// One crew member's experience gain, nested in fight reports and activity results.
class RoleExp : public ProtoObj {
public:
    RECORD(RoleExp);
    FIELD(int, role, 0);
    FIELD(int, exp, 0);
    FIELD(int, level_before, 0);
    FIELD(int, level_after, 0);

    bool levelledUp() const { return level_after > level_before; }
};

}  // namespace client::net::data::huodong
