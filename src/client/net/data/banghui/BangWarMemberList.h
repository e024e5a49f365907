#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/banghui/BangWarMember.h"

namespace client::net::data::banghui {

// The signed-up members in fighting order (module 34, action 39).
class BangWarMemberList : public ProtoObj {
public:
    RECORD(BangWarMemberList);
    FIELD(ArrayObj<BangWarMember>, members);
};

}  // namespace client::net::data::banghui
