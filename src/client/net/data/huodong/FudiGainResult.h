#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong {

// One dig (module 20, action 2).
class FudiGainResult : public ProtoObj {
public:
    RECORD(FudiGainResult);
    FIELD(int, now, 0);
    // Seconds until the activity ends; NO_LEFT when the reply gives none.
    static constexpr int NO_LEFT = -1;
    FIELD(int, left, NO_LEFT);
    // Kind of the prize, coded as FudiItemsInfo::type.
    FIELD(int, type, 0);
    // The prize; for type 4 it changes places with select.
    FIELD(int, itemId, 0);
    // The second id of the prize; for type 4 the item shown.
    FIELD(int, select, 0);
    // Digs now used on the land.
    FIELD(int, gained, 0);
    // Position of the prize in the land's items.
    FIELD(int, position, 0);

    int shownItemId() const { return type == 4 ? select : itemId; }
};

}  // namespace client::net::data::huodong
