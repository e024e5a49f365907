#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::cz {

// Today's month-card prize (module 28, action 23).
class MonthCardHuodongGainRes : public ProtoObj {
public:
    RECORD(MonthCardHuodongGainRes);
    // Not 0: taken.
    FIELD(int, amount, 0);
};

}  // namespace client::net::data::huodong::cz
