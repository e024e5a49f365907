#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

// A single value: notice changed (action 11), may throw as defender (19), the player's guild id
// (26).
class BangRes : public ProtoObj {
public:
    RECORD(BangRes);
    FIELD(int, value, 0);
};

}  // namespace client::net::data::banghui
