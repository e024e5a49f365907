#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

// A prayer (module 25, action 3).
class XuyuanRes : public ProtoObj {
public:
    RECORD(XuyuanRes);
    FIELD(int, freeCount, 0);
    FIELD(int, vipCount, 0);
    FIELD(int, soulId, 0);
    // Role id whose souls were gained.
    FIELD(int, souleGet, 0);
    // Souls gained.
    FIELD(int, count, 0);
};

}  // namespace client::net::data::huodong
