/*
 * Holds three integer gains that start at 0, so a reward whose fields were not filled reads as no
 * gain; fields() exposes them in one table.
 */
#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"

namespace client::ui::displays::family::familyFight {

using ::client::net::data::ArrayObj;
using ::client::net::data::Json;
using ::client::net::data::String;
using ::client::net::data::UNSET_NUMBER;

// The gains of the guild war.
class FFFightReward : public ::client::net::data::ProtoObj {
public:
    RECORD(FFFightReward);
    FIELD(int, weiwang, 0);
    FIELD(int, exp, 0);
    FIELD(int, meso, 0);
};

}  // namespace client::ui::displays::family::familyFight
