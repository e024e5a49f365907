/*
 * Holds an outcome as two integers that start at 0 and a list of member records; fields(), in the
 * matching source file, exposes all three through one static table.
 */
#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/ui/displays/family/familyFight/FFFightReportMember.h"

namespace client::ui::displays::family::familyFight {

using ::client::net::data::ArrayObj;
using ::client::net::data::Json;
using ::client::net::data::String;
using ::client::net::data::UNSET_NUMBER;

// The outcome of the guild war.
class FFFightResult : public ::client::net::data::ProtoObj {
public:
    RECORD(FFFightResult);
    FIELD(int, winner, 0);
    FIELD(int, round, 0);
    FIELD(ArrayObj<FFFightReportMember>, members);
};

}  // namespace client::ui::displays::family::familyFight
