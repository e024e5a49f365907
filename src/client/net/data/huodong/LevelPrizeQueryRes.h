#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::net::data::huodong {

// Level prizes already taken (module 19, action 1) or VIP gift boxes already bought (action 3).
class LevelPrizeQueryRes : public ProtoObj {
public:
    RECORD(LevelPrizeQueryRes);
    FIELD(ArrayObj<Json>, levels);

    bool has(int level) const;
    // Adds a level unless it is there already; false when it was.
    bool add(int level);
};

}  // namespace client::net::data::huodong
