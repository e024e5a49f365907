#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong {

// The daily ship upkeep (module 22, action 1).
class CanBaiQueryResult : public ProtoObj {
public:
    // The current upkeep cycle.
    int id = 0;
    // Upkeep days done in the cycle.
    int days = 0;
    // True when upkeep is possible today.
    bool can = false;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
