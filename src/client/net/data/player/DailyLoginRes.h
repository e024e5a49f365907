#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/player/LoginGainRes.h"
#include "engine/codec/Json.h"

namespace client::net::data::player {

// The daily sign-in states (module 3, action 15).
class DailyLoginRes : public ProtoObj {
public:
    RECORD(DailyLoginRes);
    static constexpr int CLAIMABLE = 1;

    // Per day, day 1 first: 0 not reached, 1 claimable, 2 claimed.
    FIELD(ArrayObj<Json>, loginStat);

    // True when any day can be claimed: the sign-in window then opens by itself.
    bool hasClaimable() const;
    // Sets the state of the claimed day; a day outside the list is skipped.
    void apply(const LoginGainRes& gain);
};

}  // namespace client::net::data::player
