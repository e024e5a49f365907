#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong {

// One dig (module 20, action 2).
class FudiGainResult : public ProtoObj {
public:
    int now = 0;
    // Seconds until the activity ends.
    double left = UNSET_NUMBER;
    // Kind of the prize, coded as FudiItemsInfo::type.
    int type = 0;
    // The prize; for type 4 it changes places with select.
    int itemId = 0;
    // The second id of the prize; for type 4 the item shown.
    int select = 0;
    // Digs now used on the land.
    int gained = 0;
    // Position of the prize in the land's items.
    int position = 0;

    int shownItemId() const { return type == 4 ? select : itemId; }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
