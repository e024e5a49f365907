#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::banghui {

// A construction (module 34, action 12).
class BangContribRes : public ProtoObj {
public:
    // Above 0 means the construction succeeded.
    int contrib = 0;
    int level = 0;
    int exp = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
