#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::quest {

// A random event after a mission (module 4, action 6).
class RandEventRes : public ProtoObj {
public:
    static constexpr int T_ZHIDIAN = 1;
    static constexpr int T_ITEM = 2;

    // T_ZHIDIAN or T_ITEM.
    int type = 0;
    // For T_ITEM: the item found.
    int id = 0;
    // How many were found.
    int num = 1;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::quest
