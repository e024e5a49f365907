#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

namespace client::net::data::team {

// A new line-up order (module 9, action 7).
class RearrangeTeamRes : public ProtoObj {
public:
    // The role ids of the line-up in the new order.
    ArrayObj<Json> role_list;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::team
