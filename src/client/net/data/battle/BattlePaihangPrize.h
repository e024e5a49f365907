#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::battle {

// The rank prize of the last contest (module 24, action 9).
class BattlePaihangPrize : public ProtoObj {
public:
    int yinbi = 0;
    int yuanbao = 0;
    int memberSize = 0;
    int rank = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::battle
