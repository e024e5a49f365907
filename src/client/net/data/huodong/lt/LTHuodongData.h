#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/huodong/lt/LTHuodongPrizes.h"
#include "engine/codec/Json.h"

namespace client::net::data::huodong::lt {

// One limited-time activity of the reward page.
class LTHuodongData : public ProtoObj {
public:
    // Activity id; sent, as text, in the claim request.
    int id = 0;
    String title;
    String desc;
    // Order on the reward page.
    int priority = 0;
    // Milliseconds until the activity ends.
    double remainTime = UNSET_NUMBER;
    // Prizes that can be claimed now.
    int prizeNum = 0;
    Json msg;
    ArrayObj<LTHuodongPrizes> prizes;

    // An activity whose first row is of type "random" is shown as a lottery.
    bool isLottery() const;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong::lt
