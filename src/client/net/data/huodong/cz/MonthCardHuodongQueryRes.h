#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::cz {

// The month card (module 28, actions 21 and 22).
class MonthCardHuodongQueryRes : public ProtoObj {
public:
    RECORD(MonthCardHuodongQueryRes);
    // Seconds of card validity left (as for the spending rebate).
    FIELD(int, remain, 0);
    // Gold recharged this month.
    FIELD(int, consume, 0);
    // The card owned, 30 or 50; 0 none.
    FIELD(int, amount, 0);
    // True when today's card prize was already taken.
    FIELD(bool, value, false);
};

}  // namespace client::net::data::huodong::cz
