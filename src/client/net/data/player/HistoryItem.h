#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::player {

// One handbook change (module 3, action 9).
class HistoryItem : public ProtoObj {
public:
    RECORD(HistoryItem);
    FIELD(int, itemid, 0);
    // 0: seen; any other value: owned.
    FIELD(int, from, 0);
};

}  // namespace client::net::data::player
