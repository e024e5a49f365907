#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::canjuan {

// A robbery's outcome (module 6, action 6).
class CanjuanRobRes : public ProtoObj {
public:
    RECORD(CanjuanRobRes);
    // 1 when the robbery fight was won.
    FIELD(int, win, 0);
    // The fragment taken; 0 when none.
    FIELD(int, canjuan_id, 0);

    bool tookFragment() const { return win == 1 && canjuan_id != 0; }
};

}  // namespace client::net::data::canjuan
