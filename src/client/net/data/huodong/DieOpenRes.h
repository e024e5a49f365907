#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong {

// The dice board opened (module 30, action 1).
class DieOpenRes : public ProtoObj {
public:
    // Free rolls per day.
    int free = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
