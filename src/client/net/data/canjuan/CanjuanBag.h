#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/canjuan/CanjuanSkill.h"

namespace client::net::data::canjuan {

// The skill-fragment bag (module 6, action 3).
class CanjuanBag : public ProtoObj {
public:
    RECORD(CanjuanBag);
    FIELD(ArrayObj<CanjuanSkill>, skills);

    // A skill update replaces the entry with the same skill_id, or is appended.
    void putSkill(const CanjuanSkill& skill);
};

}  // namespace client::net::data::canjuan
