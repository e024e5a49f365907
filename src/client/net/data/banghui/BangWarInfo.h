#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/banghui/BangMemberLing.h"

namespace client::net::data::banghui {

// The player's guild's war detail.
class BangWarInfo : public ProtoObj {
public:
    // The guild's best number of stages.
    int historyRound = 0;
    int hp = 0;
    int atk = 0;
    int def = 0;
    int mp = 0;
    ArrayObj<BangMemberLing> joiners;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
