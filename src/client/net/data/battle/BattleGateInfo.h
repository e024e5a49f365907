#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/battle/BattleNpcInfo.h"

namespace client::net::data::battle {

// The state before the next gate (module 24, action 2).
class BattleGateInfo : public ProtoObj {
public:
    int enter = 0;
    int maxGates = 0;
    int maxStars = 0;
    // Gates passed in this run.
    int currGates = 0;
    int currStars = 0;
    int starsRemain = 0;
    // Historical anchors; gates up to historyStars / 9 may be skipped.
    int historyStars = 0;
    int hp = 0;
    int mp = 0;
    int atk = 0;
    int def = 0;
    ArrayObj<BattleNpcInfo> npclist;

    // Whether the next gate may be skipped: currGates + 1 within historyStars / 9.
    bool canSkip() const { return currGates + 1 <= historyStars / 9; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::battle
