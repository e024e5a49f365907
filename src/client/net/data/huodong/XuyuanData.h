#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong {

// The prayer for souls (module 25, action 1).
class XuyuanData : public ProtoObj {
public:
    // Free prayers used today.
    int freeCount = 0;
    // VIP prayers used today.
    int vipCount = 0;
    // Role id of the crew member prayed for; 0 for none.
    int soulId = 0;

    int prayersUsed() const { return freeCount + vipCount; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
