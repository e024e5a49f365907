#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

// The war chests the guild holds for distribution (module 34, action 41).
class BangPrizes : public ProtoObj {
public:
    RECORD(BangPrizes);
    FIELD(int, warPrizeCount, 0);
};

}  // namespace client::net::data::banghui
