#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong {

// One crew member's experience gain, nested in fight reports and activity results.
class RoleExp : public ProtoObj {
public:
    int role = 0;
    int exp = 0;
    int level_before = 0;
    int level_after = 0;

    bool levelledUp() const { return level_after > level_before; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
