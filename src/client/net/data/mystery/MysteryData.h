#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/mystery/MysteryGoodItem.h"

namespace client::net::data::mystery {

// The secret shop's offer (module 17, actions 5 and 8).
class MysteryData : public ProtoObj {
public:
    RECORD(MysteryData);
    static constexpr int REFRESH_TOKEN = 24000091;

    FIELD(int, freeNum, 0);
    // Refreshes for gold left today.
    FIELD(int, yuanBaoNum, 0);
    // Milliseconds until the next automatic refresh.
    FIELD(double, nextFreeTime, UNSET_NUMBER);
    // Gold price of a refresh without a refresh token.
    FIELD(int, constYuanbao, 0);
    FIELD(ArrayObj<MysteryGoodItem>, goods);
};

}  // namespace client::net::data::mystery
