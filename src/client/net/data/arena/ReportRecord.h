#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/sns/PlayerSimpleInfo.h"

namespace client::net::data::arena {

// One cross-server report in the report list.
class ReportRecord : public ProtoObj {
public:
    RECORD(ReportRecord);
    // The challenger's rank.
    FIELD(int, rank1, 0);
    // The defender's rank.
    FIELD(int, rank2, 0);
    // Asks for the stored report (action 23).
    FIELD(int, reportId, 0);
    FIELD(sns::PlayerSimpleInfo, challenger);
    // Rows where the player is challenger or defender are highlighted.
    FIELD(sns::PlayerSimpleInfo, defender);
};

}  // namespace client::net::data::arena
