#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::banghui {

// A member who fought in the guild war.
class BangMemberLing : public ProtoObj {
public:
    String name;
    int level = 0;
    // War tokens used.
    int ling = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
