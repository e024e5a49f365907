#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

// The rank prize of the last contest (module 24, action 9).
class BattlePaihangPrize : public ProtoObj {
public:
    RECORD(BattlePaihangPrize);
    FIELD(int, yinbi, 0);
    FIELD(int, yuanbao, 0);
    FIELD(int, memberSize, 0);
    FIELD(int, rank, 0);
};

}  // namespace client::net::data::battle
