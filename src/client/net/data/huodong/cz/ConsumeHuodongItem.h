#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/item/SimpleItemData.h"

namespace client::net::data::huodong::cz {

// One spending-rebate tier.
class ConsumeHuodongItem : public ProtoObj {
public:
    RECORD(ConsumeHuodongItem);
    // Spending threshold; names the tier in the claim request.
    FIELD(int, amount, 0);
    // 0 claimable, 1 claimed; read only once the threshold is reached.
    FIELD(int, fetched, 0);
    FIELD(ArrayObj<item::SimpleItemData>, prizes);

    bool claimable(int consume) const { return consume >= amount && fetched == 0; }
};

}  // namespace client::net::data::huodong::cz
