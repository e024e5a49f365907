#pragma once

#include "client/net/data/RecordField.h"

#include <string_view>

namespace client::net::data::player {

// The outcome of a card recharge order (module 3, action 10).
class ChargeResult : public ProtoObj {
public:
    RECORD(ChargeResult);
    // Outcome code: 1 success, anything else a failure.
    FIELD(int, suc, 0);
    FIELD(int, gain, 0);
    FIELD(int, remain, 0);
    FIELD(String, order_id);

    bool succeeded() const { return suc == 1; }
    // The text shown for a failure (empty on success).
    std::string_view failureText() const;
};

}  // namespace client::net::data::player
