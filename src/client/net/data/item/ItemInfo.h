#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/item/SimpleItemData.h"

namespace client::net::data::item {

// A gift pack defined by the server: when name is set the bag shows this name, description and
// contents instead of the gift-pack table's row.
class ItemInfo : public ProtoObj {
public:
    RECORD(ItemInfo);
    FIELD(String, name);
    FIELD(String, desc);
    FIELD(String, icon);
    // The pack's contents.
    FIELD(ArrayObj<SimpleItemData>, items);
};

}  // namespace client::net::data::item
