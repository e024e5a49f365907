#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::battle {

// One opponent to choose before a gate.
class BattleNpcInfo : public ProtoObj {
public:
    int role_id = 0;
    int vs0 = 0;
    int vs1 = 0;
    // The opponent's anchor multiplier.
    int star = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::battle
