#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::item {

// An experience card used (module 7, action 5).
class ExpCardUseRes : public ProtoObj {
public:
    int roleId = 0;
    int expAdd = 0;
    int oldLevel = 0;
    int curLevel = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::item
