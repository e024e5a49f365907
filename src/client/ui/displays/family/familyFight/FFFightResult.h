#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/ui/displays/family/familyFight/FFFightReportMember.h"

namespace client::ui::displays::family::familyFight {

using ::client::net::data::ArrayObj;
using ::client::net::data::FieldTable;
using ::client::net::data::Json;
using ::client::net::data::String;
using ::client::net::data::UNSET_NUMBER;

// The outcome of the guild war.
class FFFightResult : public ::client::net::data::ProtoObj {
public:
    int winner = 0;
    int round = 0;
    ArrayObj<FFFightReportMember> members;

    const FieldTable& fields() const override;
};

}  // namespace client::ui::displays::family::familyFight
