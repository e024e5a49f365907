#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

// Stamina purchases today (module 4, action 9).
class BuyTiliRes : public ProtoObj {
public:
    RECORD(BuyTiliRes);
    FIELD(int, total, 0);
    FIELD(int, used, 0);
};

}  // namespace client::net::data::quest
