#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::cz {

// One player of the spending ranking.
class ConsumeRankItem : public ProtoObj {
public:
    RECORD(ConsumeRankItem);
    FIELD(String, name);
    FIELD(int, vip, 0);
    // Gold the player has spent in the activity.
    FIELD(int, consume, 0);
};

}  // namespace client::net::data::huodong::cz
