#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/banghui/BanghuiMember.h"

namespace client::net::data::banghui {

// The members (module 34, action 4) or the applicants (action 25).
class BanghuiMemberList : public ProtoObj {
public:
    RECORD(BanghuiMemberList);
    FIELD(int, myrank, 0);
    FIELD(ArrayObj<BanghuiMember>, members);
};

}  // namespace client::net::data::banghui
