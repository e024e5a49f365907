#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::canjuan {

// A skill merged from its fragments (module 6, action 5).
class CanjuanMergeRes : public ProtoObj {
public:
    RECORD(CanjuanMergeRes);
    FIELD(int, skill_id, 0);
};

}  // namespace client::net::data::canjuan
