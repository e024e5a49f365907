#pragma once

#include "client/net/data/item/ItemData.h"

namespace client::net::data::spirit {

// One shell (module 32, actions 2 and 6).
class SpiritData : public item::ItemData {
public:
    // Shell level.
    int level = 0;
    // Experience within the level.
    int exp = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::spirit
