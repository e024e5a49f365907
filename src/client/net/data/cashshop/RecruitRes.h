#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/cashshop/RecruitHuodong.h"
#include "client/net/data/role/RoleData.h"

#include <optional>

namespace client::net::data::cashshop {

// A recruit's outcome (module 17, action 1).
class RecruitRes : public ProtoObj {
public:
    RECORD(RecruitRes);
    // Role id of the crew member recruited.
    FIELD(int, item_id, 0);
    // 1 when the member was already owned and turned into souls.
    FIELD(int, is_soul, 0);
    // Souls gained in that case.
    FIELD(int, item_count, 0);
    // The member's data; absent unless the reply carries it (the card then shows the base
    // attributes).
    FIELD(std::optional<role::RoleData>, role);
    // The extra prize of a recruit activity.
    FIELD(RecruitHuodong, bonus);
};

}  // namespace client::net::data::cashshop
