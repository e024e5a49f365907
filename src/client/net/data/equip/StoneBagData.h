/*
 * Declares the gem bag reply as a record around one array, whose elements are the shared simple
 * item type.
 */
#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/item/SimpleItemData.h"

namespace client::net::data::equip {

// Gems owned (module 5, action 11).
class StoneBagData : public ProtoObj {
public:
    RECORD(StoneBagData);
    FIELD(ArrayObj<item::SimpleItemData>, items);
};

}  // namespace client::net::data::equip
