#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::item {

// An experience card used (module 7, action 5).
class ExpCardUseRes : public ProtoObj {
public:
    RECORD(ExpCardUseRes);
    FIELD(int, roleId, 0);
    FIELD(int, expAdd, 0);
    FIELD(int, oldLevel, 0);
    FIELD(int, curLevel, 0);
};

}  // namespace client::net::data::item
