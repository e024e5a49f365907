#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::idea::activity::monthsign {

// The month sign-in state (module 98, actions 1 and 2).
class MonthSignData : public ::client::net::data::ProtoObj {
public:
    int month = 0;
    // JSON text of an object keyed by day number as text, each 0 (not signed) or 1 (signed).
    ::client::net::data::String info;
    // Days signed this month, re-signed days included.
    int num = 0;
    // JSON text of an object keyed by tier as text; non-zero marks a claimed tier.
    ::client::net::data::String reward;
    int pday = 0;
    // Re-signs made this month.
    int pdaynum = 0;
    // Today's day of the month, 1 to 31.
    int today = 0;
    // Days in this month: the full-month tier.
    int days = 0;

    const ::client::net::data::FieldTable& fields() const override;
};

}  // namespace client::idea::activity::monthsign
