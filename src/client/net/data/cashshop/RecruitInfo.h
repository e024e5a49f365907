#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::cashshop {

// One kind of recruit.
class RecruitInfo : public ProtoObj {
public:
    // Seconds until the next free recruit; above 0 shows the price.
    int cooldown_sec = 0;
    // Free recruits left today.
    int free_count = 0;
    // Free recruits per day.
    int free_limit = 0;
    // Gold price of a paid recruit.
    int yuanbao = 0;
    // 0 hides the first-refresh mark.
    int first_cash = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::cashshop
