#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::jue {

// One aura attribute (module 14, action 2).
class JueData : public ProtoObj {
public:
    // The attribute raised: "hp", "mp", "atk" or "def".
    String attr;
    int level = 0;
    // Vigour gathered towards the next level.
    int vigour = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::jue
