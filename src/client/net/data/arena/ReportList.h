#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/arena/ReportRecord.h"

namespace client::net::data::arena {

// The cross-server reports (module 13, action 22).
class ReportList : public ProtoObj {
public:
    RECORD(ReportList);
    FIELD(ArrayObj<ReportRecord>, reports);
};

}  // namespace client::net::data::arena
