#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/spirit/SpiritData.h"

#include <vector>

namespace client::net::data::spirit {

// Ten purchases at once (module 32, action 7).
class SpiritMultiLearnRes : public ProtoObj {
public:
    // Shells sold on the spot, never kept.
    static constexpr int SOLD_SPIRIT_A = 26000029;
    static constexpr int SOLD_SPIRIT_B = 26000030;

    int pos = 0;
    int freeUsed = 0;
    int gainSoul = 0;
    // The shells obtained.
    ArrayObj<SpiritData> spirit;

    // The shells that are kept, in order (the two sold kinds left out).
    std::vector<SpiritData> keptSpirits() const;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::spirit
