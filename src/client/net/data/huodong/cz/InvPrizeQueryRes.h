#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/huodong/cz/InvPrizeItem.h"

namespace client::net::data::huodong::cz {

// The invitation prizes (module 28, action 31).
class InvPrizeQueryRes : public ProtoObj {
public:
    // The player's invitation code.
    String invid;
    ArrayObj<InvPrizeItem> nodes;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong::cz
