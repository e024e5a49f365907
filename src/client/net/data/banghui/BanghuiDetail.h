/*
 * Combines a nested Banghui with an array of short member rows, so the detail reuses the guild
 * record of the lists.
 */
#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/banghui/BangMemberSimpleInfo.h"
#include "client/net/data/banghui/Banghui.h"

namespace client::net::data::banghui {

// One guild's details (module 34, action 16).
class BanghuiDetail : public ProtoObj {
public:
    RECORD(BanghuiDetail);
    FIELD(Banghui, banghui);
    FIELD(ArrayObj<BangMemberSimpleInfo>, members);
};

}  // namespace client::net::data::banghui
