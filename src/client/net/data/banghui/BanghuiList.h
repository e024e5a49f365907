#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/banghui/Banghui.h"

namespace client::net::data::banghui {

// The guild ranking (module 34, action 3; the first entry is the player's own guild) or search
// hits (action 15).
class BanghuiList : public ProtoObj {
public:
    RECORD(BanghuiList);
    FIELD(ArrayObj<Banghui>, banghuis);

    // For the ranking: the player's own guild, the first entry, or null.
    const Banghui* ownGuild() const { return banghuis.at(0); }
};

}  // namespace client::net::data::banghui
