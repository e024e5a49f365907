#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/huodong/lt/LTHuodongPrizes.h"
#include "engine/codec/Json.h"

namespace client::net::data::huodong::lt {

// One limited-time activity of the reward page.
class LTHuodongData : public ProtoObj {
public:
    RECORD(LTHuodongData);
    // Activity id; sent, as text, in the claim request.
    FIELD(int, id, 0);
    FIELD(String, title);
    FIELD(String, desc);
    // Order on the reward page.
    FIELD(int, priority, 0);
    // Milliseconds until the activity ends.
    FIELD(double, remainTime, UNSET_NUMBER);
    // Prizes that can be claimed now.
    FIELD(int, prizeNum, 0);
    FIELD(Json, msg);
    FIELD(ArrayObj<LTHuodongPrizes>, prizes);

    // An activity whose first row is of type "random" is shown as a lottery.
    bool isLottery() const;
};

}  // namespace client::net::data::huodong::lt
