#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::player {

// Stamina and energy recovery times in seconds (module 3, action 14).
class TiliRecoverRes : public ProtoObj {
public:
    int nextTiliInc = 0;
    int tiliFullSec = 0;
    int nextYizhiInc = 0;
    int YizhiFullSec = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::player
