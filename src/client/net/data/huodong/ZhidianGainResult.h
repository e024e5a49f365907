#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/huodong/RoleExp.h"

namespace client::net::data::huodong {

// A guidance taken (module 23, action 2).
class ZhidianGainResult : public ProtoObj {
public:
    RECORD(ZhidianGainResult);
    // Position of the guidance taken.
    FIELD(int, index, 0);
    // The master's row.
    FIELD(int, npc, 0);
    FIELD(bool, succ, false);
    FIELD(ArrayObj<RoleExp>, expGains);
};

}  // namespace client::net::data::huodong
