#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/item/SimpleItemData.h"

namespace client::net::data::item {

// A gift pack defined by the server: when name is set the bag shows this name, description and
// contents instead of the gift-pack table's row.
class ItemInfo : public ProtoObj {
public:
    String name;
    String desc;
    String icon;
    // The pack's contents.
    ArrayObj<SimpleItemData> items;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::item
