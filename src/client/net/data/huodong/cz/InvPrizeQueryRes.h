#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/huodong/cz/InvPrizeItem.h"

namespace client::net::data::huodong::cz {

// The invitation prizes (module 28, action 31).
class InvPrizeQueryRes : public ProtoObj {
public:
    RECORD(InvPrizeQueryRes);
    // The player's invitation code.
    FIELD(String, invid);
    FIELD(ArrayObj<InvPrizeItem>, nodes);
};

}  // namespace client::net::data::huodong::cz
