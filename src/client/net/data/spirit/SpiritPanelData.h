#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/spirit/SpiritData.h"

namespace client::net::data::spirit {

// The shell page (module 32, action 1).
class SpiritPanelData : public ProtoObj {
public:
    RECORD(SpiritPanelData);
    // The trader reached, 0 to 4.
    FIELD(int, pos, 0);
    // Free purchases used today.
    FIELD(int, freeUsed, 0);
    // The shells owned.
    FIELD(ArrayObj<SpiritData>, spirits);

    // The trader as shown: pos clamped to 0..4.
    int shownTrader() const { return pos < 0 ? 0 : (pos > 4 ? 4 : pos); }
};

}  // namespace client::net::data::spirit
