#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/canjuan/CanjuanSkill.h"

namespace client::net::data::canjuan {

// The skill-fragment bag (module 6, action 3).
class CanjuanBag : public ProtoObj {
public:
    ArrayObj<CanjuanSkill> skills;

    // A skill update replaces the entry with the same skill_id, or is appended.
    void putSkill(const CanjuanSkill& skill);

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::canjuan
