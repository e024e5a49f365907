#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong::cz {

// The month card (module 28, actions 21 and 22).
class MonthCardHuodongQueryRes : public ProtoObj {
public:
    // Seconds of card validity left (as for the spending rebate).
    int remain = 0;
    // Gold recharged this month.
    int consume = 0;
    // The card owned, 30 or 50; 0 none.
    int amount = 0;
    // True when today's card prize was already taken.
    bool value = false;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong::cz
