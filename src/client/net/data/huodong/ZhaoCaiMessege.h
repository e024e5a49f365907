#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong {

// One new fortune-slot winner line (module 26, action 3, unasked).
class ZhaoCaiMessege : public ProtoObj {
public:
    String msg;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
