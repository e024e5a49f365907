#pragma once

#include "client/net/data/ProtoObj.h"

#include <string_view>

namespace client::net::data::player {

// The outcome of a card recharge order (module 3, action 10).
class ChargeResult : public ProtoObj {
public:
    // Outcome code: 1 success, anything else a failure.
    int suc = 0;
    int gain = 0;
    int remain = 0;
    String order_id;

    bool succeeded() const { return suc == 1; }
    // The text shown for a failure (empty on success).
    std::string_view failureText() const;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::player
