#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::fight {

// One of the requesting player's members that fought.
class FightReportMember : public ProtoObj {
public:
    int role = 0;
    int rounds = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::fight
