#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/item/SimpleItemData.h"

namespace client::net::data::huodong::cz {

// One invitation-prize tier.
class InvPrizeItem : public ProtoObj {
public:
    RECORD(InvPrizeItem);
    // Friends needed.
    FIELD(int, tasknum, 0);
    FIELD(int, tasklevel, 0);
    // Friends so far.
    FIELD(int, complete, 0);
    // 0 claimable, 1 claimed; read only once complete reaches tasknum.
    FIELD(int, fetched, 0);
    FIELD(ArrayObj<item::SimpleItemData>, prizes);

    int missing() const { return tasknum - complete; }
    bool claimable() const { return complete >= tasknum && fetched == 0; }
};

}  // namespace client::net::data::huodong::cz
