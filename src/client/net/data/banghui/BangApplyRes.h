#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

// An application to a guild (module 34, action 5).
class BangApplyRes : public ProtoObj {
public:
    RECORD(BangApplyRes);
    FIELD(int, banghuiId, 0);
    // The new application state, 1 applied.
    FIELD(int, applied, 0);
};

}  // namespace client::net::data::banghui
