#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::canjuan {

// A skill merged from its fragments (module 6, action 5).
class CanjuanMergeRes : public ProtoObj {
public:
    int skill_id = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::canjuan
