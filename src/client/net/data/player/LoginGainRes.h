#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::player {

// One sign-in day claimed (module 3, action 16).
class LoginGainRes : public ProtoObj {
public:
    RECORD(LoginGainRes);
    // The sign-in day, from 1.
    FIELD(int, day, 0);
    // Its new state.
    FIELD(int, status, 0);
};

}  // namespace client::net::data::player
