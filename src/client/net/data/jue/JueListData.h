#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/jue/JueData.h"

namespace client::net::data::jue {

// The aura list (module 14, action 1).
class JueListData : public ProtoObj {
public:
    RECORD(JueListData);
    FIELD(ArrayObj<JueData>, juelist);

    // An aura update replaces the entry with the same attribute, or is appended.
    void putJue(const JueData& jue);
};

}  // namespace client::net::data::jue
