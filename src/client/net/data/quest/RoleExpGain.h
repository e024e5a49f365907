#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

// One crew member's experience from a fight of a quick battle.
class RoleExpGain : public ProtoObj {
public:
    RECORD(RoleExpGain);
    FIELD(int, role, 0);
    FIELD(int, exp, 0);
};

}  // namespace client::net::data::quest
