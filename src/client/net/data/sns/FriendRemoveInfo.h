#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::sns {

// A player removed from a list (module 21, actions 10 to 12).
class FriendRemoveInfo : public ProtoObj {
public:
    RECORD(FriendRemoveInfo);
    FIELD(int, sid, 0);
    FIELD(int, pid, 0);
};

}  // namespace client::net::data::sns
