#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/banghui/BangMemberSimpleInfo.h"
#include "client/net/data/banghui/Banghui.h"

namespace client::net::data::banghui {

// One guild's details (module 34, action 16).
class BanghuiDetail : public ProtoObj {
public:
    Banghui banghui;
    ArrayObj<BangMemberSimpleInfo> members;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
