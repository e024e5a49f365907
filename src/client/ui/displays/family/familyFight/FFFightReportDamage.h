#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"

namespace client::ui::displays::family::familyFight {

using ::client::net::data::ArrayObj;
using ::client::net::data::Json;
using ::client::net::data::String;
using ::client::net::data::UNSET_NUMBER;

// One hit of a guild-war replay action.
class FFFightReportDamage : public ::client::net::data::ProtoObj {
public:
    RECORD(FFFightReportDamage);
    // Position of the hit member in the toTeam side.
    FIELD(int, pos, 0);
    FIELD(int, damage, 0);
    // 0 plain, 1 critical, 2 block, 3 dodge.
    FIELD(int, effect, 0);
};

}  // namespace client::ui::displays::family::familyFight
