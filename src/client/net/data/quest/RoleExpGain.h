#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::quest {

// One crew member's experience from a fight of a quick battle.
class RoleExpGain : public ProtoObj {
public:
    int role = 0;
    int exp = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::quest
