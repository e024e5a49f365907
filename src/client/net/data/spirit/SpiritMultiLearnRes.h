#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/spirit/SpiritData.h"

#include <vector>

namespace client::net::data::spirit {

// Ten purchases at once (module 32, action 7).
class SpiritMultiLearnRes : public ProtoObj {
public:
    RECORD(SpiritMultiLearnRes);
    // Shells sold on the spot, never kept.
    static constexpr int SOLD_SPIRIT_A = 26000029;
    static constexpr int SOLD_SPIRIT_B = 26000030;

    FIELD(int, pos, 0);
    FIELD(int, freeUsed, 0);
    FIELD(int, gainSoul, 0);
    // The shells obtained.
    FIELD(ArrayObj<SpiritData>, spirit);

    // The shells that are kept, in order (the two sold kinds left out).
    std::vector<SpiritData> keptSpirits() const;
};

}  // namespace client::net::data::spirit
