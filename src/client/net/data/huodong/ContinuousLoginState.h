#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

// Whether a login-streak prize is waiting (module 20, action 13), for the home page's mark.
class ContinuousLoginState : public ProtoObj {
public:
    RECORD(ContinuousLoginState);
    // Non-zero while a streak prize can be taken.
    FIELD(int, available, 0);
};

}  // namespace client::net::data::huodong
