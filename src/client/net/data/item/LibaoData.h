#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/item/SimpleItemData.h"

namespace client::net::data::item {

// The contents of a gift pack or chest just opened (module 7, actions 4 and 6; module 98, action
// 3).
class LibaoData : public ProtoObj {
public:
    RECORD(LibaoData);
    // The pack or chest opened.
    FIELD(int, itemid, 0);
    // What it contained.
    FIELD(ArrayObj<SimpleItemData>, items);
};

}  // namespace client::net::data::item
