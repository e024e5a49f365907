#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/huodong/RoleExp.h"

namespace client::net::data::huodong {

// A guidance taken (module 23, action 2).
class ZhidianGainResult : public ProtoObj {
public:
    // Position of the guidance taken.
    int index = 0;
    // The master's row.
    int npc = 0;
    bool succ = false;
    ArrayObj<RoleExp> expGains;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
