#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/ui/displays/family/familyFight/FFFightReportDamage.h"

namespace client::ui::displays::family::familyFight {

using ::client::net::data::ArrayObj;
using ::client::net::data::Json;
using ::client::net::data::String;
using ::client::net::data::UNSET_NUMBER;

// One action of a guild-war replay round.
class FFFightReportOne : public ::client::net::data::ProtoObj {
public:
    RECORD(FFFightReportOne);
    // The acting side: 1 left, any other value right.
    FIELD(int, fromTeam, 0);
    FIELD(int, fromPos, 0);
    // The skill played; 0 is the common attack.
    FIELD(int, skill, 0);
    // The side that takes the damage: 1 left, any other value right.
    FIELD(int, toTeam, 0);
    FIELD(ArrayObj<FFFightReportDamage>, toList);
};

}  // namespace client::ui::displays::family::familyFight
