#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::sns {

// A player removed from a list (module 21, actions 10 to 12).
class FriendRemoveInfo : public ProtoObj {
public:
    int sid = 0;
    int pid = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::sns
