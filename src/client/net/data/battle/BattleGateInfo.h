#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/battle/BattleNpcInfo.h"

namespace client::net::data::battle {

// The state before the next gate (module 24, action 2).
class BattleGateInfo : public ProtoObj {
public:
    RECORD(BattleGateInfo);
    FIELD(int, enter, 0);
    FIELD(int, maxGates, 0);
    FIELD(int, maxStars, 0);
    // Gates passed in this run.
    FIELD(int, currGates, 0);
    FIELD(int, currStars, 0);
    FIELD(int, starsRemain, 0);
    // Historical anchors; gates up to historyStars / 9 may be skipped.
    FIELD(int, historyStars, 0);
    FIELD(int, hp, 0);
    FIELD(int, mp, 0);
    FIELD(int, atk, 0);
    FIELD(int, def, 0);
    FIELD(ArrayObj<BattleNpcInfo>, npclist);

    // Whether the next gate may be skipped: currGates + 1 within historyStars / 9.
    bool canSkip() const { return currGates + 1 <= historyStars / 9; }
};

}  // namespace client::net::data::battle
