#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::worldboss {

// The rank prize at the end of the event (module 27, action 7).
class WorldBossPaihangPrize : public ProtoObj {
public:
    int yinbi = 0;
    int yuanbao = 0;
    // Count of the reward item 25070001.
    int quantity = 0;
    int rank = 0;
    // Item id of the souls won.
    int hunPoId = 0;
    int hunPoCount = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::worldboss
