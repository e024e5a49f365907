#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/canjuan/CanjuanInfo.h"

namespace client::net::data::canjuan {

// A skill whose fragments the player collects (module 6, action 7).
class CanjuanSkill : public ProtoObj {
public:
    RECORD(CanjuanSkill);
    // The skill's item id.
    FIELD(int, skill_id, 0);
    // How many of the skill the player has merged.
    FIELD(int, skill_count, 0);
    // The skill's fragments.
    FIELD(ArrayObj<CanjuanInfo>, canjuan);
};

}  // namespace client::net::data::canjuan
