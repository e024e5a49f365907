#pragma once

#include "client/net/data/RecordField.h"

#include <string>

namespace client::net::data::battle {

// The blood-battle page (module 24, action 1).
class BattleOpenInfo : public ProtoObj {
public:
    RECORD(BattleOpenInfo);
    static constexpr int RUNS_PER_DAY = 3;

    // Runs made today; 3 are allowed.
    FIELD(int, enter, 0);
    // Most gates passed in one run today.
    FIELD(int, gates, 0);
    // Anchors owned.
    FIELD(int, stars, 0);
    // Predicted rank today.
    FIELD(int, paihang, 0);

    int runsLeft() const { return RUNS_PER_DAY - enter; }
    bool canStartRun() const { return enter < RUNS_PER_DAY; }
    // The predicted rank as shown: above 20 "20开外".
    std::string rankText() const { return paihang > 20 ? std::string("20开外") : std::to_string(paihang); }
};

}  // namespace client::net::data::battle
