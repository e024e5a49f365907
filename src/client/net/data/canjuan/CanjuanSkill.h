#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/canjuan/CanjuanInfo.h"

namespace client::net::data::canjuan {

// A skill whose fragments the player collects (module 6, action 7).
class CanjuanSkill : public ProtoObj {
public:
    // The skill's item id.
    int skill_id = 0;
    // How many of the skill the player has merged.
    int skill_count = 0;
    // The skill's fragments.
    ArrayObj<CanjuanInfo> canjuan;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::canjuan
