#pragma once

#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::idea::activity::monthsign {

// The month sign-in state (module 98, actions 1 and 2).
class MonthSignData : public ::client::net::data::ProtoObj {
public:
    RECORD(MonthSignData);
    FIELD(int, month, 0);
    // JSON text of an object keyed by day number as text, each 0 (not signed) or 1 (signed).
    FIELD(::client::net::data::String, info);
    // Days signed this month, re-signed days included.
    FIELD(int, num, 0);
    // JSON text of an object keyed by tier as text; non-zero marks a claimed tier.
    FIELD(::client::net::data::String, reward);
    FIELD(int, pday, 0);
    // Re-signs made this month.
    FIELD(int, pdaynum, 0);
    // Today's day of the month, 1 to 31.
    FIELD(int, today, 0);
    // Days in this month: the full-month tier.
    FIELD(int, days, 0);

    // `info` and `reward` as objects. Text that is not a JSON object counts as an empty
    // object: a damaged reply shows an empty calendar, never an old one.
    ::engine::codec::Json signedDays() const;
    ::engine::codec::Json claimedTiers() const;
};

}  // namespace client::idea::activity::monthsign
