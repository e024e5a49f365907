#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::player {

// One sign-in day claimed (module 3, action 16).
class LoginGainRes : public ProtoObj {
public:
    // The sign-in day, from 1.
    int day = 0;
    // Its new state.
    int status = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::player
