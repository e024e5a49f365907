#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::skill {

// The odds of a comprehension (module 6, action 9).
class ProbData : public ProtoObj {
public:
    RECORD(ProbData);
    // Chance of success in percent.
    FIELD(int, prob, 0);
    // Silver cost.
    FIELD(int, yinbi, 0);
};

}  // namespace client::net::data::skill
