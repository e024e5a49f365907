#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

// A random event after a mission (module 4, action 6).
class RandEventRes : public ProtoObj {
public:
    RECORD(RandEventRes);
    static constexpr int T_ZHIDIAN = 1;
    static constexpr int T_ITEM = 2;

    // T_ZHIDIAN or T_ITEM.
    FIELD(int, type, 0);
    // For T_ITEM: the item found.
    FIELD(int, id, 0);
    // How many were found.
    FIELD(int, num, 1);
};

}  // namespace client::net::data::quest
