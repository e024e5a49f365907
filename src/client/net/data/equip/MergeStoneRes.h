#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::equip {

// Gems merged (module 5, action 12); its arrival alone means success.
class MergeStoneRes : public ProtoObj {
public:
    RECORD(MergeStoneRes);
    FIELD(int, from, 0);
    FIELD(int, from_quantity, 0);
    FIELD(int, to, 0);
    FIELD(int, to_quantity, 0);
};

}  // namespace client::net::data::equip
