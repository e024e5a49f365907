#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/huodong/lt/LTHuodongData.h"

#include <cstddef>
#include <vector>

namespace client::net::data::huodong::lt {

// The limited-time activities (module 37, actions 1 and 3).
class LTHuodongRes : public ProtoObj {
public:
    RECORD(LTHuodongRes);
    FIELD(ArrayObj<LTHuodongData>, huodongs);

    // The activities ordered by priority (ties keep their order).
    std::vector<LTHuodongData> byPriority() const;
    // The position in byPriority() of the first activity with a prize to claim; 0 when none.
    std::size_t openingIndex() const;
    // An update replaces the activities whose id matches.
    void applyUpdate(const LTHuodongRes& update);
};

}  // namespace client::net::data::huodong::lt
