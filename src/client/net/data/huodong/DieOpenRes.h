#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

// The dice board opened (module 30, action 1).
class DieOpenRes : public ProtoObj {
public:
    RECORD(DieOpenRes);
    // Free rolls per day.
    FIELD(int, free, 0);
};

}  // namespace client::net::data::huodong
