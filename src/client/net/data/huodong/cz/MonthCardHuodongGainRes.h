#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong::cz {

// Today's month-card prize (module 28, action 23).
class MonthCardHuodongGainRes : public ProtoObj {
public:
    // Not 0: taken.
    int amount = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong::cz
