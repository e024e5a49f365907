#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/mystery/MysteryGoodItem.h"

namespace client::net::data::mystery {

// The secret shop's offer (module 17, actions 5 and 8).
class MysteryData : public ProtoObj {
public:
    static constexpr int REFRESH_TOKEN = 24000091;

    int freeNum = 0;
    // Refreshes for gold left today.
    int yuanBaoNum = 0;
    // Milliseconds until the next automatic refresh.
    double nextFreeTime = UNSET_NUMBER;
    // Gold price of a refresh without a refresh token.
    int constYuanbao = 0;
    ArrayObj<MysteryGoodItem> goods;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::mystery
