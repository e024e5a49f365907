#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

// A member who fought in the guild war.
class BangMemberLing : public ProtoObj {
public:
    RECORD(BangMemberLing);
    FIELD(String, name);
    FIELD(int, level, 0);
    // War tokens used.
    FIELD(int, ling, 0);
};

}  // namespace client::net::data::banghui
