#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/item/SimpleItemData.h"

namespace client::net::data::huodong::cz {

// One spending-rebate tier.
class ConsumeHuodongItem : public ProtoObj {
public:
    // Spending threshold; names the tier in the claim request.
    int amount = 0;
    // 0 claimable, 1 claimed; read only once the threshold is reached.
    int fetched = 0;
    ArrayObj<item::SimpleItemData> prizes;

    bool claimable(int consume) const { return consume >= amount && fetched == 0; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong::cz
