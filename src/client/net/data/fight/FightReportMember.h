#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::fight {

// One of the requesting player's members that fought.
class FightReportMember : public ProtoObj {
public:
    RECORD(FightReportMember);
    FIELD(int, role, 0);
    FIELD(int, rounds, 0);
};

}  // namespace client::net::data::fight
