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

    // A fragment update replaces the entry with its id; a count of 0 or less removes it. An id
    // not held yet is appended unless its count marks it gone. True when the update lowered a
    // held count (a merge used fragments).
    bool applyFragment(const role::SoulData& update);
};

}  // namespace client::net::data::equip
