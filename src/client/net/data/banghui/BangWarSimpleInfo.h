#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

// A guild in the war standings.
class BangWarSimpleInfo : public ProtoObj {
public:
    RECORD(BangWarSimpleInfo);
    FIELD(String, bangName);
    FIELD(int, level, 0);
    FIELD(int, rank, 0);
    // Stages passed.
    FIELD(int, round, 0);
    // Tokens used.
    FIELD(int, ling, 0);
};

}  // namespace client::net::data::banghui
