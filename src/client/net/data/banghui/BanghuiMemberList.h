#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/banghui/BanghuiMember.h"

namespace client::net::data::banghui {

// The members (module 34, action 4) or the applicants (action 25).
class BanghuiMemberList : public ProtoObj {
public:
    int myrank = 0;
    ArrayObj<BanghuiMember> members;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
