#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::cashshop {

// One kind of recruit.
class RecruitInfo : public ProtoObj {
public:
    RECORD(RecruitInfo);
    // Seconds until the next free recruit; above 0 shows the price.
    FIELD(int, cooldown_sec, 0);
    // Free recruits left today.
    FIELD(int, free_count, 0);
    // Free recruits per day.
    FIELD(int, free_limit, 0);
    // Gold price of a paid recruit.
    FIELD(int, yuanbao, 0);
    // 0 hides the first-refresh mark.
    FIELD(int, first_cash, 0);
};

}  // namespace client::net::data::cashshop
