#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/quest/RoleExpGain.h"

namespace client::net::data::quest {

// The gains of one fight of a quick battle.
class MissionRes : public ProtoObj {
public:
    int weiwang = 0;
    int yinbi = 0;
    int itemid = 0;
    int quantity = 0;
    ArrayObj<RoleExpGain> expGains;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::quest
