#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/quest/RoleExpGain.h"

namespace client::net::data::quest {

// The gains of one fight of a quick battle.
class MissionRes : public ProtoObj {
public:
    RECORD(MissionRes);
    FIELD(int, weiwang, 0);
    FIELD(int, yinbi, 0);
    FIELD(int, itemid, 0);
    FIELD(int, quantity, 0);
    FIELD(ArrayObj<RoleExpGain>, expGains);
};

}  // namespace client::net::data::quest
