#pragma once

#include "client/net/data/EcmaConvert.h"
#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

// The prayer for souls (module 25, action 1).
class XuyuanData : public ProtoObj {
public:
    RECORD(XuyuanData);
    // Free prayers used today.
    FIELD(int, freeCount, 0);
    // VIP prayers used today.
    FIELD(int, vipCount, 0);
    // Role id of the crew member prayed for; 0 for none.
    FIELD(int, soulId, 0);

    int prayersUsed() const { return EcmaConvert::held(std::int64_t{freeCount} + vipCount); }
};

}  // namespace client::net::data::huodong
