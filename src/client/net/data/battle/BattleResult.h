#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::battle {

// The end of a run (module 24, action 5).
class BattleResult : public ProtoObj {
public:
    // Gates passed.
    int gate = 0;
    // Anchors earned in the run.
    int star = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::battle
