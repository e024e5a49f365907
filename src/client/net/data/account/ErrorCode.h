#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::account {

// The outcome of an account or naming command (create player, create account, change
// password, rename); the login reply extends it.
class ErrorCode : public ProtoObj {
public:
    RECORD(ErrorCode);
    FIELD(int, result, 0);
    // The server's text for a failure, shown to the player as it is.
    FIELD(String, err_msg);
};

}  // namespace client::net::data::account
