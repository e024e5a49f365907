#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"

namespace client::ui::displays::family::familyFight {

using ::client::net::data::ArrayObj;
using ::client::net::data::FieldTable;
using ::client::net::data::Json;
using ::client::net::data::String;
using ::client::net::data::UNSET_NUMBER;

// The gains of the guild war.
class FFFightReward : public ::client::net::data::ProtoObj {
public:
    int weiwang = 0;
    int exp = 0;
    int meso = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::ui::displays::family::familyFight
