#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/role/RoleAttr.h"

namespace client::net::data::role {

// The outcome of a training (module 8, action 2).
class RoleTrainRes : public ProtoObj {
public:
    // Potential left after the training.
    int potential = 0;
    // Training items left.
    int item_count = 0;
    // Attribute changes offered for confirmation.
    RoleAttr train_delta;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::role
