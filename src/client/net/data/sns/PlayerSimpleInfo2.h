#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::sns {

// A holder of a skill fragment, a target of a robbery.
class PlayerSimpleInfo2 : public ProtoObj {
public:
    RECORD(PlayerSimpleInfo2);
    FIELD(int, sid, 0);
    FIELD(int, pid, 0);
    FIELD(String, name);
    FIELD(int, level, 0);
    FIELD(String, faces);
    // The fragment held.
    FIELD(int, canjuan_id, 0);
};

}  // namespace client::net::data::sns
