#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/role/RoleAttr.h"

namespace client::net::data::role {

// The outcome of a training (module 8, action 2).
class RoleTrainRes : public ProtoObj {
public:
    RECORD(RoleTrainRes);
    // Potential left after the training.
    FIELD(int, potential, 0);
    // Training items left.
    FIELD(int, item_count, 0);
    // Attribute changes offered for confirmation.
    FIELD(RoleAttr, train_delta);
};

}  // namespace client::net::data::role
