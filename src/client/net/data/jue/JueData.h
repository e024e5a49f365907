#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::jue {

// One aura attribute (module 14, action 2).
class JueData : public ProtoObj {
public:
    RECORD(JueData);
    // The attribute raised: "hp", "mp", "atk" or "def".
    FIELD(String, attr);
    FIELD(int, level, 0);
    // Vigour gathered towards the next level.
    FIELD(int, vigour, 0);
};

}  // namespace client::net::data::jue
