/*
 * Declares a small record of two integers that both start at 0.
 */
#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"

namespace client::ui::displays::family::familyFight {

using ::client::net::data::ArrayObj;
using ::client::net::data::Json;
using ::client::net::data::String;
using ::client::net::data::UNSET_NUMBER;

// A crew member of the war's outcome.
class FFFightReportMember : public ::client::net::data::ProtoObj {
public:
    RECORD(FFFightReportMember);
    FIELD(int, role, 0);
    // A plain number here, unlike the list of the same name in FFFightReport.
    FIELD(int, rounds, 0);
};

}  // namespace client::ui::displays::family::familyFight
