#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/fight/FightReportMember.h"

namespace client::net::data::fight {

// The outcome of a fight.
class FightResult : public ProtoObj {
public:
    RECORD(FightResult);
    // 1 when team1 won, 2 when team2 won.
    FIELD(int, winner, 0);
    // How many rounds were fought, 1 to 3.
    FIELD(int, round, 0);
    FIELD(ArrayObj<FightReportMember>, members);

    bool won() const { return winner == 1; }
};

}  // namespace client::net::data::fight
