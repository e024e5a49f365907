#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/cashshop/RecruitInfo.h"

namespace client::net::data::cashshop {

// The three recruit cells (module 17, action 4).
class RecruitInfoRes : public ProtoObj {
public:
    RECORD(RecruitInfoRes);
    FIELD(RecruitInfo, t1);
    FIELD(RecruitInfo, t2);
    FIELD(RecruitInfo, t3);

    // The recruit of a cell (1 to 3), or null for other cells.
    const RecruitInfo* cell(int kind) const {
        return kind == 1 ? &t1 : (kind == 2 ? &t2 : (kind == 3 ? &t3 : nullptr));
    }
};

}  // namespace client::net::data::cashshop
