#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::player {

// One handbook change (module 3, action 9).
class HistoryItem : public ProtoObj {
public:
    int itemid = 0;
    // 0: seen; any other value: owned.
    int from = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::player
