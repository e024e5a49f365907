#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/sns/PlayerSimpleInfo.h"

namespace client::net::data::arena {

// One cross-server report in the report list.
class ReportRecord : public ProtoObj {
public:
    // The challenger's rank.
    int rank1 = 0;
    // The defender's rank.
    int rank2 = 0;
    // Asks for the stored report (action 23).
    int reportId = 0;
    sns::PlayerSimpleInfo challenger;
    // Rows where the player is challenger or defender are highlighted.
    sns::PlayerSimpleInfo defender;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::arena
