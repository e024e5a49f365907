#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::role {

// A breakthrough (module 8, action 8).
class SoulBreakRes : public ProtoObj {
public:
    RECORD(SoulBreakRes);
    FIELD(int, role_id, 0);
    // The new breakthrough tier.
    FIELD(int, cengci, 0);
};

}  // namespace client::net::data::role
