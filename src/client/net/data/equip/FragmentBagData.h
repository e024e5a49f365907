#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/role/SoulData.h"

namespace client::net::data::equip {

// Equipment fragments owned (module 5, action 7).
class FragmentBagData : public ProtoObj {
public:
    RECORD(FragmentBagData);
    FIELD(ArrayObj<role::SoulData>, fragments);

    // A fragment update: a count of 0 removes the entry, an id not held yet is appended.
    void applyFragment(const role::SoulData& update);
};

}  // namespace client::net::data::equip
