#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::quest {

// Stamina purchases today (module 4, action 9).
class BuyTiliRes : public ProtoObj {
public:
    int total = 0;
    int used = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::quest
