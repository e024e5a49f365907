#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::canjuan {

// A robbery's outcome (module 6, action 6).
class CanjuanRobRes : public ProtoObj {
public:
    // 1 when the robbery fight was won.
    int win = 0;
    // The fragment taken; 0 when none.
    int canjuan_id = 0;

    bool tookFragment() const { return win == 1 && canjuan_id != 0; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::canjuan
