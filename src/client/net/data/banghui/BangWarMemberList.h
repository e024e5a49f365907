#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/banghui/BangWarMember.h"

namespace client::net::data::banghui {

// The signed-up members in fighting order (module 34, action 39).
class BangWarMemberList : public ProtoObj {
public:
    ArrayObj<BangWarMember> members;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
