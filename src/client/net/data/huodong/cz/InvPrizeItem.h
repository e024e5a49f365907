#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/item/SimpleItemData.h"

namespace client::net::data::huodong::cz {

// One invitation-prize tier.
class InvPrizeItem : public ProtoObj {
public:
    // Friends needed.
    int tasknum = 0;
    int tasklevel = 0;
    // Friends so far.
    int complete = 0;
    // 0 claimable, 1 claimed; read only once complete reaches tasknum.
    int fetched = 0;
    ArrayObj<item::SimpleItemData> prizes;

    int missing() const { return tasknum - complete; }
    bool claimable() const { return complete >= tasknum && fetched == 0; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong::cz
