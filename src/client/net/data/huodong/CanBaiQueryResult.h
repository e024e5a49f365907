#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

// The daily ship upkeep (module 22, action 1).
class CanBaiQueryResult : public ProtoObj {
public:
    RECORD(CanBaiQueryResult);
    // The current upkeep cycle.
    FIELD(int, id, 0);
    // Upkeep days done in the cycle.
    FIELD(int, days, 0);
    // True when upkeep is possible today.
    FIELD(bool, can, false);
};

}  // namespace client::net::data::huodong
