#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::net::data::team {

// A new line-up order (module 9, action 7).
class RearrangeTeamRes : public ProtoObj {
public:
    RECORD(RearrangeTeamRes);
    // The role ids of the line-up in the new order.
    FIELD(ArrayObj<Json>, role_list);
};

}  // namespace client::net::data::team
