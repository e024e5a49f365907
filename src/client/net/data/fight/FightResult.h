#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/fight/FightReportMember.h"

namespace client::net::data::fight {

// The outcome of a fight.
class FightResult : public ProtoObj {
public:
    // 1 when team1 won, 2 when team2 won.
    int winner = 0;
    // How many rounds were fought, 1 to 3.
    int round = 0;
    ArrayObj<FightReportMember> members;

    bool won() const { return winner == 1; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::fight
