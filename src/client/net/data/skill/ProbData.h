#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::skill {

// The odds of a comprehension (module 6, action 9).
class ProbData : public ProtoObj {
public:
    // Chance of success in percent.
    int prob = 0;
    // Silver cost.
    int yinbi = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::skill
