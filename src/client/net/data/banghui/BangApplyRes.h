#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::banghui {

// An application to a guild (module 34, action 5).
class BangApplyRes : public ProtoObj {
public:
    int banghuiId = 0;
    // The new application state, 1 applied.
    int applied = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
