#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong::cz {

// One player of the spending ranking.
class ConsumeRankItem : public ProtoObj {
public:
    String name;
    int vip = 0;
    // Gold the player has spent in the activity.
    int consume = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong::cz
