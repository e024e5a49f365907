#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

// A construction (module 34, action 12).
class BangContribRes : public ProtoObj {
public:
    RECORD(BangContribRes);
    // Above 0 means the construction succeeded.
    FIELD(int, contrib, 0);
    FIELD(int, level, 0);
    FIELD(int, exp, 0);
};

}  // namespace client::net::data::banghui
