#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/banghui/BangMemberLing.h"

namespace client::net::data::banghui {

// The player's guild's war detail.
class BangWarInfo : public ProtoObj {
public:
    RECORD(BangWarInfo);
    // The guild's best number of stages.
    FIELD(int, historyRound, 0);
    FIELD(int, hp, 0);
    FIELD(int, atk, 0);
    FIELD(int, def, 0);
    FIELD(int, mp, 0);
    FIELD(ArrayObj<BangMemberLing>, joiners);
};

}  // namespace client::net::data::banghui
