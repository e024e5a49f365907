#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/item/ItemData.h"

namespace client::net::data::spirit {

// One shell (module 32, actions 2 and 6).
class SpiritData : public item::ItemData {
public:
    RECORD(SpiritData, item::ItemData);
    // Shell level.
    FIELD(int, level, 0);
    // Experience within the level.
    FIELD(int, exp, 0);
};

}  // namespace client::net::data::spirit
