#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

// One new fortune-slot winner line (module 26, action 3, unasked).
class ZhaoCaiMessege : public ProtoObj {
public:
    RECORD(ZhaoCaiMessege);
    FIELD(String, msg);
};

}  // namespace client::net::data::huodong
