#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

// Digs used on one land.
class FudiGainInfo : public ProtoObj {
public:
    RECORD(FudiGainInfo);
    FIELD(int, fudiId, 0);
    FIELD(int, gained, 0);
};

}  // namespace client::net::data::huodong
