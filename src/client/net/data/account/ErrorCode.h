#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::account {

// The outcome of an account or naming command (create player, create account, change
// password, rename); the login reply extends it.
class ErrorCode : public ProtoObj {
public:
    int result = 0;
    // The server's text for a failure, shown to the player as it is.
    String err_msg;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::account
