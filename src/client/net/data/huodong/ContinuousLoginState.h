#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong {

// Whether a login-streak prize is waiting (module 20, action 13), for the home page's mark.
class ContinuousLoginState : public ProtoObj {
public:
    // Non-zero while a streak prize can be taken.
    int available = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
