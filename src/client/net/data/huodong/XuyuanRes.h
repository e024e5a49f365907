#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong {

// A prayer (module 25, action 3).
class XuyuanRes : public ProtoObj {
public:
    int freeCount = 0;
    int vipCount = 0;
    int soulId = 0;
    // Role id whose souls were gained.
    int souleGet = 0;
    // Souls gained.
    int count = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
